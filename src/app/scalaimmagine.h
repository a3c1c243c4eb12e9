#pragma once

#include <QImage>
#include <QSize>

// The picture scaled to exactly this size. A picture with a palette (8-bit bitmaps, PNG-8, GIF)
// is scaled in 32-bit colour: Qt scales it within its own palette, which speckles the result
// with dithered colours.
QImage ScalaImmagine(QImage immagine, QSize dimensione, Qt::TransformationMode modo);
