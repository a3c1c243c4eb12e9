/*
 * Draws close, minimise and arrow symbols as crisp pixel shapes around the centre of a box,
 * restoring the painter's state afterwards.
 */
#include "aspetto/glifi.h"

#include <QPainter>
#include <QPolygon>

void DisegnaGlifo(QPainter &pittore, const QRect &riquadro, Glifo glifo, const QColor &colore)
{
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing, false);
    const QPoint c = riquadro.center();
    switch (glifo) {
    case Glifo::Chiudi: {
        QPen penna(colore, 2);
        penna.setCapStyle(Qt::FlatCap);
        pittore.setPen(penna);
        // Two 2-pixel strokes across an 8-pixel square centred on c.
        pittore.drawLine(c + QPoint(-4, -4), c + QPoint(4, 4));
        pittore.drawLine(c + QPoint(-4, 4), c + QPoint(4, -4));
        break;
    }
    case Glifo::Riduci:
        pittore.fillRect(QRect(c.x() - 4, c.y() + 2, 9, 2), colore);
        break;
    default: {
        // Filled triangles pointing in the glyph's direction.
        static const QPolygon su({QPoint(0, -2), QPoint(4, 2), QPoint(-4, 2)});
        QTransform rotazione;
        // Qt's y axis points down, so 90 degrees turns the apex right; Sinistra, the only
        // remaining value, takes 270.
        rotazione.rotate(glifo == Glifo::Su ? 0 : glifo == Glifo::Destra ? 90 : glifo == Glifo::Giu ? 180 : 270);
        pittore.setPen(Qt::NoPen);
        pittore.setBrush(colore);
        pittore.drawPolygon(rotazione.map(su).translated(c));
        break;
    }
    }
    pittore.restore();
}
