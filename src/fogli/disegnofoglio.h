#pragma once

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QStringList>
#include <functional>

#include "aspetto/colori.h"
#include "fogli/impaginazionefoglio.h"

class QPainter;

// How the tiles of a sheet look: the card's tile colour and letter colour (-1: random, readable).
struct AspettoFoglio {
    Colore sfondoTessere = 14804710;
    Colore carattere = -1;
};

// The letters of every sheet: a clear print face.
QFont CarattereFoglio();
// MisuraTesto for CarattereFoglio.
double MisuraFoglio(const QString &testo, double altezza);

// Paints page `pagina` (0 first) of a laid-out sheet on a painter whose device covers a printable
// area of `areaMm` millimetres. `immagine` gives line k's picture, read at the device's resolution
// for a box of the given size in device pixels; a null picture draws a box with "?".
void DipingiFoglio(QPainter &pittore, const Foglio &foglio, int pagina, QSizeF areaMm, const AspettoFoglio &aspetto,
                   const std::function<QImage(int riga, QSize pixel)> &immagine);

struct TestataScheda;
struct RigheScheda;

// What a sheet takes from a card: its title, its lines with the pictures found, and its colours.
struct SchedaStampabile {
    QString titolo;
    QList<RigaFoglio> righe;
    QStringList immagini; // each line's picture file, "" when none
    AspettoFoglio aspetto;
};

// The card's words trimmed and its pictures looked up from the base folder.
SchedaStampabile SchedaDaStampare(const TestataScheda &testata, const RigheScheda &righe, const QString &cartellaBase);

// The pages of a laid-out sheet, each line's picture read from its file at the size it prints.
std::function<void(QPainter &, QSizeF, int)> PagineFoglio(const Foglio &foglio, const SchedaStampabile &scheda);
