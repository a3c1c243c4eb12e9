#include "model/titoloscheda.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "formati/percorsi.h"

#include <algorithm>

namespace {
// The box is never wider than this many average characters of its font: a title of
// thousands of characters leaves a box that fits the card, its text cut short with "…".
constexpr int CaratteriMassimi = 50;
// No more characters than these can fit the widest box, so no more are measured.
constexpr int CaratteriMisurati = 4 * CaratteriMassimi;

QString Inizio(const QString &testo)
{
    return testo.size() > CaratteriMisurati ? testo.left(CaratteriMisurati) + u'…' : testo;
}
} // namespace

QString TestoTitolo(const QString &titolo, const QString &percorsoScheda)
{
    if (!titolo.isEmpty())
        return titolo;
    const QString nome = ParteDelPercorso(percorsoScheda, NomeBase);
    return nome.isEmpty() ? QStringLiteral("Nuova scheda") : nome;
}

int LarghezzaTitolo(const QString &testo, const QFont &carattere)
{
    const QFontMetrics metrica(carattere);
    return std::min(metrica.horizontalAdvance(Inizio(testo)), CaratteriMassimi * metrica.averageCharWidth()) + 20;
}

void DipingiTitolo(QPainter &pittore, const QSize &dimensione, const QString &testo, const QFont &carattere,
                   Colore coloreTitolo, Colore sfondo, const QPalette &tavolozza)
{
    pittore.save();
    pittore.fillRect(QRect(QPoint(0, 0), dimensione), AQColor(sfondo));
    pittore.setFont(carattere);
    pittore.setPen(AQColor(coloreTitolo));
    const QFontMetrics metrica(carattere);
    const QString inizio = Inizio(testo);
    const int spazio = dimensione.width() - 20;
    const QString mostrato =
        metrica.horizontalAdvance(inizio) > spazio ? metrica.elidedText(inizio, Qt::ElideRight, spazio) : inizio;
    pittore.drawText(QRect(QPoint(0, 0), dimensione), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, mostrato);

    // The outline's box runs from (0, 0) to (width - 1, height) with right and bottom
    // exclusive; an aliased one-pixel pen strokes a QRectF's edges on its last pixels.
    pittore.setRenderHint(QPainter::Antialiasing, false);
    pittore.setPen(tavolozza.color(QPalette::Dark));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRoundedRect(QRectF(0, 0, dimensione.width() - 2, dimensione.height() - 1), 6, 6);
    pittore.restore();
}
