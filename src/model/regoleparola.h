#pragma once

#include <QChar>
#include <QString>

// What the word and title editor lets through. Classes follow the Windows-1252 codes, the
// set the card file holds.

// A typed character the editor keeps: letters, blanks and control characters always; any
// other character only in a title. A character Windows-1252 cannot hold is never kept, since
// the card could not be saved with it.
bool AccettaCarattere(QChar c, bool titolo);

struct ParolaPulita {
    QString testo;
    bool caratteriTolti = false;
};

// In capitals, keeping only A to Z and blanks: accented letters go too.
ParolaPulita PulisciParola(const QString &testo);

// The word for a picture file: its base name (up to the first dot; "" without one), cleaned,
// cut to the c tiles a line holds.
QString InputCheck(const QString &percorso, int c);

// The word a line gets when the editor is confirmed: without surrounding blanks, in capitals.
QString ParolaConfermata(const QString &testo);
