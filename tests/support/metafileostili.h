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
// `quanti` ExtTextOut records of `lettere` letters each in a small font, every letter's advance
// given: about 90 KB a record of 30,000 letters.
QByteArray TestoFitto(int quanti, int lettere);
// A single PolyPolygon record of `punti` points, zig-zagging one unit up and down along the
// frame's middle row: its edges cross hardly any rows, so only the count of its points tells
// its cost. About 4 MB for a million.
QByteArray PoligonoFitto(int punti);
