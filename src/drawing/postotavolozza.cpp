/*
 * Computes the palette frame's top-left corner from the card area, the frame size and the screen's
 * available rectangle.
 */
#include "drawing/postotavolozza.h"

#include <algorithm>

QPoint PostoTavolozza(const QRect &areaScheda, QSize cornice, const QRect &schermo)
{
    const int x = std::clamp(areaScheda.center().x() - cornice.width() / 2, schermo.left(),
                             std::max(schermo.left(), schermo.right() + 1 - cornice.width()));
    // right() and bottom() are inclusive, hence the +1.
    const int sottoSchermo = schermo.bottom() + 1 - cornice.height();
    const int y = std::max(std::min(areaScheda.bottom() + 1, sottoSchermo), schermo.top());
    return {x, y};
}
