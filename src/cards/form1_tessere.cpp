#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "app/piattaforma.h"
#include "app/ritmoanimazioni.h"
#include "app/statoprogramma.h"
#include "app/testo1252.h"
#include "cards/casetessere.h"
#include "cards/form1.h"
#include "cards/generatorecasuale.h"
#include "cards/lettere.h"

namespace {
// Tiles laid out without the fly-in let events run once a frame, and less often while a
// pass takes longer than a frame: every pass repaints the heaps of tiles at their homes, so a
// pass per tile would make long words take minutes, while this way the passes never take
// more time than the laying out.
constexpr qint64 Fotogramma = 16;
} // namespace

void Form1::SuonaEffetto(int indice, bool asincrono)
{
    if (stato.SuoniAttivi)
        piattaforma.SuonaEffetto(indice, asincrono);
}

bool Form1::Tessere(const QString &testo)
{
    GeneratoreCasuale &generatore = GeneratoreCasuale::Programma();
    generatore.SeminaDalloraio();
    const CaseTessere::Stile stile = CaseTessere::StileCasuale(generatore);
    const CaseTessere case_(screen()->geometry().width(), logicalDpiX() / 96.0);
    const int generazione = generazioneTessere;
    const QString invertito = InvertiTesto(testo);
    QElapsedTimer orologio;
    orologio.start();
    qint64 prossimaPassata = Fotogramma;

    for (qsizetype i = 0; i < invertito.size(); ++i) {
        const QChar carattere = invertito[i];
        if (i > 0)
            P1.push_back(NuovaTessera());
        QPointer<Tessera> tessera = P1.back();
        tessera->lettera = stato.Maiuscolo ? Maiuscola1252(carattere) : Minuscola1252(carattere);
        tessera->raise();
        tessera->show();
        if (!stato.AnimaTessere) {
            tessera->move(case_.Casa(carattere));
            if (orologio.elapsed() >= prossimaPassata || i + 1 == invertito.size()) {
                const qint64 inizio = orologio.elapsed();
                QCoreApplication::processEvents();
                const qint64 fine = orologio.elapsed();
                prossimaPassata = fine + std::max(Fotogramma, fine - inizio);
            }
        } else {
            const int ritmo = stile == CaseTessere::Caduta ? RitmoAnimazioni::Caduta : RitmoAnimazioni::Scivolata;
            for (const QPoint &punto : case_.Percorso(stile, carattere)) {
                tessera->move(punto);
                RitmoAnimazioni::Passo(ritmo);
                // A new card, an open or a mode switch may have cleared the tiles meanwhile.
                if (!tessera || generazione != generazioneTessere)
                    return false;
            }
        }
        if (!tessera || generazione != generazioneTessere)
            return false;
        tessera->move(CaseTessere::Riposo(tessera->pos()));
        SuonaEffetto(3, false);
        if (generazione != generazioneTessere)
            return false;
    }
    return true;
}
