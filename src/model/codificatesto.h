#pragma once

#include <QByteArray>
#include <QtGlobal>

// The seed every card text is scrambled with; cards are exchangeable only while it stays.
inline constexpr quint16 SemeScheda = 0x5A3C;

// Combines each byte with a key stream that restarts from the seed for every text,
// so scrambling twice gives the text back.
QByteArray CodificaTesto(QByteArray testo, quint16 seme);
