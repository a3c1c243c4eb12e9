/*
 * Keeps the box's look in an image that other code paints into and that is copied whole at each
 * repaint. It also turns presses, Left and Right arrows and bare pointer moves into signals for
 * its owner.
 */
#include "settings/riquadroschede.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "aspetto/immaginedispositivo.h"

RiquadroSchede::RiquadroSchede(QWidget *genitore, const QRect &posto)
    : QWidget(genitore)
    , immagine(ImmagineDispositivo(*this, posto.size(), QImage::Format_RGB32))
{
    // The image took the box's size in the initializer above; only the widget's geometry is set
    // here.
    setGeometry(posto);
    immagine.fill(Qt::white);
    // Without keyboard focus the box would never receive the arrow keys that become Freccia.
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers moves with no button held, which Sorvolato needs.
    setMouseTracking(true);
}

void RiquadroSchede::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, immagine);
}

void RiquadroSchede::mousePressEvent(QMouseEvent *evento)
{
    emit Premuto(evento->position().toPoint());
}

void RiquadroSchede::mouseMoveEvent(QMouseEvent *evento)
{
    // Moves over a control that does not track the pointer come up here; only the bare box counts.
    if (!childAt(evento->position().toPoint()))
        emit Sorvolato();
}

void RiquadroSchede::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Left)
        emit Freccia(-1);
    else if (evento->key() == Qt::Key_Right)
        emit Freccia(1);
    else
        QWidget::keyPressEvent(evento);
}
