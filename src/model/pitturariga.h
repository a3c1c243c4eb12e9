#pragma once

#include <QList>

#include "aspetto/colori.h"
#include "model/geometriascheda.h"

class QPainter;
class QPalette;

// The gradient bands at the top and bottom of every line's word area, 12 colours each,
// from a shade lighter (top) or darker (bottom) than the line towards the line's colour.
struct SfumatureRiga {
    QList<Colore> alta, bassa;
};

SfumatureRiga Sfumature(Colore sfondoRighe);

// A line's background, bands, picture area and edges, in line coordinates.
void DipingiRiga(QPainter &pittore, const GeometriaScheda &geometria, const QList<Colore> &sfumaturaAlta,
                 const QList<Colore> &sfumaturaBassa, Colore sfondoRighe, Colore sfondoImmagini,
                 const QPalette &tavolozza);
