#pragma once

#include <QWidget>

// The card area: it holds the lines and shows the drawing beneath them.
class AreaScheda : public QWidget {
    Q_OBJECT
public:
    explicit AreaScheda(QWidget *genitore);

signals:
    void Ridimensionata();
    void RilasciatoDestro(QPoint punto);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
};
