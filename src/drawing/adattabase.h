#pragma once

#include <QRect>
#include <QSize>

// The drawing surface's place in the card area: the base picture's natural size, centred.
// A picture larger than the area overflows it equally on every side; the area clips it.
QRect AdattaBase(QSize areaScheda, QSize immagine);
