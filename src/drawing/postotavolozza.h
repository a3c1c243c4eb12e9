#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the palette's frame opens: centred under the card area, below it when the screen has
// room, else as low as the screen allows, away from the toolbar above the card area and the
// lines still to do at its top; always inside the screen. All in screen pixels.
QPoint PostoTavolozza(const QRect &areaScheda, QSize cornice, const QRect &schermo);
