#pragma once

#include "aspetto/rett.h"

class QPainter;
class QPalette;

// The 3-D edges the program draws by hand, pixel for pixel as the platform's edge routine
// draws them. Light is the palette's Light, shadow its Dark: the classic white-and-grey edge.
enum class TipoBordo {
    RialzatoInterno, // one ring: light on top and left, shadow on bottom and right
    Inciso,          // a sunken outer ring with a raised inner ring inside it
};

enum LatoBordo { LatoSinistro = 1, LatoAlto = 2, LatoDestro = 4, LatoBasso = 8, TuttiILati = 15 };

// lati is a sum of LatoBordo flags; the rectangle's right and bottom are exclusive.
void DisegnaBordo(QPainter &pittore, const Rett &rettangolo, TipoBordo tipo, int lati, const QPalette &tavolozza);
