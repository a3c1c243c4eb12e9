#pragma once

#include <QPolygon>
#include <QRegion>

inline constexpr int LarghezzaTessera = 35;
inline constexpr int AltezzaTessera = 40;

// The jigsaw outline of a tile in tile pixels: a 30-pixel body with a notch on the left and a
// tab on the right, so that a tile 30 pixels right of its neighbour interlocks with it.
QRegion RegioneTessera();

// The same outline as a polygon, its notch and tab bevelled as the pixels step: drawn on a zoomed
// screen, where the pixels of the design would show as steps.
QPolygon ContornoTessera();
// The outline one pixel larger all round, as a zoomed tile's mask: its smoothed edge then lies
// inside it.
QRegion RegioneTesseraAllargata();
