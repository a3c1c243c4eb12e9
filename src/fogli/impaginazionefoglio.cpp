#include "fogli/impaginazionefoglio.h"

#include <algorithm>
#include <cmath>

#include "formati/testo1252.h"
#include "model/formatessera.h"

namespace {
constexpr double LatoImmagine = 24;
constexpr double LatoCasella = 12, LatoCasellaMinimo = 7;
constexpr double AltoFascia = 15, AltoLettere = 10, AltoLettereMinimo = 6;
// Tiles large enough to cut and handle: at least 25 mm high.
constexpr double AltoTessera = 26, LargoTessera = AltoTessera * LarghezzaTessera / AltezzaTessera;

// A block of one line: what it holds, laid out from its own top; it goes whole onto a page.
struct Blocco {
    double altezza = 0;
    QList<ElementoFoglio> elementi;
};

// The blocks of one line: the first with the picture, the others continuing the word.
QList<Blocco> Blocchi(const RigaFoglio &riga, int indice, const OpzioniFoglio &opzioni, double larghezza,
                      const MisuraTesto &misura)
{
    const QString parola = opzioni.minuscole ? Minuscole1252(riga.parola) : Maiuscole1252(riga.parola);
    const double x0 = LatoImmagine + Foglio::Spazio;
    const double disponibile = larghezza - x0;
    QList<Blocco> blocchi;
    const auto nuovo = [&](double altezza) -> Blocco & {
        blocchi.append(Blocco{altezza, {}});
        return blocchi.last();
    };

    if (opzioni.tipo == TipoFoglio::Ricalco) {
        // The largest letters that fit, down to a floor; beyond it the word goes on in more bands.
        double alto = AltoLettere;
        while (alto > AltoLettereMinimo && misura(parola, alto) > disponibile)
            alto -= 0.5;
        QStringList pezzi;
        QString pezzo;
        for (const QChar c : parola) {
            if (!pezzo.isEmpty() && misura(pezzo + c, alto) > disponibile) {
                pezzi.append(pezzo);
                pezzo.clear();
            }
            pezzo += c;
        }
        pezzi.append(pezzo);
        for (qsizetype i = 0; i < pezzi.size(); ++i) {
            Blocco &b = nuovo(2 * AltoFascia + 2);
            b.elementi.append({ElementoFoglio::Tracciato, QRectF(x0, 0, disponibile, AltoFascia), pezzi[i], indice});
            const QString data = opzioni.primaLettera && i == 0 ? parola.left(1) : QString();
            b.elementi.append({ElementoFoglio::Fascia, QRectF(x0, AltoFascia + 2, disponibile, AltoFascia), data, indice});
        }
    } else {
        const bool tessere = opzioni.tipo == TipoFoglio::Tessere;
        // Boxes shrink for a long word, down to a floor; tiles keep their size, a cut apart.
        double largo = tessere ? LargoTessera + 2 : LatoCasella;
        if (!tessere)
            largo = std::clamp(disponibile / std::max<qsizetype>(parola.size(), 1), LatoCasellaMinimo, LatoCasella);
        const double alto = tessere ? AltoTessera : largo;
        const int perRiga = std::max(1, int(std::floor((disponibile + 0.01) / largo)));
        for (qsizetype i = 0; i < parola.size(); ++i) {
            if (i % perRiga == 0)
                nuovo(alto + 2);
            if (parola[i] == u' ')
                continue; // a gap between the words of a line
            const QRectF posto(x0 + (i % perRiga) * largo, 0, largo, alto);
            if (tessere)
                blocchi.last().elementi.append(
                    {ElementoFoglio::Tessera, QRectF(posto.topLeft(), QSizeF(LargoTessera, alto)), parola.mid(i, 1), indice});
            else
                blocchi.last().elementi.append({ElementoFoglio::Casella, posto.adjusted(0.5, 0, -0.5, 0),
                                                opzioni.primaLettera && i == 0 ? parola.left(1) : QString(), indice});
        }
        if (blocchi.isEmpty())
            nuovo(alto);
    }
    // The picture beside the first block, which is at least as tall.
    const double latoImmagine = opzioni.tipo == TipoFoglio::Tessere ? AltoTessera : LatoImmagine;
    blocchi.first().elementi.prepend({ElementoFoglio::Immagine, QRectF(0, 0, latoImmagine, latoImmagine),
                                      riga.immagine ? QString() : QStringLiteral("?"), indice});
    blocchi.first().altezza = std::max(blocchi.first().altezza, latoImmagine);
    return blocchi;
}
} // namespace

Foglio ImpaginaFoglio(const QString &titolo, const QList<RigaFoglio> &righe, const OpzioniFoglio &opzioni,
                      QSizeF area, const MisuraTesto &misura)
{
    Foglio foglio;
    foglio.titolo = titolo;
    foglio.larghezza = area.width();
    foglio.copie = opzioni.copie == 2 ? 2 : 1;
    foglio.altezzaCopia = area.height() / foglio.copie;
    const double inizio = Foglio::AltoIntestazione, fine = foglio.altezzaCopia - Foglio::AltoPiede;

    foglio.pagine.append(PaginaFoglio());
    double y = inizio;
    for (qsizetype r = 0; r < righe.size(); ++r) {
        for (Blocco &blocco : Blocchi(righe[r], int(r), opzioni, area.width(), misura)) {
            if (y + blocco.altezza > fine && y > inizio) {
                foglio.pagine.append(PaginaFoglio());
                y = inizio;
            }
            for (ElementoFoglio &elemento : blocco.elementi) {
                elemento.rett.translate(0, y);
                foglio.pagine.last().elementi.append(elemento);
            }
            y += blocco.altezza;
        }
        y += Foglio::Spazio;
    }
    return foglio;
}
