#pragma once

#include <QWidget>
#include <array>

#include "aspetto/colori.h"

// The palette's 16 colours, top row then bottom row.
inline constexpr std::array<Colore, 16> ColoriGriglia{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The colour grid, 8 columns by 2 rows, in an etched frame. A press picks the colour drawn
// under the pointer, the frame's included.
class GrigliaColori : public QWidget {
    Q_OBJECT
public:
    explicit GrigliaColori(QWidget *genitore);

signals:
    // Button 1 left, 2 right.
    void ColorePreso(int pulsante, Colore colore);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
};
