#include <QPointer>
#include <QScreen>

#include "app/piattaforma.h"
#include "app/ritmoanimazioni.h"
#include "app/testo1252.h"
#include "cards/form1.h"
#include "cards/passataeventi.h"
#include "model/casetessere.h"
#include "model/generatorecasuale.h"
#include "model/lettere.h"
#include "model/statoprogramma.h"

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
    PassataEventi passata;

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
            // Events run once a frame rather than once a tile: 20 words of 255 letters took
            // 12 s that way.
            passata.Passa(i + 1 == invertito.size());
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
