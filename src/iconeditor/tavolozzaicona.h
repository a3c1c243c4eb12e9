#pragma once

#include <QWidget>

#include "aspetto/colori.h"

// The icon editor's 16 colours, 8 columns by 2 rows of equal cells filling the box.
class TavolozzaIcona : public QWidget {
    Q_OBJECT
public:
    explicit TavolozzaIcona(QWidget *genitore);
    Colore ColoreIn(QPointF punto) const;

signals:
    void ColorePreso(Qt::MouseButton pulsante, Colore colore);
    void ColoreSotto(Colore colore);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
};
