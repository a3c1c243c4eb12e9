/*
 * Shows the sixteen colours of ColoriGriglia as 8 by 2 cells scaled to the widget and reports the
 * colour under a point: paintEvent draws the cells, and both mouse handlers map the position
 * through ColoreIn before emitting a signal.
 */
#include "iconeditor/tavolozzaicona.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "drawing/grigliacolori.h"

TavolozzaIcona::TavolozzaIcona(QWidget *genitore) : QWidget(genitore)
{
    // Tracking is on so that moves with no button held still emit ColoreSotto.
    setMouseTracking(true);
}

Colore TavolozzaIcona::ColoreIn(QPointF punto) const
{
    // On a widget 160 wide, x = 45 falls in column 45 * 8 / 160 = 2; the clamp keeps a point on
    // the right or bottom edge in the last cell, and max avoids a division by a zero size.
    const int colonna = std::clamp(int(punto.x() * 8 / std::max(1, width())), 0, 7);
    const int riga = std::clamp(int(punto.y() * 2 / std::max(1, height())), 0, 1);
    return ColoriGriglia[riga * 8 + colonna];
}

void TavolozzaIcona::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    for (int i = 0; i < 16; ++i) {
        const int c = i % 8, r = i / 8;
        const QRect cella(QPoint(c * width() / 8, r * height() / 2), QPoint((c + 1) * width() / 8 - 1, (r + 1) * height() / 2 - 1));
        pittore.fillRect(cella, AQColor(ColoriGriglia[i]));
    }
}

void TavolozzaIcona::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton || evento->button() == Qt::RightButton)
        emit ColorePreso(evento->button(), ColoreIn(evento->position()));
}

void TavolozzaIcona::mouseMoveEvent(QMouseEvent *evento)
{
    emit ColoreSotto(ColoreIn(evento->position()));
}
