/*
 * A focusable card panel with a fixed light window colour that draws an etched border on all four
 * sides and reports its resizes and right-button releases as signals for the main window.
 */
#include "cards/areascheda.h"

#include <QMouseEvent>
#include <QPainter>

#include "aspetto/bordi.h"
#include "aspetto/colori.h"

AreaScheda::AreaScheda(QWidget *genitore)
    : QWidget(genitore)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, AQColor(0xEBF0F0));
    setPalette(tavolozza);
}

void AreaScheda::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    DisegnaBordo(pittore, {0, 0, width(), height()}, TipoBordo::Inciso, TuttiILati, palette());
}

void AreaScheda::resizeEvent(QResizeEvent *)
{
    emit Ridimensionata();
}

void AreaScheda::mouseReleaseEvent(QMouseEvent *evento)
{
    // Only the right button is reported; every other release is dropped here.
    if (evento->button() == Qt::RightButton)
        emit RilasciatoDestro(evento->position().toPoint());
}
