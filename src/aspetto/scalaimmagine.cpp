/*
 * Scales a picture to an exact size, ignoring its proportions.
 */
#include "aspetto/scalaimmagine.h"

QImage ScalaImmagine(QImage immagine, QSize dimensione, Qt::TransformationMode modo)
{
    // Also covers 1-bit images; transparency is kept.
    if (immagine.depth() <= 8)
        immagine.convertTo(immagine.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return immagine.scaled(dimensione, Qt::IgnoreAspectRatio, modo);
}
