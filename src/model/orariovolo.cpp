/*
 * Schedules a fly-in: each tile's start time and how far along its way it is.
 */
#include "model/orariovolo.h"

#include <algorithm>

OrarioVolo::OrarioVolo(qsizetype tessere, double voloMs)
    : tessere(tessere), durata(std::max(0.0, voloMs)), intervallo(durata)
{
    // With 100 tiles of 300 ms, 30000 > 1900: durata stays 300 (under 475), and tiles start (1900
    // - 300) / 99 ms apart, about 16 ms.
    if (static_cast<double>(tessere) * durata > Previsto) {
        durata = std::min(durata, static_cast<double>(DurataInOnda));
        intervallo = tessere > 1 ? (Previsto - durata) / static_cast<double>(tessere - 1) : 0;
    }
}

double OrarioVolo::Avanzamento(qsizetype i, double t) const
{
    const double trascorso = t - Partenza(i);
    if (trascorso >= durata)
        return 1;
    return std::max(0.0, trascorso / durata);
}
