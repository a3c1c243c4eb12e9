/*
 * Paints printable worksheets from a laid-out Foglio, with the painter scaled so that one unit is
 * one millimetre. Each copy on a page gets a header, then its elements drawn by type: pictures,
 * boxes, traced text, writing bands and tiles. Text goes through CarattereDecimi and a 0.1 scale,
 * because pixel sizes are whole numbers. SchedaDaStampare gathers a card's words and existing
 * picture files. PagineFoglio wraps DipingiFoglio in a callable that reads each picture when its
 * page is painted. That callable holds the Foglio and the SchedaStampabile by reference, so both
 * must outlive it.
 */
#include "fogli/disegnofoglio.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "aspetto/caratteri.h"
#include "model/formatessera.h"
#include "model/percorsiimmagine.h"
#include "model/pitturatessera.h"
#include "model/testatascheda.h"

namespace {
const QColor Inchiostro(48, 53, 64), Righe(170, 178, 190), Traccia(120, 126, 136);

// The tiles' letters as the card screen draws them: 18 points at 96 dots an inch, in the tile's
// own units.
QFont CarattereTessere()
{
    QFont carattere = CarattereWindows(QStringLiteral("Arial"), true, 18);
    // 18 points at 96 dots an inch is 18 × 96 / 72 = 24 pixels, which replaces the point size.
    carattere.setPixelSize(24);
    return carattere;
}

// A font whose capitals are `altezzaMm` tall, in units of a tenth of a millimetre: pixel sizes
// are whole numbers, and whole millimetres would be too coarse for small print.
QFont CarattereDecimi(double altezzaMm, bool grassetto = false)
{
    QFont carattere = CarattereFoglio();
    carattere.setBold(grassetto);
    carattere.setPixelSize(1000);
    const double maiuscola = QFontMetricsF(carattere).capHeight();
    // The cap height is measured at 1000 pixels and scaled, so a size in tenths gives that height.
    // Example: 3.2 mm with a cap height of 716 gives 1000 × 32 / 716, about 45. The max keeps the
    // size at least 1.
    carattere.setPixelSize(std::max(1, qRound(1000 * altezzaMm * 10 / maiuscola)));
    return carattere;
}

void Scrivi(QPainter &pittore, const QRectF &posto, int allineamento, const QString &testo, double altezzaMm,
            bool grassetto = false)
{
    pittore.save();
    pittore.scale(0.1, 0.1);
    pittore.setFont(CarattereDecimi(altezzaMm, grassetto));
    // Multiplying the box by 10 undoes the 0.1 scale, so the text lands at the same millimetre
    // place.
    pittore.drawText(QRectF(posto.topLeft() * 10, posto.size() * 10), allineamento, testo);
    pittore.restore();
}

// Writing lines across a band: top, a dashed middle, the baseline.
void LineeScrittura(QPainter &pittore, const QRectF &fascia)
{
    pittore.setPen(QPen(Righe, 0.3));
    // The outer lines sit 2 mm inside the band's top and bottom, the dashed one at its middle.
    pittore.drawLine(QLineF(fascia.left(), fascia.top() + 2, fascia.right(), fascia.top() + 2));
    pittore.drawLine(QLineF(fascia.left(), fascia.bottom() - 2, fascia.right(), fascia.bottom() - 2));
    pittore.setPen(QPen(Righe, 0.3, Qt::DashLine));
    pittore.drawLine(QLineF(fascia.left(), fascia.center().y(), fascia.right(), fascia.center().y()));
}

// A text standing on a band's baseline, its capitals filling the band between its outer lines.
QPainterPath Scritta(const QString &testo, const QRectF &fascia)
{
    QPainterPath percorso;
    // The baseline sits on the bottom writing line and starts 1 mm in. Capitals as tall as the
    // band minus 4 mm reach the top line: a 12 mm band gives 8 mm capitals.
    percorso.addText(QPointF(fascia.left() + 1, fascia.bottom() - 2) * 10, CarattereDecimi(fascia.height() - 4), testo);
    return QTransform::fromScale(0.1, 0.1).map(percorso);
}

void Intestazione(QPainter &pittore, const Foglio &foglio, int pagina, double y0)
{
    pittore.setPen(Inchiostro);
    Scrivi(pittore, QRectF(0, y0, foglio.larghezza, 8), Qt::AlignLeft | Qt::AlignVCenter, foglio.titolo, 5, true);
    Scrivi(pittore, QRectF(0, y0 + 10, foglio.larghezza, 7), Qt::AlignLeft | Qt::AlignBottom,
           QStringLiteral("Nome: ________________________________     Data: ______________"), 3.2);
    Scrivi(pittore, QRectF(0, y0 + foglio.altezzaCopia - Foglio::AltoPiede - 1, foglio.larghezza, Foglio::AltoPiede),
           Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Pagina %1 di %2").arg(pagina + 1).arg(foglio.pagine.size()),
           2.5);
}
} // namespace

QFont CarattereFoglio()
{
    return CarattereWindows(QStringLiteral("Arial"), false, 12);
}

double MisuraFoglio(const QString &testo, double altezza)
{
    return QFontMetricsF(CarattereDecimi(altezza)).horizontalAdvance(testo) / 10 + 2;
}

