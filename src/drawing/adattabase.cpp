#include "drawing/adattabase.h"

#include "app/arrotonda.h"

QRect AdattaBase(QSize areaScheda, QSize immagine)
{
    const int sinistra = Arrotonda((areaScheda.width() - immagine.width()) / 2.0);
    const int alto = Arrotonda((areaScheda.height() - immagine.height()) / 2.0);
    return QRect(QPoint(sinistra, alto), immagine);
}
