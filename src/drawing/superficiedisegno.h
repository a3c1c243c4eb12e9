#pragma once

#include <QFrame>

class GestiDisegno;

// The drawing surface on the card area: a sunken box showing the persistent image with the
// rubber bands and the eraser's square over it, never in it.
class SuperficieDisegno : public QFrame {
    Q_OBJECT
public:
    SuperficieDisegno(GestiDisegno &gesti, QWidget *genitore);

    // The client size that gives the box this outer size.
    QSize Interno(QSize esterno) const;
    // Where the pointer was last seen, in image pixels: the airbrush sprays there.
    QPoint Puntatore() const { return puntatore; }

protected:
    void changeEvent(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    QPointF Punto(const QMouseEvent *evento);
    void AggiornaPuntatore();

    GestiDisegno &gesti;
    QPoint puntatore;
};
