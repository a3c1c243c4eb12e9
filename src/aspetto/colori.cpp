/*
 * Colour arithmetic on 0x00BBGGRR values: shifting channels, building stepped gradients between
 * two colours, and measuring contrast from relative luminance.
 */
#include "aspetto/colori.h"

#include <algorithm>
#include <cmath>

#include "aspetto/arrotonda.h"

namespace {
int Canale(double valore) { return Arrotonda(std::clamp(valore, 0.0, 255.0)); }
} // namespace

Colore VariaColore(Colore colore, int quantita)
{
    // Widening to 64 bits keeps a huge quantita from overflowing before the clamp.
    const auto canale = [quantita](int valore) { return int(std::clamp<qint64>(qint64(valore) + quantita, 0, 255)); };
    return RGB(canale(Rosso(colore)), canale(Verde(colore)), canale(Blu(colore)));
}

QList<Colore> CalcolaSfumatura(Colore a, Colore b, int n, int inizio)
{
    // An n of 0 gives one entry, a; a negative n gives an empty list.
    if (n < 1)
        return QList<Colore>(std::max(n + 1, 0), a);
    const double passoR = double(Rosso(b) - Rosso(a)) / n;
    const double passoG = double(Verde(b) - Verde(a)) / n;
    const double passoB = double(Blu(b) - Blu(a)) / n;
    double r = Rosso(a), g = Verde(a), bl = Blu(a);
    QList<Colore> sfumatura(n + 1, 0);
    // Each entry is one step on from the previous one, so the list ends one step beyond b.
    for (int k = inizio; k <= n; ++k) {
        r += passoR;
        g += passoG;
        bl += passoB;
        if (k >= 0)
            sfumatura[k] = RGB(Canale(r), Canale(g), Canale(bl));
    }
    return sfumatura;
}

namespace {
double Luminanza(Colore c)
{
    const auto lineare = [](int canale) {
        const double v = canale / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(Rosso(c)) + 0.7152 * lineare(Verde(c)) + 0.0722 * lineare(Blu(c));
}
} // namespace

double RapportoContrasto(Colore a, Colore b)
{
    const double la = Luminanza(a), lb = Luminanza(b);
    // Black against white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
