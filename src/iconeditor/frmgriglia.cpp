/*
 * Draws the blank paper grid for designing an icon and sends it to the first printer or, failing
 * that and with the user's consent, to a PDF. DisegnaGrigliaVuota is handed as the page-drawing
 * callback to both Piattaforma::StampaPagina and SalvaPaginaPdf, which supply the painter and the
 * page area in millimetres.
 */
#include "iconeditor/frmgriglia.h"

#include <QDir>
#include <QPainter>

#include "aspetto/caratteri.h"
#include "piattaforma/paginapdf.h"
#include "piattaforma/piattaforma.h"

namespace {
// One 96-dpi pixel is 25.4 / 96, about 0.2646 mm.
constexpr double MmPerPixel = 25.4 / 96;
constexpr QRgb ColoreLinee = qRgb(64, 64, 0);
} // namespace

void DisegnaGrigliaVuota(QPainter &pittore, QSizeF areaMm)
{
    // Device pixels per millimetre times millimetres per sheet pixel; for example 2480 device
    // pixels over 210 mm give about 3.12, so the 480-unit grid spans about 127 mm.
    const double scala = pittore.device()->width() / areaMm.width() * MmPerPixel;
    pittore.save();
    pittore.scale(scala, scala);
    // Width 0 is a cosmetic pen, one device pixel thick whatever the scale.
    pittore.setPen(QPen(QColor(ColoreLinee), 0));
    // From 40 to 520 in steps of 15 there are 33 lines each way, bounding 32 squares.
    for (int y = 40; y <= 520; y += 15)
        pittore.drawLine(40, y, 520, y);
    for (int x = 40; x <= 520; x += 15)
        pittore.drawLine(x, 40, x, 520);
    pittore.setPen(QPen(Qt::black, 0));
    // 12 points on a 96-dpi screen, in the sheet's own pixels: a size in points would be taken
    // at the device's resolution and then scaled a second time.
    QFont carattere = CarattereWindows(QStringLiteral("MS Sans Serif"), false, 12);
    // 12 points at 96 dpi are 16 pixels.
    carattere.setPixelSize(12 * 96 / 72);
    pittore.setFont(carattere);
    for (const auto &[testo, y] : {std::pair(QStringLiteral("Titolo"), 40), std::pair(QStringLiteral("Autore"), 112),
                                   std::pair(QStringLiteral("Data"), 185)}) {
        const QRect casella(555, y, 181, 60);
        // A stroked rectangle grows by the pen width, so shrinking it by one keeps the box outline
        // at 181 x 60.
        pittore.drawRect(casella.adjusted(0, 0, -1, -1));
        pittore.drawText(casella.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, testo);
    }
    pittore.restore();
}

void StampaGrigliaVuota(Piattaforma &piattaforma, const QString &cartellaPdf, const QString &nomePdf)
{
    const QString stampante = piattaforma.PrimaStampante();
    if (!stampante.isEmpty()) {
        piattaforma.StampaPagina(stampante, DisegnaGrigliaVuota);
        return;
    }
    // Only a yes goes on to the PDF; any other answer drops the sheet.
    if (piattaforma.Messaggio(QStringLiteral("Non c'è una stampante. Salvo la griglia come PDF?"), QString(),
                              Pulsanti::SiNo, Icona::Domanda)
        != Risposta::Si)
        return;
    QDir().mkpath(cartellaPdf);
    SalvaPaginaPdf(piattaforma, QDir(cartellaPdf), nomePdf, DisegnaGrigliaVuota, QStringLiteral("la griglia"));
}
