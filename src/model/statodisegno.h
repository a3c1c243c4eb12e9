#pragma once

#include "aspetto/colori.h"

// The drawing tools shared by the drawing board and the icon editor.
namespace Strumento {
enum : int { Matita = 0, Linea = 1, Rettangolo = 2, Ellisse = 3, Secchiello = 4, Gomma = 5, Aerografo = 6, Contagocce = 8 };
}

// The drawing board's colours and stroke, reset whenever the palette opens.
struct StatoDisegno {
    Colore ColoreSinistro = RGB(255, 0, 0);
    Colore ColoreDestro = RGB(0, 0, 255);
    int Tratto = 3; // pixels, 1 to 10: a first stroke a child sees
};
