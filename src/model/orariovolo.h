#pragma once

#include <QtGlobal>

// When each tile of a fly-in sets off and how long its way takes: one after another at the
// tiles' own pace while the whole fits in Massimo, else as a wave of tiles in flight together,
// so a card of many letters does not keep the child waiting.
class OrarioVolo {
public:
    // Milliseconds the whole fly-in may take, however many tiles, and what it is planned to
    // take: the frames that see the tiles home come a little after their time.
    static constexpr int Massimo = 2000;
    static constexpr int Previsto = Massimo - 100;
    // The longest a tile's way takes once tiles fly together.
    static constexpr int DurataInOnda = Previsto / 4;

    // voloMs: the time a tile's way takes at its own pace.
    OrarioVolo(qsizetype tessere, double voloMs);

    double Partenza(qsizetype i) const { return static_cast<double>(i) * intervallo; }
    double Durata() const { return durata; }
    // When the last tile is home.
    double Fine() const { return tessere > 0 ? Partenza(tessere - 1) + durata : 0; }
    // How far along its way tile i is at time t: 0 until it sets off, 1 once it is home.
    double Avanzamento(qsizetype i, double t) const;

private:
    qsizetype tessere;
    double durata;
    double intervallo;
};
