/*
 * Makes the tiles for a text and flies them to their home positions. Tessere reuses tile 0 and
 * adds one tile for each further letter. It asks CaseTessere for each tile's home and path, then
 * runs a VoloTessere that stops if generazioneTessere changes, as it does when a card is unloaded.
 * CompletaVolo lets other code finish the flight in progress at once.
 */
#include <QScreen>
#include <algorithm>
#include <utility>

#include "piattaforma/piattaforma.h"
#include "piattaforma/ritmoanimazioni.h"
#include "formati/testo1252.h"
#include "cards/form1.h"
#include "cards/volotessere.h"
#include "model/casetessere.h"
#include "model/generatorecasuale.h"
#include "model/lettere.h"
#include "model/statoprogramma.h"

void Form1::SuonaEffetto(int indice, bool asincrono)
{
    // Sounds play only while SuoniAttivi is on.
    if (stato.SuoniAttivi)
        piattaforma.SuonaEffetto(indice, asincrono);
}

bool Form1::Tessere(const QString &testo)
{
    GeneratoreCasuale &generatore = GeneratoreCasuale::Programma();
    generatore.SeminaDalloraio();
    const CaseTessere::Stile stile = CaseTessere::StileCasuale(generatore);
    const CaseTessere case_(screen()->geometry().width(), logicalDpiX() / 96.0);
    // Tiles are made in the order of the reversed text, and each home is looked up by the capital
    // form of its letter.
    const QString invertito = InvertiTesto(testo);
    const QHash<QChar, QPoint> posti = case_.Posti(invertito);

    // Every tile is made before any flies, unseen, so the fly-in can be finished at once.
    QList<VoloTessere::Volo> voli;
    qsizetype passiMassimi = 0;
    for (qsizetype i = 0; i < invertito.size(); ++i) {
        const QChar carattere = invertito[i];
        if (i > 0)
            P1.push_back(NuovaTessera());
        Tessera *tessera = P1.back();
        tessera->lettera = stato.Maiuscolo ? Maiuscola1252(carattere) : Minuscola1252(carattere);
        tessera->casa = posti.value(Maiuscola1252(carattere));
        tessera->hide();
        // With animation off, each path is just the home point and the flight lasts 0.
        voli.append({tessera, stato.AnimaTessere ? case_.Percorso(stile, carattere, tessera->casa)
                                                 : QList<QPoint>{tessera->casa}});
        passiMassimi = std::max(passiMassimi, voli.last().percorso.size());
    }

    const int ritmo = stile == CaseTessere::Caduta ? RitmoAnimazioni::Caduta : RitmoAnimazioni::Scivolata;
    const int generazione = generazioneTessere;
    VoloTessere volo(
        this, voli, stato.AnimaTessere ? static_cast<double>(passiMassimi * ritmo) : 0,
        [this, generazione] { return generazione == generazioneTessere; }, [this] { SuonaEffetto(3, true); });
    // voloInCorso points at this local flight only while Esegui runs. The previous value is put
    // back afterwards, so nested flights unwind in order.
    VoloTessere *precedente = std::exchange(voloInCorso, &volo);
    const bool completo = volo.Esegui();
    voloInCorso = precedente;
    return completo;
}

void Form1::CompletaVolo()
{
    if (voloInCorso)
        voloInCorso->Completa();
}
