/*
 * Implements each drawing tool as a free function on RasterIcona, plus the geometry that turns
 * points of the magnified view into cells. Single-cell tools write through ImpostaPunto; Linea and
 * Secchiello render the raster to an image, draw on it with QPainter or RiempiArea and copy it
 * back with DisegnaImmagine; rectangle and ellipse loop over the cells of their box.
 */
#include "iconeditor/strumentiicona.h"

#include <QPainter>
#include <algorithm>

#include "aspetto/arrotonda.h"
#include "model/statodisegno.h"
#include "drawing/riempimento.h"

void Penna(RasterIcona &raster, QPoint cella, Colore colore)
{
    raster.ImpostaPunto(cella, colore);
}

void Gomma(RasterIcona &raster, QPoint cella, Colore colore)
{
    for (const QPoint passo : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        raster.ImpostaPunto(cella + passo, colore);
}

void Linea(RasterIcona &raster, QPoint da, QPoint a, Colore colore)
{
    // Drawing on the rendered image lets QPainter's line rasteriser choose the cells between the
    // two ends.
    QImage immagine = raster.Immagine();
    {
        QPainter pittore(&immagine);
        pittore.setPen(QPen(AQColor(colore), 1));
        pittore.drawLine(da, a);
    }
    raster.DisegnaImmagine(immagine);
    // The end cells are set directly so both are painted whatever the pen covered.
    raster.ImpostaPunto(da, colore);
    raster.ImpostaPunto(a, colore);
}

void Rettangolo(RasterIcona &raster, QRect celle, Colore colore, bool pieno)
{
    for (int y = celle.top(); y <= celle.bottom(); ++y)
        for (int x = celle.left(); x <= celle.right(); ++x)
            if (pieno || x == celle.left() || x == celle.right() || y == celle.top() || y == celle.bottom())
                raster.ImpostaPunto({x, y}, colore);
}

void Ellisse(RasterIcona &raster, QRect celle, Colore colore, bool pieno)
{
    // A cell belongs to the ellipse inscribed in the box when its centre does; the outline is the
    // cells of it with a side-by-side neighbour outside it.
    const double cx = celle.left() + celle.width() / 2.0;
    const double cy = celle.top() + celle.height() / 2.0;
    const double rx = celle.width() / 2.0;
    // A box from left 2 with width 5 gives cx 4.5 and rx 2.5; cell 2's centre 2.5 gives dx = -0.8,
    // inside.
    const double ry = celle.height() / 2.0;
    const auto dentro = [&](int x, int y) {
        const double dx = (x + 0.5 - cx) / rx;
        const double dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    for (int y = celle.top(); y <= celle.bottom(); ++y)
        for (int x = celle.left(); x <= celle.right(); ++x)
            if (dentro(x, y) && (pieno || !dentro(x - 1, y) || !dentro(x + 1, y) || !dentro(x, y - 1) || !dentro(x, y + 1)))
                raster.ImpostaPunto({x, y}, colore);
}

void Secchiello(RasterIcona &raster, QPoint cella, Colore colore)
{
    QImage immagine = raster.Immagine();
    // The fill works on the rendered image; the result is copied back over every pixel.
    RiempiArea(immagine, cella, colore);
    raster.DisegnaImmagine(immagine);
}

ColoriMouse ColoriDelloStrumento(int strumento, ColoriMouse campioni, Colore trasparente)
{
    // Any other tool paints with the swatch colours.
    return strumento == Strumento::Gomma ? ColoriMouse{trasparente, trasparente} : campioni;
}

QPointF CentroCella(QPoint cella, int passoX, int passoY)
{
    // Cell 3 with a step of 8 has its centre at 28.
    return {cella.x() * passoX + passoX / 2.0, cella.y() * passoY + passoY / 2.0};
}

QPointF LimitaAllaVista(QPointF punto, int passoX, int passoY)
{
    // With a step of 8 the right limit is 252, and 252 / 8 truncates to 31, the last cell.
    const double destra = LatoIcona * passoX - passoX / 2.0;
    const double basso = LatoIcona * passoY - passoY / 2.0;
    return {std::clamp(punto.x(), 0.0, destra), std::clamp(punto.y(), 0.0, basso)};
}

QRect CelleDelRiquadro(QRectF riquadro, int passoX, int passoY)
{
    // Each corner is rounded and divided separately; with a step of 8, a box from 4 to 27 gives
    // cells 0 to 3, inclusive as QRect from two points.
    return QRect(QPoint(Arrotonda(riquadro.left()) / passoX, Arrotonda(riquadro.top()) / passoY),
                 QPoint(Arrotonda(riquadro.left() + riquadro.width()) / passoX,
                        Arrotonda(riquadro.top() + riquadro.height()) / passoY));
}
