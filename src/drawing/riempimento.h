#pragma once

#include <QImage>
#include <QPoint>

#include "aspetto/colori.h"

// The bucket: the 4-connected region of pixels of exactly the colour found at `punto` takes
// `colore`. A point outside the image, or a region already of that colour, changes nothing.
void RiempiArea(QImage &immagine, QPoint punto, Colore colore);
