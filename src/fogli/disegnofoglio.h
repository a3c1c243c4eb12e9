#pragma once

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <functional>

#include "app/colori.h"
#include "fogli/impaginazionefoglio.h"

class QPainter;

// How the tiles of a sheet look: the card's tile colour and letter colour (-1: random, readable).
struct AspettoFoglio {
    Colore sfondoTessere = 14804710;
    Colore carattere = -1;
};

// The letters of every sheet: a clear print face.
QFont CarattereFoglio();
// MisuraTesto for CarattereFoglio.
double MisuraFoglio(const QString &testo, double altezza);

// Paints page `pagina` (0 first) of a laid-out sheet on a painter whose device covers a printable
// area of `areaMm` millimetres. `immagine` gives line k's picture, read at the device's resolution
// for a box of the given size in device pixels; a null picture draws a box with "?".
void DipingiFoglio(QPainter &pittore, const Foglio &foglio, int pagina, QSizeF areaMm, const AspettoFoglio &aspetto,
                   const std::function<QImage(int riga, QSize pixel)> &immagine);
