#pragma once

#include <QRegion>

inline constexpr int LarghezzaTessera = 35;
inline constexpr int AltezzaTessera = 40;

// The jigsaw outline of a tile in tile pixels: a 30-pixel body with a notch on the left and a
// tab on the right, so that a tile 30 pixels right of its neighbour interlocks with it.
QRegion RegioneTessera();
