#pragma once

#include <QImage>
#include <QWidget>

#include "aspetto/colori.h"

// The grey ramp, black at the left to white at the right, in an etched frame. While a button
// drags over it the pointer cannot leave it, and every move picks the colour under it.
class ScalaGrigi : public QWidget {
    Q_OBJECT
public:
    explicit ScalaGrigi(QWidget *genitore);

    // Drawn once, at the box's size.
    void Disegna();

signals:
    void ColorePreso(int pulsante, Colore colore);
    void Rilasciata();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    void Prendi(const QMouseEvent *evento, Qt::MouseButtons pulsanti);

    QImage immagine;
};
