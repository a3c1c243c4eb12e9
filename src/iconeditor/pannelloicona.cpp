/*
 * Paints the tool panel as a flat background with both side edges shaded by SfumaturaBordi,
 * recomputed for the current width on every repaint.
 */
#include "iconeditor/pannelloicona.h"

#include <QPainter>
#include <cmath>

#include "iconeditor/rastericona.h"

QList<Colore> SfumaturaBordi(Colore sfondo, int larghezza)
{
    QList<Colore> colori;
    if (larghezza <= 0)
        return colori;
    const auto [r, g, b] = ScomponiColore(sfondo);
    // Width 60 gives 31 entries; at i = 0 the offset is 128 - 2.13, so a channel of 192 becomes
    // 66, and at i = 1 the offset falls to 61.9.
    for (int i = 0; i <= int(std::lround(larghezza / 2.0)); ++i) {
        const float scarto = 128.0f / float(i + 1) - 128.0f / float(larghezza);
        const auto canale = [scarto](int valore) { return int(std::lround(std::abs(float(valore) - scarto))); };
        colori.append(RGB(canale(r), canale(g), canale(b)));
    }
    return colori;
}

PannelloIcona::PannelloIcona(QWidget *genitore, Colore sfondo) : QWidget(genitore), sfondo(sfondo)
{
    setMouseTracking(true);
    // The background fill covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PannelloIcona::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    pittore.fillRect(rect(), AQColor(sfondo));
    const QList<Colore> colori = SfumaturaBordi(sfondo, width());
    for (int i = 0; i < colori.size(); ++i) {
        pittore.setPen(AQColor(colori[i]));
        pittore.drawLine(i, 0, i, height());
        pittore.drawLine(width() - i, 0, width() - i, height());
    }
}
