#include "cards/riga.h"

#include <QMouseEvent>
#include <QPainter>

#include "piattaforma/modificatori.h"
#include "formati/testo1252.h"

void DipingiCornice(QPainter &pittore, const QRect &riga)
{
    // Orange reads on every line colour a card offers, and is no picture's outline.
    constexpr int Spessore = 3;
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(QColor(255, 140, 0), Spessore));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRoundedRect(QRectF(riga).adjusted(Spessore / 2.0, Spessore / 2.0, -Spessore / 2.0, -Spessore / 2.0), 4, 4);
    pittore.restore();
}

Riga::Riga(QWidget *genitore, int indice)
    : QWidget(genitore)
    , indice(indice)
{
    // Its background covers it whole: the card area is not filled beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Riga::ImpostaCorrente(bool nuova)
{
    // Selecting a line goes over every line: only the two that change are painted again.
    if (nuova != corrente) {
        corrente = nuova;
        update();
    }
}

void Riga::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    if (sfondo)
        sfondo(pittore);
    if (parolaVisibile && !parola.isEmpty()) {
        pittore.setPen(QColor(0x60, 0x60, 0x60));
        pittore.drawText(areaParola, Qt::AlignCenter, maiuscolo ? parola : Minuscole1252(parola));
    }
    if (corrente)
        DipingiCornice(pittore, rect());
}

void Riga::mouseReleaseEvent(QMouseEvent *evento)
{
    emit Rilasciato(indice, static_cast<int>(evento->button()), ValoreModificatori(evento->modifiers()),
                    evento->position().toPoint());
}
