#pragma once

#include <QRect>
#include <QSize>

// The drawing surface's place in the card area: the base picture's natural size, centred across
// and at the top. A picture larger than the area overflows it equally on both sides of the
// dimension it exceeds; the area clips it.
QRect AdattaBase(QSize areaScheda, QSize immagine);
