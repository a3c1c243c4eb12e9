#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The symbol-font glyphs the program draws (close, minimise, arrows), as vector shapes
// centred in their box, since that symbol font exists only on Windows.
enum class Glifo { Chiudi, Riduci, Su, Giu, Sinistra, Destra };

void DisegnaGlifo(QPainter &pittore, const QRect &riquadro, Glifo glifo, const QColor &colore);
