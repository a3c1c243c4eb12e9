/*
 * Paints a title string in a chosen colour over the title background through DipingiTitolo.
 * Imposta stores the text and colour and schedules a repaint, and each mouse release is reported
 * by its button value.
 */
#include "cards/riquadrotitolo.h"

#include <QMouseEvent>
#include <QPainter>

#include "aspetto/caratteri.h"
#include "model/titoloscheda.h"

RiquadroTitolo::RiquadroTitolo(QWidget *genitore)
    : QWidget(genitore)
{
    QFont carattere = CarattereWindows(QStringLiteral("Arial"), true, 10);
    carattere.setPointSizeF(9.75);
    setFont(carattere);
}

void RiquadroTitolo::Imposta(const QString &nuovo, Colore colore)
{
    testo = nuovo;
    coloreTitolo = colore;
    update();
}

void RiquadroTitolo::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    DipingiTitolo(pittore, size(), testo, font(), coloreTitolo, SfondoTitolo, palette());
}

void RiquadroTitolo::mouseReleaseEvent(QMouseEvent *evento)
{
    emit Rilasciato(static_cast<int>(evento->button()));
}
