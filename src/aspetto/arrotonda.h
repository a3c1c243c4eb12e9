#pragma once

#include <cmath>

// Every real-to-integer conversion of the program rounds halves to the even neighbour.
inline int Arrotonda(double valore) { return static_cast<int>(std::nearbyint(valore)); }
