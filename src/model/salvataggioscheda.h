#pragma once

#include <QList>
#include <QString>

#include "model/testatascheda.h"

// One line slot of the card on screen: its picture's path ("" when none) and its word.
struct RigaDaSalvare {
    QString immagine;
    QString parola;
};

// The header a save writes to percorso: the title is the file's base name and the
// background picture is the drawing board's (sfondo, "" when none).
TestataScheda TestataDaSalvare(const TestataScheda &testata, const QString &percorso, const QString &sfondo);

// One entry per slot, and one empty entry for a card without slots; words trimmed,
// pictures inside the base folder stored relative to it.
RigheScheda RigheDaSalvare(const QList<RigaDaSalvare> &righe, const QString &cartellaBase);

// The background a save stores: the drawing board's picture (sfondoLavagna), or, when it has
// none, the one the card names (sfondoScheda): a picture missing on this machine keeps its
// place in the card, for where it is found.
QString SfondoDaSalvare(const QString &sfondoLavagna, const QString &sfondoScheda, const QString &cartellaBase);

// Writes the card to percorso: "" on success, else the reason. On success the caller
// takes percorso as the card's path and its base name as the title.
QString SalvaScheda(const QString &percorso, const TestataScheda &testata, const QList<RigaDaSalvare> &righe,
                    const QString &sfondo, const QString &cartellaBase);
