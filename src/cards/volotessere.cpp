#include "cards/volotessere.h"

#include <QElapsedTimer>
#include <cmath>
#include <utility>

#include "piattaforma/ritmoanimazioni.h"
#include "model/orariovolo.h"

namespace {
constexpr double SuoniDistanti = 80;
} // namespace

VoloTessere::VoloTessere(QWidget *finestra, QList<Volo> voli, double voloMs, std::function<bool()> ancoraValida,
                         std::function<void()> arrivo)
    : finestra(finestra)
    , voli(std::move(voli))
    , voloMs(voloMs)
    , ancoraValida(std::move(ancoraValida))
    , arrivo(std::move(arrivo))
{
}

bool VoloTessere::InVolo(const Volo &volo) const
{
    return volo.tessera && volo.tessera->parentWidget() == finestra;
}

bool VoloTessere::Esegui()
{
    const OrarioVolo orario(voli.size(), voloMs);
    QElapsedTimer orologio;
    orologio.start();
    // Without pacing, as in tests, every frame moves the clock by one frame's time.
    double t = 0;
    double ultimoSuono = -SuoniDistanti;
    while (arrivate < voli.size()) {
        bool arrivata = false;
        for (qsizetype i = arrivate; i < voli.size() && orario.Partenza(i) <= t; ++i) {
            const Volo &volo = voli[i];
            if (!InVolo(volo))
                continue;
            const double avanzamento = orario.Avanzamento(i, t);
            const auto passo = static_cast<qsizetype>(std::floor(avanzamento * static_cast<double>(volo.percorso.size() - 1)));
            volo.tessera->move(volo.percorso[passo]);
            if (volo.tessera->isHidden()) {
                volo.tessera->raise();
                volo.tessera->show();
            }
            if (avanzamento >= 1 && i == arrivate) {
                ++arrivate;
                arrivata = true;
            }
        }
        // Tiles set off and land in order, so the first still flying marks how far the fly-in is.
        while (arrivate < voli.size() && !InVolo(voli[arrivate]))
            ++arrivate;
        // One tap for a tile home, fewer when many land close together.
        if (arrivata && t - ultimoSuono >= SuoniDistanti) {
            ultimoSuono = t;
            arrivo();
        }
        if (arrivate == voli.size())
            break;
        RitmoAnimazioni::Passo(RitmoAnimazioni::Fotogramma);
        if (!ancoraValida())
            return false;
        t = RitmoAnimazioni::Attivo() ? static_cast<double>(orologio.elapsed()) : t + RitmoAnimazioni::Fotogramma;
    }
    // The tiles are seen at home before the caller goes on.
    RitmoAnimazioni::PassaEventi();
    return ancoraValida();
}

void VoloTessere::Completa()
{
    for (qsizetype i = arrivate; i < voli.size(); ++i) {
        const Volo &volo = voli[i];
        if (!InVolo(volo))
            continue;
        volo.tessera->move(volo.percorso.last());
        volo.tessera->raise();
        volo.tessera->show();
    }
    arrivate = voli.size();
}
