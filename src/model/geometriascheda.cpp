/*
 * Derives every layout rectangle of the card and of one line from the card area's size and the
 * line height h. The methods then answer slot and scroll questions from those rectangles, so
 * CalcolaGeometria fills the struct before any of them is asked.
 */
#include "model/geometriascheda.h"

#include "aspetto/arrotonda.h"

GeometriaScheda CalcolaGeometria(QSize areaScheda, int h)
{
    GeometriaScheda g;
    g.RettScheda = {2, 2, areaScheda.width() - 6, areaScheda.height() - 4};
    g.RettRiga = {0, 0, g.RettScheda.right, h};
    g.RettImmagine = {1, 1, h + 2, h - 2};
    g.RettSeparatore = {2, 2, h + 6, h - 2};
    g.RettTesto = {h + 10, 2, g.RettRiga.right - 2, h - 2};
    g.RettTessera = {0, 0, GeometriaScheda::LarghezzaTessera, GeometriaScheda::AltezzaTessera};
    return g;
}

int GeometriaScheda::CapacitaRiga() const
{
    const int larghezza = RettTesto.right - RettTesto.left;
    // Integer division drops a slot that fits only in part: a 100-pixel word area holds 100 / 30 =
    // 3 tiles, and a card too narrow for any word area gives 0.
    return larghezza <= 0 ? 0 : larghezza / LarghezzaCasella;
}

QPoint GeometriaScheda::PosizioneCasella(int j) const
{
    // A half pixel (odd line heights) goes to the even neighbour.
    const int alto = Arrotonda((RettTesto.top + RettTesto.bottom - RettTessera.top - RettTessera.bottom) / 2.0);
    return {RettTesto.left + j * LarghezzaCasella, alto};
}

bool GeometriaScheda::RigheEccedono(int n) const
{
    return RettRiga.bottom * n > RettScheda.bottom;
}

bool GeometriaScheda::RigheInferiori(int n) const
{
    return RettRiga.bottom * n < RettScheda.bottom;
}
