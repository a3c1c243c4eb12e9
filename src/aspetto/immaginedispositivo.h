#pragma once

#include <QImage>
#include <QPixmap>

class QWidget;

// A widget's persistent picture at the resolution of the screen it is shown on. It is painted in
// the widget's own coordinates, as any picture is, and blitted back pixel for pixel, so it stays
// sharp at every zoom.
QImage ImmagineDispositivo(const QWidget &widget, QSize dimensione, QImage::Format formato);
QPixmap PixmapDispositivo(const QWidget &widget, QSize dimensione);

// Whether a picture made so still matches the widget's size and zoom.
bool AdattaAlWidget(const QPixmap &immagine, const QWidget &widget);
