#pragma once

#include <QSize>

#include "aspetto/colori.h"

class QPainter;
class QPalette;

// A line in small, as the settings dialog previews it: background, the gradient bands of the
// word area, the picture area and its edges.
void DipingiAnteprimaRiga(QPainter &pittore, QSize dimensione, Colore sfondoRighe, Colore sfondoImmagini,
                          const QPalette &tavolozza);
