#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "model/testatascheda.h"

// The bytes of a card file, apart from any file: little-endian, no gaps, strings as a
// 16-bit length and their Windows-1252 bytes, each array after a (1, N, 0) descriptor.

inline constexpr int MaxLunghezzaTesto = 32767;
inline constexpr int MaxRigheFile = 255;
// The longest word a line takes: a longer one marks a file that is not a card.
inline constexpr int MaxLunghezzaParola = 255;
// The line heights the settings dialog offers; a card's own height is read into this range.
inline constexpr int AltezzaRigheMinima = 50;
inline constexpr int AltezzaRigheMassima = 200;

// The longest possible card; whatever lies beyond it is never read.
inline constexpr qint64 DimensioneMassimaScheda =
    42 + 5 * (2 + MaxLunghezzaTesto) + 2 * (10 + qint64(MaxRigheFile) * (2 + MaxLunghezzaTesto));

// The colour words in file order, with the names the card tool shows them by.
struct CampoColore {
    const char *nome;
    Colore ColoriScheda::*campo;
};
inline constexpr std::array<CampoColore, 7> CampiColori = {{
    {"ColoreCarattere", &ColoriScheda::ColoreCarattere},
    {"ColoreSfondo", &ColoriScheda::ColoreSfondo},
    {"SfondoRighe", &ColoriScheda::SfondoRighe},
    {"ColoreTitolo", &ColoriScheda::ColoreTitolo},
    {"SfondoImmagini", &ColoriScheda::SfondoImmagini},
    {"Riservato1", &ColoriScheda::Riservato1},
    {"Riservato2", &ColoriScheda::Riservato2},
}};

// A card as read: texts plain, the title exactly as stored, the line height within
// AltezzaRigheMinima..AltezzaRigheMassima. errore is empty on success; otherwise it
// describes the fault and the records hold new-card values.
struct LetturaScheda {
    QString errore;
    TestataScheda testata;
    RigheScheda righe;
};

// NumeroRighe is written as the number of entries, which must be 1..255 and the same for
// pictures and words; no word may pass MaxLunghezzaParola characters. On failure returns
// nothing and describes why in errore.
QByteArray CodificaScheda(const TestataScheda &testata, const RigheScheda &righe, QString *errore);

LetturaScheda DecodificaScheda(const QByteArray &dati);
