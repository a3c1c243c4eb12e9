#pragma once

#include <QByteArray>

// Metafiles within the reader's limits that would cost minutes to draw: the worst files an
// outsider's tests found, made here byte by byte. Both draw in a 100 x 100 window with a red
// brush and no pen.

// `quanti` rectangles, each over the whole frame: 14 bytes each, 1.4 MB for 100,000 less a few.
QByteArray RettangoliATuttoCampo(int quanti);
// Polygons of 65,535 points each zig-zagging from the frame's top to its bottom, `punti`
// points in all: about 4 MB for a million.
QByteArray ZigZag(int punti);
