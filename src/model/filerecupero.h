#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/descrizionerecupero.h"
#include "model/salvataggioscheda.h"
#include "model/testatascheda.h"

// How long after a change the copy is written: the delay asked for, but never sooner than a
// second after the last write (trascorso, in milliseconds; none when nothing was written yet).
qint64 AttesaScrittura(int ritardo, std::optional<qint64> trascorso);

struct LetturaRecupero {
    DescrizioneRecupero descrizione;
    QString errore; // why the kept card cannot be offered; "" when it can
};

// The drawing being coloured, as a crash left it; a null picture when it cannot be read.
struct DisegnoRecuperato {
    QImage immagine;
    QString titolo;   // of the card it was coloured under
    QDateTime quando; // its last write, as near the crash as is known
};

// The copy of a card with unsaved changes, in the recovery folder: the card file as a save
// writes it (Scheda.crd) and its description beside it (Scheda.json), each written whole or
// not at all, the card first. The drawing being coloured has a copy of its own (Disegno.png).
class FileRecupero {
public:
    explicit FileRecupero(QString cartella);

    QString FileScheda() const;
    QString FileDescrizione() const;
    QString FileDisegno() const;
    // Either file is there: something was left by a run that did not end cleanly.
    bool Esiste() const;

    // "" on success, else the reason.
    QString Scrivi(const DescrizioneRecupero &descrizione, const TestataScheda &testata,
                   const QList<RigaDaSalvare> &righe, const QString &sfondo, const QString &cartellaBase) const;
    // Both files read and checked; the card is read again when it is opened.
    LetturaRecupero Leggi() const;

    // The drawing as a PNG that names its card in its text; "" on success, else the reason.
    QString ScriviDisegno(const QImage &disegno, const QString &titolo) const;
    DisegnoRecuperato LeggiDisegno() const;
    void TogliDisegno() const;

    // The card was saved, discarded or closed cleanly.
    void Togli() const;
    // Moves both files into a folder of their own under Scartati/, never deleting them; the
    // folder they went to, or "" when they could not be moved.
    QString Scarta() const;
    // The same for the drawing's copy.
    QString ScartaDisegno() const;

private:
    QString SpostaInScartati(const QStringList &file) const;

    QString cartella;
};
