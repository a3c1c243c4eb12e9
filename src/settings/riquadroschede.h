#pragma once

#include <QImage>
#include <QWidget>

// The box under a tab strip: it keeps its painting in an image that survives repaints, and
// reports presses, arrow keys and the pointer passing over it.
class RiquadroSchede : public QWidget {
    Q_OBJECT
public:
    RiquadroSchede(QWidget *genitore, const QRect &posto);

    QImage &Immagine() { return immagine; }

signals:
    void Premuto(QPoint punto);
    // -1 for the Left arrow, +1 for the Right arrow.
    void Freccia(int passo);
    // The pointer moved over the box itself, off every control on it.
    void Sorvolato();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    QImage immagine;
};
