#pragma once

#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

#include "app/colori.h"

class GeneratoreCasuale;

// Paints a tile: its background, the letter with a black shadow up-left and a white rim
// down-right, and the light and dark edges of the outline. carattere is the letter colour
// already chosen (see ColoreLettera).
void DipingiTessera(QPainter &pittore, const QSize &dimensione, const QString &lettera, bool maiuscolo,
                    const QFont &font, Colore sfondo, Colore carattere, Colore luce, Colore ombra);

// The card's letter colour, or a new random one when the card asks for random colours (-1).
Colore ColoreLettera(Colore coloreCarattere, GeneratoreCasuale &generatore);
