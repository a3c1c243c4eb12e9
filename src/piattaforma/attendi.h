#pragma once

// Returns after the given time, letting window events run meanwhile.
void Attendi(double secondi);
