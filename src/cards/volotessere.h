#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <functional>

#include "cards/tessera.h"

// The tiles of a card flying in to their places, paced on the animation clock and never
// longer than the fly-in's limit. The child need not wait: Completa puts every tile home at
// once, and a tile placed meanwhile by other means is left where it is.
class VoloTessere {
public:
    struct Volo {
        QPointer<Tessera> tessera;
        QList<QPoint> percorso; // ends at the tile's place
    };

    // ancoraValida: false once the card's tiles have been cleared; arrivo: a tile is home.
    VoloTessere(QWidget *finestra, QList<Volo> voli, double voloMs, std::function<bool()> ancoraValida,
                std::function<void()> arrivo);

    // False when the tiles were cleared before they were all home.
    bool Esegui();
    void Completa();

private:
    // The tile still lies free in the window, for this fly-in to move.
    bool InVolo(const Volo &volo) const;

    QWidget *finestra;
    QList<Volo> voli;
    double voloMs;
    std::function<bool()> ancoraValida;
    std::function<void()> arrivo;
    qsizetype arrivate = 0; // tiles [0, arrivate) are home
};