void DipingiFoglio(QPainter &pittore, const Foglio &foglio, int pagina, QSizeF areaMm, const AspettoFoglio &aspetto,
                   const std::function<QImage(int riga, QSize pixel)> &immagine)
{
    // The device's size in its logical units: a picture for a zoomed screen is scaled by the painter.
    const double scala = pittore.device()->width() / pittore.device()->devicePixelRatioF() / areaMm.width();
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    pittore.scale(scala, scala);
    for (int copia = 0; copia < foglio.copie; ++copia) {
        // Copies are stacked at multiples of the copy height, each with its own header.
        const double y0 = copia * foglio.altezzaCopia;
        if (copia > 0) {
            pittore.setPen(QPen(Righe, 0.3, Qt::DashDotLine));
            pittore.drawLine(QLineF(0, y0, foglio.larghezza, y0)); // where to cut
        }
        Intestazione(pittore, foglio, pagina, y0 + 1);
        // An out-of-range page gives an empty element list through value(), so only the headers
        // are drawn.
        for (const ElementoFoglio &e : foglio.pagine.value(pagina).elementi) {
            const QRectF r = e.rett.translated(0, y0);
            switch (e.tipo) {
            case ElementoFoglio::Immagine: {
                // A picture is requested only for an element without text; one with text gets the
                // "?" box without asking. The size is the box's size times the scale.
                const QImage figura = e.testo.isEmpty() ? immagine(e.riga, (r.size() * scala).toSize()) : QImage();
                if (figura.isNull()) {
                    pittore.setPen(QPen(Righe, 0.4, Qt::DashLine));
                    pittore.setBrush(Qt::NoBrush);
                    pittore.drawRect(r);
                    Scrivi(pittore, r, Qt::AlignCenter, QStringLiteral("?"), r.height() / 3);
                } else {
                    // The picture keeps its proportions and is centred in its box.
                    const QSizeF dentro = QSizeF(figura.size()).scaled(r.size(), Qt::KeepAspectRatio);
                    pittore.drawImage(QRectF(r.center() - QPointF(dentro.width(), dentro.height()) / 2, dentro), figura);
                }
                break;
            }
            case ElementoFoglio::Casella:
                pittore.setPen(QPen(Righe, 0.25, Qt::DashLine));
                pittore.drawLine(QLineF(r.left(), r.center().y(), r.right(), r.center().y()));
                pittore.setPen(QPen(Inchiostro, 0.4));
                pittore.setBrush(Qt::NoBrush);
                pittore.drawRect(r);
                if (!e.testo.isEmpty())
                    Scrivi(pittore, r, Qt::AlignCenter, e.testo, r.height() * 0.55);
                break;
            case ElementoFoglio::Tracciato:
                LineeScrittura(pittore, r);
                // A dotted outline of the letters, to be traced over.
                pittore.setPen(QPen(Traccia, 0.45, Qt::DotLine, Qt::RoundCap));
                pittore.setBrush(Qt::NoBrush);
                pittore.drawPath(Scritta(e.testo, r));
                break;
            case ElementoFoglio::Fascia:
                LineeScrittura(pittore, r);
                if (!e.testo.isEmpty())
                    pittore.fillPath(Scritta(e.testo, r), Inchiostro);
                break;
            case ElementoFoglio::Tessera: {
                // The card screen's own tile, in its design units, stretched over the box.
                pittore.save();
                pittore.translate(r.topLeft());
                // The tile's design units are stretched to the box, which may change its
                // proportions.
                pittore.scale(r.width() / LarghezzaTessera, r.height() / AltezzaTessera);
                const Colore sfondo = aspetto.sfondoTessere;
                DipingiTessera(pittore, QSize(LarghezzaTessera, AltezzaTessera), e.testo, !e.testo.isLower(),
                               CarattereTessere(), sfondo,
                               ColoreLettera(aspetto.carattere, sfondo, quint32(e.riga * 31 + qRound(r.x()))),
                               VariaColore(sfondo, 60), VariaColore(sfondo, -60));
                pittore.setPen(QPen(Inchiostro, 0.3));
                pittore.setBrush(Qt::NoBrush);
                pittore.drawPolygon(ContornoTessera());
                pittore.restore();
                break;
            }
            }
        }
    }
    pittore.restore();
}

SchedaStampabile SchedaDaStampare(const TestataScheda &testata, const RigheScheda &righe, const QString &cartellaBase)
{
    SchedaStampabile scheda;
    // The sheet's title is the card's first text.
    scheda.titolo = testata.Testi[0];
    scheda.aspetto = {testata.Colori.ColoreSfondo, testata.Colori.ColoreCarattere};
    for (qsizetype i = 0; i < righe.Parole.size(); ++i) {
        const QString testo = righe.Immagini.value(i);
        const QString immagine = testo.isEmpty() ? QString() : ImmagineLetta(testo, cartellaBase);
        // A picture counts only when its path names an existing file. Lines past the end of
        // Immagini read "" and have none. The empty entries keep immagini aligned with righe by
        // index.
        const bool trovata = !immagine.isEmpty() && QFileInfo(immagine).isFile();
        scheda.righe.append({righe.Parole[i].trimmed(), trovata});
        scheda.immagini.append(trovata ? immagine : QString());
    }
    return scheda;
}

std::function<void(QPainter &, QSizeF, int)> PagineFoglio(const Foglio &foglio, const SchedaStampabile &scheda)
{
    return [&foglio, &scheda](QPainter &pittore, QSizeF areaMm, int pagina) {
        DipingiFoglio(pittore, foglio, pagina, areaMm, scheda.aspetto, [&scheda](int riga, QSize pixel) {
            // Read from the source at the size it prints, where the format can scale as it reads.
            QImageReader lettore(scheda.immagini.value(riga));
            lettore.setAutoTransform(true);
            // Formats that can scale while decoding are read at the print size. Others are read
            // whole and scaled by drawImage. Auto-transform applies the file's orientation
            // metadata.
            if (lettore.supportsOption(QImageIOHandler::ScaledSize) && lettore.size().isValid())
                lettore.setScaledSize(lettore.size().scaled(pixel, Qt::KeepAspectRatio));
            return lettore.read();
        });
    };
}
