#include "drawing/impaginazionestampa.h"

#include <cmath>

#include "aspetto/arrotonda.h"
#include "formati/percorsi.h"
#include "formati/testo1252.h"

namespace {
// A drawing prints at its screen size taken at 96 pixels per inch, whatever the screen's own.
constexpr double MmPerPixel = 25.4 / 96;
// The ruled lines lie on text rows of 1/6 inch.
constexpr double MmPerRiga = 25.4 / 6;
// Room kept free of the drawing's height for the title and the ruled lines.
constexpr double SpazioTitoloERighe = 60;
} // namespace

std::optional<ImpaginazioneStampa> ImpaginaStampa(QSize pixel, const QString &percorso, QSizeF area)
{
    const int w = Arrotonda(pixel.width() * MmPerPixel);
    const int h = Arrotonda(pixel.height() * MmPerPixel);
    if (h > area.height() - SpazioTitoloERighe || w > area.width())
        return std::nullopt;
    ImpaginazioneStampa pagina;
    pagina.titolo = PrimaMaiuscola1252(ParteDelPercorso(percorso, NomeBase));
    pagina.larghezza = area.width();
    // Each difference is rounded before it is halved, so a half millimetre can remain.
    const double x1 = Arrotonda(area.width() - w) / 2.0;
    const double y1 = Arrotonda(area.height() - h) / 2.0;
    pagina.disegno = QRectF(QPointF(x1, y1), QPointF(std::floor(x1 + w), std::floor(y1 + h)));
    const double righeTesto = area.height() / MmPerRiga;
    for (const int k : {8, 6, 4, 2, 0})
        pagina.righe.append((righeTesto - 1 - k) * MmPerRiga);
    return pagina;
}

QString MessaggioFogliPiccoli(const QString &stampante)
{
    return QStringLiteral("I fogli della stampante ") + stampante + QStringLiteral(" sono più piccoli del disegno.\n")
        + QStringLiteral("Si consigliano fogli di formato A4");
}
