/*
 * Prints a coloured drawing or, when there is no printer, offers it as a PDF page or as a plain
 * picture. ImpaginaStampa lays the page out in millimetres. Pagina wraps DisegnaPaginaStampa into
 * the painting callback handed to the printer or to the PDF writer, which supply a painter and the
 * area's size in millimetres. The same layout and painting therefore serve paper and PDF alike.
 */
#include "drawing/stampadisegno.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "aspetto/caratteri.h"
#include "piattaforma/paginapdf.h"
#include "piattaforma/piattaforma.h"
#include "drawing/disegnicolorati.h"
#include "drawing/impaginazionestampa.h"

namespace {
// Thin enough to pass for a hairline, thick enough for every printer to show it.
constexpr double SpessoreTratto = 0.3; // mm

// The one painting of the page, for paper and for PDF alike.
void DisegnaPaginaStampa(QPainter &pittore, QSizeF areaMm, const ImpaginazioneStampa &pagina, const QImage &disegno)
{
    // Device pixels per millimetre: an area 200 mm wide on a device 4724 pixels wide gives 23.62.
    const double perMm = pittore.device()->width() / areaMm.width();
    const QTransform mm = QTransform::fromScale(perMm, perMm);
    // A PDF keeps the child's colours exactly instead of compressing them as a photograph.
    pittore.setRenderHint(QPainter::LosslessImageRendering);

    const QFont carattere = CarattereWindows(QStringLiteral("Arial"), true, ImpaginazioneStampa::PuntiTitolo);
    const QFontMetricsF misure(carattere, pittore.device());
    pittore.setFont(carattere);
    pittore.setPen(Qt::black);
    // The title's width is measured in device pixels, turned into millimetres for XTitolo, then
    // the result back into pixels.
    const double x = pagina.XTitolo(misure.horizontalAdvance(pagina.titolo) / perMm) * perMm;
    // Adding the ascent to the baseline puts the text's top at AltoTitolo millimetres.
    pittore.drawText(QPointF(x, ImpaginazioneStampa::AltoTitolo * perMm + misure.ascent()), pagina.titolo);

    const QRectF riquadro = mm.mapRect(pagina.disegno);
    pittore.drawImage(riquadro, disegno);
    // At least one device pixel wide, so a coarse device still draws the frame.
    pittore.setPen(QPen(Qt::black, std::max(1.0, SpessoreTratto * perMm)));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRect(riquadro);
    // Each ruled line spans the full printable width.
    for (const double y : pagina.righe)
        pittore.drawLine(mm.map(QLineF(0, y, pagina.larghezza, y)));
}

DisegnaPagina Pagina(const ImpaginazioneStampa &pagina, const QImage &disegno)
{
    // Captures by reference: the layout and image must outlive the callback, as they do within
    // each caller's own call.
    return [&pagina, &disegno](QPainter &pittore, QSizeF areaMm) { DisegnaPaginaStampa(pittore, areaMm, pagina, disegno); };
}

void OffriPdf(Piattaforma &piattaforma, const QImage &disegno, const QString &nome, QSize dimensioneBase,
              const QString &percorsoBase, const QStringList &cartelle)
{
    // The PDF layout uses AreaPdfMm; no layout means the drawing is larger than that page.
    const std::optional<ImpaginazioneStampa> pagina = ImpaginaStampa(dimensioneBase, percorsoBase, AreaPdfMm);
    const QString domanda = pagina ? QStringLiteral("Non c'è una stampante. Salvo il disegno come PDF?")
                                   : QStringLiteral("Non c'è una stampante e il disegno è più grande di un foglio A4. "
                                                    "Salvo il disegno come immagine?");
    if (piattaforma.Messaggio(domanda, QString(), Pulsanti::SiNo, Icona::Domanda) != Risposta::Si)
        return;
    // Too large for the page: the drawing is kept as a picture, as ConservaDisegno keeps coloured
    // drawings.
    if (!pagina) {
        const EsitoConservazione esito = ConservaDisegno(disegno, nome, cartelle);
        if (esito.errore.isEmpty())
            piattaforma.Messaggio(MessaggioSalvato(esito.percorso, QStringLiteral("il disegno")), Icona::Informazione);
        else
            piattaforma.Messaggio(esito.errore, Icona::Critico);
        return;
    }
    // Empty when no folder in the list can be written.
    const QString cartella = CartellaScrivibile(cartelle);
    if (cartella.isEmpty()) {
        piattaforma.Messaggio(QStringLiteral("Non trovo una cartella dove salvare il disegno:\n%1")
                                  .arg(QDir::toNativeSeparators(cartelle.join(u'\n'))),
                              Icona::Critico);
        return;
    }
    SalvaPaginaPdf(piattaforma, QDir(cartella), nome, Pagina(*pagina, disegno), QStringLiteral("il disegno"));
}
} // namespace

void StampaDisegno(Piattaforma &piattaforma, const QImage &disegno, const QString &nome, QSize dimensioneBase,
                   const QString &percorsoBase, const QStringList &cartelle)
{
    // An empty name means there is no printer.
    const QString stampante = piattaforma.PrimaStampante();
    if (stampante.isEmpty()) {
        OffriPdf(piattaforma, disegno, nome, dimensioneBase, percorsoBase, cartelle);
        return;
    }
    if (piattaforma.Messaggio(QStringLiteral("Stampo il disegno?"), QString(), Pulsanti::SiNo, Icona::Domanda) != Risposta::Si)
        return;
    // Laid out on that printer's own printable area, which may refuse a drawing that fits the PDF
    // page.
    const std::optional<ImpaginazioneStampa> pagina =
        ImpaginaStampa(dimensioneBase, percorsoBase, piattaforma.AreaStampabile(stampante));
    if (!pagina) {
        piattaforma.Messaggio(MessaggioFogliPiccoli(stampante), Icona::Critico);
        return;
    }
    // StampaPagina gives text only when printing failed.
    if (const std::optional<QString> errore = piattaforma.StampaPagina(stampante, Pagina(*pagina, disegno)))
        piattaforma.Messaggio(*errore, Icona::Critico);
}
