/*
 * Each repaint hands a painter and the control's current size to the stored routine.
 */
#include "settings/tela.h"

#include <QPainter>

Tela::Tela(QWidget *genitore, const QRect &posto, Pittura dipingi) : QWidget(genitore), dipingi(std::move(dipingi))
{
    setGeometry(posto);
}

void Tela::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    dipingi(pittore, size());
}
