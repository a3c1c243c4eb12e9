/*
 * Builds the tile's jigsaw shape in three forms. One is a pixel region assembled from a table of
 * one-row spans. Another is a polygon of the same outline with bevelled corners. The last is the
 * region grown by one pixel, used as the mask of a zoomed tile.
 */
#include "model/formatessera.h"

#include <array>

namespace {
// One row each, read as seven digits: left column, row, right column (exclusive).
constexpr std::array<int, AltezzaTessera> RigheContorno = {
    30, 1030, 2030, 3030, 4030, 5030, 6030, 7030, 8030, 9030,
    10030, 11030, 12030, 13030, 14030,
    3015033, 4016034, 5017035, 5018035, 5019035, 5020035, 5021035, 5022035, 4023034, 3024033,
    25030, 26030, 27030, 28030, 29030, 30030, 31030, 32030, 33030, 34030,
    35030, 36030, 37030, 38030, 39030,
};
} // namespace

QRegion RegioneTessera()
{
    QRegion regione;
    for (int riga : RigheContorno) {
        // Example: 3015033 gives sinistra 3, y 15 and destra 33, a span of 30 pixels on row 15.
        const int sinistra = riga / 1000000;
        const int y = riga / 1000 % 1000;
        const int destra = riga % 1000;
        // Each span is one pixel tall, and the right column is exclusive, so its width is destra -
        // sinistra.
        regione += QRect(sinistra, y, destra - sinistra, 1);
    }
    return regione;
}

QPolygon ContornoTessera()
{
    return QPolygon({{0, 0}, {30, 0}, {30, 15}, {33, 15}, {35, 17}, {35, 23}, {33, 25}, {30, 25}, {30, 40},
                     {0, 40}, {0, 25}, {3, 25}, {5, 23}, {5, 17}, {3, 15}, {0, 15}});
}

QRegion RegioneTesseraAllargata()
{
    QRegion allargata;
    // Each rectangle of the region is grown by one pixel on every side. Their union is the outline
    // widened by one pixel in all directions, diagonals included.
    for (const QRect &riga : RegioneTessera())
        allargata += riga.adjusted(-1, -1, 1, 1);
    return allargata;
}
