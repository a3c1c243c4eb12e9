#pragma once

#include "aspetto/colori.h"

class Piattaforma;
class WRini;

// Flag for ScegliColore: the dialog opens with its custom-colour part shown.
constexpr int ColoriEspansi = 2;

// The colour dialog, with the 16 custom colours kept in section COLORS of the settings
// file: read before the dialog, written back only when the user confirms. Returns the
// chosen colour, or -1 when the user cancels. The store is left on section COLORS.
Colore ScegliColore(Piattaforma &piattaforma, WRini &ini, Colore iniziale, int flags);
