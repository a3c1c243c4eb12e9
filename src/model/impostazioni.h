#pragma once

#include "formati/valoriini.h"

class WRini;
struct StatoProgramma;

// The settings read when the main window loads and written back when it unloads.
void LeggiImpostazioni(WRini &ini, StatoProgramma &stato);
void ScriviImpostazioni(WRini &ini, const StatoProgramma &stato);
// The zoom setting alone: it is needed before the main window exists.
int LeggiZoom(WRini &ini);
