#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

#include "aspetto/arrotonda.h"
#include "aspetto/colori.h"
#include "aspetto/rett.h"

// What each drawing tool leaves on the surface's persistent image. Points and bounds are
// surface pixels as the mouse gives them; they become whole pixels only here.

// The persistent image's format: the fill and the pixel tools work on its 32-bit words.
constexpr QImage::Format FormatoDisegno = QImage::Format_RGB32;

// The pixel under a mouse position.
inline QPoint InPixel(QPointF punto) { return QPoint(Arrotonda(punto.x()), Arrotonda(punto.y())); }

// The colour at a pixel, -1 outside the image.
Colore ColoreInPunto(const QImage &immagine, QPoint punto);

// A round dot of the stroke's diameter: the pencil's press.
void TracciaPunto(QImage &immagine, QPointF punto, int tratto, Colore colore);

// A line with round ends, both ends drawn: the pencil's moves and the straight line.
void TracciaSegmento(QImage &immagine, QPointF da, QPointF a, int tratto, Colore colore);

// The rectangle handed to the drawing call for a rubber band of these bounds, right and bottom
// excluded: inset by half the stroke, so a stroke centred on its edge stays over the band.
Rett RettangoloFigura(const QRectF &limiti, int tratto);

enum class Figura { Rettangolo, Ellisse };

// A rectangle or ellipse for the rubber band `limiti`: the stroke is centred on the edge pixels of
// RettangoloFigura (half of an even stroke falls outward by one more pixel than inward); the
// inside is painted in `riempimento` when there is one.
void TracciaFigura(QImage &immagine, Figura figura, const QRectF &limiti, int tratto, Colore bordo,
                   std::optional<Colore> riempimento);

// One eraser step over the square `quadrato` (left, top, width, height). Ctrl alone turns the
// pixels of exactly `colore` white, Alt alone turns them `altroColore`; otherwise a white box
// from the top-left corner to one pixel short of the square's far edges.
void PassoGomma(QImage &immagine, const QRectF &quadrato, int modificatori, Colore colore, Colore altroColore);

// A source of uniform reals in [0, 1).
using SorgenteCasuale = std::function<double()>;

// One airbrush burst: tratto x 10 single pixels scattered over a square of side 10 x tratto
// around `centro`, each offset drawn as x then y. With `soloSu` a pixel is set only where it has
// that colour.
void SpruzzoAerografo(QImage &immagine, QPoint centro, int tratto, Colore colore, std::optional<Colore> soloSu,
                      const SorgenteCasuale &casuale);
