#include "cards/areascheda.h"

#include <QPainter>

#include "app/colori.h"

AreaScheda::AreaScheda(QWidget *genitore)
    : QWidget(genitore)
{
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, AQColor(0xEBF0F0));
    setPalette(tavolozza);
}

void AreaScheda::paintEvent(QPaintEvent *)
{
    // An etched edge: a shadow ring with a light ring inside it.
    QPainter pittore(this);
    const QRect r = rect();
    pittore.setPen(palette().color(QPalette::Dark));
    pittore.drawRect(r.adjusted(0, 0, -2, -2));
    pittore.setPen(palette().color(QPalette::Light));
    pittore.drawRect(r.adjusted(1, 1, -1, -1));
}
