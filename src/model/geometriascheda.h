#pragma once

#include <QPoint>
#include <QSize>

#include "aspetto/rett.h"

// The layout rectangles of the card area and of one line, for a line height h.
struct GeometriaScheda {
    Rett RettScheda;     // where the lines lie; its bottom limits scrolling
    Rett RettRiga;       // a line's client area; right and bottom are its width and height
    Rett RettImmagine;   // picture area; right and bottom are the unfitted picture's size
    Rett RettSeparatore; // its right side is the etched edge between picture and word
    Rett RettTesto;      // word area, where placed tiles sit
    Rett RettTessera;    // a tile's client area

    static constexpr int LarghezzaTessera = 35, AltezzaTessera = 40;
    // Neighbouring tiles interlock, overlapping by 5 pixels.
    static constexpr int LarghezzaCasella = LarghezzaTessera - 5;

    // Tile slots the word area holds: the longest word a line takes.
    int CapacitaRiga() const;
    // Top-left corner, in line coordinates, of the tile in slot j (from 0).
    QPoint PosizioneCasella(int j) const;
    // n line slots are taller than the card area: the scroll buttons show.
    bool RigheEccedono(int n) const;
    // Deleting a line hides the scroll buttons only once the lines are shorter than the area;
    // lines that exactly fill it keep the buttons a deletion found showing.
    bool RigheInferiori(int n) const;
};

GeometriaScheda CalcolaGeometria(QSize areaScheda, int h);
