/*
 * Makes widget-sized pictures in device pixels, tagged with the widget's device pixel ratio, and
 * tells whether a stored one still fits.
 */
#include "aspetto/immaginedispositivo.h"

#include <QWidget>
#include <cmath>

namespace {
QSize InPixel(QSize dimensione, double rapporto)
{
    // Rounded up so no partial pixel is lost: 101 x 50 at ratio 1.5 gives 152 x 75.
    return {int(std::ceil(dimensione.width() * rapporto)), int(std::ceil(dimensione.height() * rapporto))};
}
} // namespace

QImage ImmagineDispositivo(const QWidget &widget, QSize dimensione, QImage::Format formato)
{
    const double rapporto = widget.devicePixelRatioF();
    QImage immagine(InPixel(dimensione, rapporto), formato);
    immagine.setDevicePixelRatio(rapporto);
    return immagine;
}

QPixmap PixmapDispositivo(const QWidget &widget, QSize dimensione)
{
    const double rapporto = widget.devicePixelRatioF();
    QPixmap immagine(InPixel(dimensione, rapporto));
    immagine.setDevicePixelRatio(rapporto);
    return immagine;
}

bool AdattaAlWidget(const QPixmap &immagine, const QWidget &widget)
{
    const double rapporto = widget.devicePixelRatioF();
    // A resize or a move to a screen with another ratio makes this false.
    return immagine.devicePixelRatio() == rapporto && immagine.size() == InPixel(widget.size(), rapporto);
}
