#pragma once

#include <QByteArray>
#include <QString>

// What the recovered card file cannot hold: a save names the card after its file, and the
// recovery file is not where the user meant the card to go.
struct DescrizioneRecupero {
    QString titolo;
    QString percorso; // the file the user opened or named; "" for a card never saved
    bool operator==(const DescrizioneRecupero &) const = default;
};

struct LetturaDescrizione {
    DescrizioneRecupero descrizione;
    QString errore; // why the bytes are not a description; "" when they are
};

// A description is a small JSON object; at most this many bytes are read.
constexpr qint64 DimensioneMassimaDescrizione = 64 * 1024;

// What a description that cannot be read is told as.
extern const QString DescrizioneDanneggiata;

QByteArray CodificaDescrizione(const DescrizioneRecupero &descrizione);
LetturaDescrizione DecodificaDescrizione(const QByteArray &dati);
