#pragma once

#include <QSize>
#include <QString>

#include "aspetto/colori.h"

class QFont;
class QPainter;
class QPalette;

// The title box: the card's title, else the base name of its file, else "Nuova scheda".
QString TestoTitolo(const QString &titolo, const QString &percorsoScheda);

// The box is as wide as the title in its font plus a margin on either side, the title
// counting as no wider than 50 average characters of the font.
int LarghezzaTitolo(const QString &testo, const QFont &carattere);

// The title box's own colour, on which the title colour must read.
constexpr Colore SfondoTitolo = 0xEBF0F0;

// Background, the title on one line centred across the top, cut short with "…" when the box
// is too narrow for it, and a rounded outline (corner 12)
// in the button-shadow colour, the palette's Dark, over the box from (0, 0) to
// (width - 1, height), right and bottom exclusive.
void DipingiTitolo(QPainter &pittore, const QSize &dimensione, const QString &testo, const QFont &carattere,
                   Colore coloreTitolo, Colore sfondo, const QPalette &tavolozza);
