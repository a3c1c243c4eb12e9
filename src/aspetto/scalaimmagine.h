#pragma once

#include <QImage>
#include <QSize>

// The picture scaled to exactly this size. A picture with a palette (8-bit bitmaps, PNG-8, GIF)
// is turned into 32-bit colour first: Qt hands a scaled one back with a palette again, the
// colours the scaling made dithered into it as coloured speckles.
QImage ScalaImmagine(QImage immagine, QSize dimensione, Qt::TransformationMode modo);
