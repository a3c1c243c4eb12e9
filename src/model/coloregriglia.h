#pragma once

#include "aspetto/colori.h"

struct StatoProgramma;

// The icon editor's grid colour: the complement of the given colour, so the grid shows on
// pixels of the transparent colour.
void CalcolaColoreGriglia(StatoProgramma &stato, Colore colore);
