#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include "iconeditor/rastericona.h"

// What each drawing tool does to the raster. Cells outside the icon are dropped, so every
// shape clips at the borders.

void Penna(RasterIcona &raster, QPoint cella, Colore colore);
// The cell and its right, lower and lower-right neighbours.
void Gomma(RasterIcona &raster, QPoint cella, Colore colore);
// A one-pixel line with both end cells painted.
void Linea(RasterIcona &raster, QPoint da, QPoint a, Colore colore);
// The box's cells are inclusive; hollow shapes are a one-pixel outline.
void Rettangolo(RasterIcona &raster, QRect celle, Colore colore, bool pieno);
void Ellisse(RasterIcona &raster, QRect celle, Colore colore, bool pieno);
// The 4-connected region of the cell's exact colour takes the colour.
void Secchiello(RasterIcona &raster, QPoint cella, Colore colore);

struct ColoriMouse {
    Colore sinistro;
    Colore destro;
    bool operator==(const ColoriMouse &) const = default;
};
// Choosing a tool takes back the colours shown in the swatches; the eraser paints the
// transparent colour with either button.
ColoriMouse ColoriDelloStrumento(int strumento, ColoriMouse campioni, Colore trasparente);

// Geometry of the gestures on the magnified view (passoX x passoY units per cell).
QPointF CentroCella(QPoint cella, int passoX, int passoY);
// The pointer as the shape tools follow it: held inside the view, short of the last half cell.
QPointF LimitaAllaVista(QPointF punto, int passoX, int passoY);
// The cells covered by a shape rubber band's box.
QRect CelleDelRiquadro(QRectF riquadro, int passoX, int passoY);
