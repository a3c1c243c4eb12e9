#include "aspetto/bordi.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {
// A line one pixel of the design thick. On a zoomed screen it is as many whole screen pixels
// thick as the zoom holds, its ends rounded to screen pixels, against the outer edge of the
// design pixel (the far one for a bottom or right side): filled as it stands it would be one
// pixel thick here and two there at a zoom of 1.4.
void Linea(QPainter &pittore, const QRect &linea, const QColor &colore, bool allaFine)
{
    const QTransform schermo = pittore.deviceTransform();
    if (schermo.type() <= QTransform::TxTranslate) {
        pittore.fillRect(linea, colore);
        return;
    }
    const double zoom = schermo.m11();
    const int spessore = std::max(1, int(zoom));
    const QRectF suSchermo = schermo.mapRect(QRectF(linea));
    const bool orizzontale = linea.height() == 1;
    int x1 = int(std::lround(suSchermo.left())), y1 = int(std::lround(suSchermo.top()));
    const int x2 = int(std::lround(suSchermo.right())), y2 = int(std::lround(suSchermo.bottom()));
    if (allaFine)
        (orizzontale ? y1 : x1) = (orizzontale ? y2 : x2) - spessore;
    const QSize dimensione = orizzontale ? QSize(x2 - x1, spessore) : QSize(spessore, y2 - y1);
    pittore.save();
    pittore.setTransform(schermo.inverted() * pittore.transform());
    pittore.fillRect(QRect(QPoint(x1, y1), dimensione), colore);
    pittore.restore();
}

void Riga(QPainter &pittore, int x1, int x2, int y, const QColor &colore, bool allaFine)
{
    if (x2 > x1)
        Linea(pittore, QRect(x1, y, x2 - x1, 1), colore, allaFine);
}

void Colonna(QPainter &pittore, int x, int y1, int y2, const QColor &colore, bool allaFine)
{
    if (y2 > y1)
        Linea(pittore, QRect(x, y1, 1, y2 - y1), colore, allaFine);
}

// One ring, i pixels in. Each side stops before its last pixel and the bottom and right
// sides come second, so they own the bottom-left and top-right corners. On the inner ring a
// side steps back one pixel at a corner whose other side is drawn too.
void Anello(QPainter &pittore, const Rett &r, int i, const QColor &altoSinistra, const QColor &bassoDestra, int lati)
{
    const auto angolo = [lati, i](int a, int b) { return (lati & a) && (lati & b) ? i : 0; };
    const int as = angolo(LatoSinistro, LatoAlto), ad = angolo(LatoAlto, LatoDestro);
    const int bs = angolo(LatoSinistro, LatoBasso), bd = angolo(LatoBasso, LatoDestro);
    if (lati & LatoAlto)
        Riga(pittore, r.left + as, r.right - ad, r.top + i, altoSinistra, false);
    if (lati & LatoSinistro)
        Colonna(pittore, r.left + i, r.top + as, r.bottom - bs, altoSinistra, false);
    if (lati & LatoBasso)
        Riga(pittore, r.left + bs, r.right - bd, r.bottom - 1 - i, bassoDestra, true);
    if (lati & LatoDestro)
        Colonna(pittore, r.right - 1 - i, r.top + ad, r.bottom - bd, bassoDestra, true);
}
} // namespace

void DisegnaBordo(QPainter &pittore, const Rett &rettangolo, TipoBordo tipo, int lati, const QPalette &tavolozza)
{
    const QColor luce = tavolozza.color(QPalette::Light);
    const QColor ombra = tavolozza.color(QPalette::Dark);
    switch (tipo) {
    case TipoBordo::RialzatoInterno:
        Anello(pittore, rettangolo, 0, luce, ombra, lati);
        break;
    case TipoBordo::Inciso:
        Anello(pittore, rettangolo, 0, ombra, luce, lati);
        Anello(pittore, rettangolo, 1, luce, ombra, lati);
        break;
    }
}
