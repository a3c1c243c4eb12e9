#pragma once

#include <QColor>
#include <QList>
#include <QtGlobal>

// Colours are 0x00BBGGRR everywhere outside painting: red in the low byte.
using Colore = qint32;

constexpr Colore RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int Rosso(Colore c) { return c & 0xFF; }
constexpr int Verde(Colore c) { return (c >> 8) & 0xFF; }
constexpr int Blu(Colore c) { return (c >> 16) & 0xFF; }

inline QColor AQColor(Colore c) { return QColor(Rosso(c), Verde(c), Blu(c)); }
inline Colore DaQColor(const QColor &c) { return RGB(c.red(), c.green(), c.blue()); }

// The contrast ratio of two colours as the web's accessibility guidelines define it, from 1
// (the same colour) to 21 (black on white).
double RapportoContrasto(Colore a, Colore b);
// From this ratio up a text is readable on its background.
constexpr double ContrastoLeggibile = 4.5;

// Each channel moved by the amount and clamped to 0..255.
Colore VariaColore(Colore colore, int quantita);

// n + 1 colours; entry k lies k - inizio + 1 steps from a, so entry n - 1 equals b.
QList<Colore> CalcolaSfumatura(Colore a, Colore b, int n, int inizio);
