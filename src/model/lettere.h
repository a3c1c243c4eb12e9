#pragma once

#include <QChar>
#include <QString>

// The plain capital under which a letter's tile is placed: à, Á, ç, è, ñ ... fold to A, C,
// E, N; any other character is only put in capitals.
QChar TogliAccento(QChar carattere);

// The same characters in reverse order.
QString InvertiTesto(const QString &testo);

// The character's Windows-1252 code; its Unicode value when Windows-1252 cannot hold it.
int Codice1252(QChar carattere);
