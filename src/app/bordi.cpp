#include "app/bordi.h"

#include <QPainter>
#include <QPalette>

namespace {
void Riga(QPainter &pittore, int x1, int x2, int y, const QColor &colore)
{
    if (x2 > x1)
        pittore.fillRect(x1, y, x2 - x1, 1, colore);
}

void Colonna(QPainter &pittore, int x, int y1, int y2, const QColor &colore)
{
    if (y2 > y1)
        pittore.fillRect(x, y1, 1, y2 - y1, colore);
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
        Riga(pittore, r.left + as, r.right - ad, r.top + i, altoSinistra);
    if (lati & LatoSinistro)
        Colonna(pittore, r.left + i, r.top + as, r.bottom - bs, altoSinistra);
    if (lati & LatoBasso)
        Riga(pittore, r.left + bs, r.right - bd, r.bottom - 1 - i, bassoDestra);
    if (lati & LatoDestro)
        Colonna(pittore, r.right - 1 - i, r.top + ad, r.bottom - bd, bassoDestra);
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
