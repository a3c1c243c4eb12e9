/*
 * Paints the 16 colours of ColoriGriglia as an 8 × 2 grid inside an etched border. On a left or
 * right press, it emits the colour actually painted under the pointer, read back from the widget's
 * own rendering.
 */
#include "drawing/grigliacolori.h"

#include <QMouseEvent>
#include <QPainter>

#include "aspetto/bordi.h"
#include "aspetto/cursori.h"

GrigliaColori::GrigliaColori(QWidget *genitore)
    : QWidget(genitore)
{
    setCursor(CursoreRisorsa(QStringLiteral("point")));
}

void GrigliaColori::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    // Cells on a scale of 8 across and 2 down, so they share out any size.
    for (int i = 0; i < 16; ++i) {
        const int c = i % 8, r = i / 8;
        // Edges come from integer division: at width 282, column 1 spans 35 to 69 and column 2
        // starts at 70.
        const QRect cella(QPoint(c * width() / 8, r * height() / 2),
                          QPoint((c + 1) * width() / 8 - 1, (r + 1) * height() / 2 - 1));
        pittore.fillRect(cella, AQColor(ColoriGriglia[i]));
    }
    DisegnaBordo(pittore, Rett{0, 0, width(), height()}, TipoBordo::Inciso, TuttiILati, palette());
}

void GrigliaColori::mousePressEvent(QMouseEvent *evento)
{
    const int pulsante = evento->button() == Qt::LeftButton ? 1 : evento->button() == Qt::RightButton ? 2 : 0;
    const QPoint punto = evento->position().toPoint();
    if (pulsante == 0 || !rect().contains(punto))
        return;
    emit ColorePreso(pulsante, DaQColor(grab(QRect(punto, QSize(1, 1))).toImage().pixelColor(0, 0)));
}
