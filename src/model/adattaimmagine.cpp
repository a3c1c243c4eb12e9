/*
 * Decides the rectangle a picture takes on a line of height h: icons keep their natural size,
 * other pictures are scaled to the fitting box.
 */
#include "model/adattaimmagine.h"

#include <algorithm>
#include <cmath>

#include "aspetto/arrotonda.h"
#include "formati/percorsi.h"
#include "formati/testo1252.h"

bool PercorsoIcona(const QString &percorso)
{
    return Minuscole1252(ParteDelPercorso(percorso, Estensione)) == u"ico";
}

std::optional<QRect> AdattaImmagine(QSize naturale, bool icona, int h)
{
    const double larghezza = naturale.width(), altezza = naturale.height();
    // For h 40 and an 80 x 36 picture, s = max(2, 1) = 2 gives 40 x 18 at (2, 11), since (36 - 18)
    // / 2 + 2 = 11.
    const double s = icona ? 1.0 : std::max(larghezza / h, altezza / (h - 4));
    // A zero-sized picture gives s = 0, and h of 4 an infinite or NaN ratio.
    if (!std::isfinite(s) || s <= 0)
        return std::nullopt;
    const int w = Arrotonda(larghezza / s);
    const int v = Arrotonda(altezza / s);
    const int sinistra = Arrotonda((h - w) / 2.0 + 2);
    const int alto = Arrotonda((h - 4 - v) / 2.0 + 2);
    return QRect(sinistra, alto, w, v);
}

QRect ImmagineNonAdattata(int h)
{
    return QRect(1, 1, h + 2, h - 2);
}
