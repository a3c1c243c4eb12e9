#pragma once

#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

#include "aspetto/colori.h"

// Paints a tile: its background, the letter with a black shadow up-left and a white rim
// down-right, and the light and dark edges of the outline. carattere is the letter colour
// already chosen (see ColoreLettera).
void DipingiTessera(QPainter &pittore, const QSize &dimensione, const QString &lettera, bool maiuscolo,
                    const QFont &font, Colore sfondo, Colore carattere, Colore luce, Colore ombra);

// The strong letter colours readable on a tile colour, never none.
QList<Colore> ColoriLeggibili(Colore sfondo);

// The card's letter colour; when the card asks for random colours (-1), one of those readable on
// the card's tile colour, picked by the tile's own random number so it is the same at every paint.
Colore ColoreLettera(Colore coloreCarattere, Colore sfondoTessere, quint32 scelta);
