#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "formati/rifiutoimmagine.h"

// The pictures the drawings folder offers as colouring pages.
QStringList DisegniNellaCartella(const QString &cartella);

// The largest base picture read, in pixels: far beyond any screen, while the surface, its
// undo history and the printed page stay a bounded size.
inline constexpr qint64 MassimoPixelBase = 4096LL * 4096;

struct LetturaBase {
    QImage immagine;
    QString errore; // why the picture cannot be used, for the user; empty when it can
    RifiutoImmagine rifiuto = RifiutoImmagine::Nessuno; // the same, as a card's list of pictures tells it
};

// A base drawing or background picture at its natural size; a metafile no larger than `posto`,
// the card area it is shown in. Refused, with a null image, when the file is not a regular file,
// is damaged or cut short, holds a picture too large to hold safely, or a metafile too costly
// to draw.
LetturaBase LeggiImmagineBase(const QString &percorso, QSize posto = {});
