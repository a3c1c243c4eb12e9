#pragma once

#include <QPoint>
#include <QRect>

// A rectangle as left, top, right, bottom with right and bottom exclusive; the layout
// uses right and bottom directly as widths and heights.
struct Rett {
    int left = 0, top = 0, right = 0, bottom = 0;

    QRect AQRect() const { return QRect(left, top, right - left, bottom - top); }
    // Left and top edges included, right and bottom excluded.
    bool Contiene(QPoint p) const { return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom; }
    // No edge included.
    bool ContieneStretto(QPoint p) const { return p.x() > left && p.x() < right && p.y() > top && p.y() < bottom; }
    bool operator==(const Rett &) const = default;
};
