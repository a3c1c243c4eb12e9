/*
 * Paces animation steps against elapsed time. Passo waits only what remains of its step after the
 * time since the previous step. Cadenza spreads a whole duration over a known number of steps.
 * Both end in PassaEventi, where an action queued by a test replaces one event pass. With pacing
 * off, every wait is skipped but events still run.
 */
#include "piattaforma/ritmoanimazioni.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <utility>

#include "piattaforma/attendi.h"

namespace {
bool attivo = true;
QElapsedTimer dalPassoPrecedente;
// Longer than any step: a pause that long means a new animation has begun.
constexpr qint64 NuovaAnimazione = 100;

int passiAllAzione = 0;
std::function<void()> azioneAlPasso;
} // namespace

namespace RitmoAnimazioni {

void PassaEventi()
{
    if (azioneAlPasso && --passiAllAzione <= 0) {
        // The action is taken out before it runs, so an action that calls AlPasso again queues a
        // new one instead of having it cleared.
        const std::function<void()> azione = std::exchange(azioneAlPasso, nullptr);
        azione();
    }
    QCoreApplication::processEvents();
}

void Passo(int millisecondi)
{
    if (!attivo) {
        PassaEventi();
        return;
    }
    // Measured from the previous step, so the time spent moving and painting counts too.
    qint64 trascorsi = dalPassoPrecedente.isValid() ? dalPassoPrecedente.elapsed() : NuovaAnimazione;
    // With no previous step, or a gap of 100 ms or more, a new animation begins and its first step
    // waits the full time.
    if (trascorsi >= NuovaAnimazione)
        trascorsi = 0;
    Attendi(std::max<qint64>(0, millisecondi - trascorsi) / 1000.0);
    PassaEventi();
    dalPassoPrecedente.start();
}

Cadenza::Cadenza(qsizetype passi, int millisecondi)
    : passi(std::max<qsizetype>(1, passi))
    , millisecondi(millisecondi)
{
    orologio.start();
}

void Cadenza::Passo()
{
    ++fatti;
    if (attivo) {
        // For example, 10 steps over 250 ms: step 3 is due at 75 ms, and steps past the tenth stay
        // due at 250.
        const qint64 dovuto = millisecondi * std::min(fatti, passi) / passi;
        Attendi(std::max<qint64>(0, dovuto - orologio.elapsed()) / 1000.0);
    }
    PassaEventi();
}

void ImpostaAttivo(bool nuovo) { attivo = nuovo; }
bool Attivo() { return attivo; }

void AlPasso(int passo, std::function<void()> azione)
{
    passiAllAzione = passo;
    azioneAlPasso = std::move(azione);
}

} // namespace RitmoAnimazioni
