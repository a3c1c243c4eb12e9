/*
 * Helpers for the card title. The shown text falls back from the title to the card file's base
 * name, then to a fixed label. The width is the text's advance plus a margin. The painter fills
 * the box, writes the text centred at the top and outlines the box with rounded corners.
 */
#include "cards/titoloscheda.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "app/percorsi.h"

QString TestoTitolo(const QString &titolo, const QString &percorsoScheda)
{
    if (!titolo.isEmpty())
        return titolo;
    const QString nome = ParteDelPercorso(percorsoScheda, NomeBase);
    return nome.isEmpty() ? QStringLiteral("Nuova scheda") : nome;
}

int LarghezzaTitolo(const QString &testo, const QFont &carattere)
{
    // The 20 pixels are the whole horizontal margin, so a text advance of 100 gives a width of
    // 120.
    return QFontMetrics(carattere).horizontalAdvance(testo) + 20;
}

void DipingiTitolo(QPainter &pittore, const QSize &dimensione, const QString &testo, const QFont &carattere,
                   Colore coloreTitolo, Colore sfondo, const QPalette &tavolozza)
{
    // save and restore keep the caller's painter state, since the pen, brush, font and
    // antialiasing all change here.
    pittore.save();
    pittore.fillRect(QRect(QPoint(0, 0), dimensione), AQColor(sfondo));
    pittore.setFont(carattere);
    pittore.setPen(AQColor(coloreTitolo));
    pittore.drawText(QRect(QPoint(0, 0), dimensione), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, testo);

    // The outline's box runs from (0, 0) to (width - 1, height) with right and bottom
    // exclusive; an aliased one-pixel pen strokes a QRectF's edges on its last pixels.
    pittore.setRenderHint(QPainter::Antialiasing, false);
    pittore.setPen(tavolozza.color(QPalette::Dark));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRoundedRect(QRectF(0, 0, dimensione.width() - 2, dimensione.height() - 1), 6, 6);
    pittore.restore();
}
