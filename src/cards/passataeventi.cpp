/*
 * One clock, started at construction, times every pass, and the first pass is due one frame after
 * that.
 */
#include "cards/passataeventi.h"

#include <algorithm>

#include "piattaforma/ritmoanimazioni.h"

namespace {
constexpr qint64 Fotogramma = RitmoAnimazioni::Fotogramma;
} // namespace

PassataEventi::PassataEventi() : prossima(Fotogramma)
{
    orologio.start();
}

void PassataEventi::Passa(bool ultima)
{
    if (!ultima && orologio.elapsed() < prossima)
        return;
    const qint64 inizio = orologio.elapsed();
    RitmoAnimazioni::PassaEventi();
    const qint64 fine = orologio.elapsed();
    // The next pass waits a frame, or as long as this pass took when that is longer.
    prossima = fine + std::max(Fotogramma, fine - inizio);
}
