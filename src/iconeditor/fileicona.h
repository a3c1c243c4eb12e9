#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "aspetto/colori.h"

// The icon's files. An icon is a QImage whose pixels hold the raster's colours; a pixel is
// transparent when its colour equals the transparent colour exactly. The editor's icons are
// 32 x 32; the writers write any size up to 256 x 256 as it is.

// An icon file holding the one image: a 32-bit colour bitmap and a 1-bit mask. Transparent
// pixels are masked, black and clear in the colour bitmap; the others opaque.
QByteArray DatiIco(const QImage &icona, Colore trasparente);

// An uncompressed 24-bit bitmap file in which transparent pixels take the colour sfondoBmp.
QByteArray DatiBmp(const QImage &icona, Colore trasparente, Colore sfondoBmp);

// Writes the icon as an icon file (tipo TipoSalvataggio::Icona) or as a bitmap (::Bitmap),
// whole or not at all: until the new file is complete on disk, a file already at the path
// keeps its bytes. nullopt once written, otherwise why it was not.
std::optional<QString> SalvaIcona(const QString &percorso, const QImage &icona, int tipo, Colore trasparente,
                                  Colore sfondoBmp);

// What the reader found in a file: the format as Qt names it ("ico", "bmp", "png", "wmf"...),
// how many images the file holds and the size of the one taken.
struct FileLetto {
    QByteArray formato;
    int immagini = 0;
    QSize dimensione;
};

// What a read gives: a 32 x 32 Format_RGB32 icon, or a null image and why there is none.
struct LetturaIcona {
    QImage icona;
    QString errore;
    FileLetto file;
};

// Where a picture of this size lies once fitted into the 32 x 32 square: as large as it goes
// with its proportions kept, centred, at least one pixel each way.
QRect RiquadroAdattato(QSize dimensione);

// An icon file as it is: of several images the 32 x 32 one with the most colours, drawn over
// the transparent colour, so its see-through pixels take that colour, those of its mask too.
// An icon with no 32 x 32 image is fitted from its largest, as AdattaFileInIcona fits any picture.
LetturaIcona LeggiIcona(const QString &percorso, Colore trasparente);

// Any picture fitted into the 32 x 32 square by RiquadroAdattato; its see-through parts and the
// margins beside it take the transparent colour.
LetturaIcona AdattaFileInIcona(const QString &percorso, Colore trasparente);
