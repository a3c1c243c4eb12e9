#include "drawing/adattabase.h"

#include <algorithm>

#include "aspetto/arrotonda.h"

QRect AdattaBase(QSize areaScheda, QSize immagine)
{
    const int sinistra = Arrotonda((areaScheda.width() - immagine.width()) / 2.0);
    // At the top, so the first line finished uncovers part of it and the palette has room below;
    // only a taller picture is centred, overflowing above and below.
    const int alto = std::min(0, Arrotonda((areaScheda.height() - immagine.height()) / 2.0));
    return QRect(QPoint(sinistra, alto), immagine);
}
