#pragma once

#include <QList>
#include <QSize>

class QScreen;

// The program-wide zoom. The card screen is laid out for 1024 x 768 and grows with the screen,
// keeping its proportions; everything is drawn by Qt's high-DPI scaling, so the program's own
// arithmetic stays in logical pixels.
namespace Zoom {
constexpr int Automatico = -1;
constexpr int Minimo = 100, Massimo = 300;

// The setting as read from the INI: a percentage in range, else automatic.
constexpr int Valido(int impostazione)
{
    return impostazione >= Minimo && impostazione <= Massimo ? impostazione : Automatico;
}

// The screen's size in device pixels, whatever zoom Qt applies to it already.
QSize PixelSchermo(const QScreen &schermo);

// The largest factor at which the whole design size still fits on the screen: the automatic zoom.
double Adatto(QSize pixelSchermo);

// What the settings offer on a screen of so many device pixels: automatic, then the usual
// percentages and the one in force, if set by hand, in order; only those the screen holds, since
// a larger one draws exactly as automatic does.
QList<int> Scelte(QSize pixelSchermo, int impostazione);

// The zoom, as a factor of the design size, for a screen of so many device pixels whose
// desktop already scales by scalaDesktop: automatic follows the screen, a percentage is fixed
// but never larger than the screen holds, and neither ever draws smaller than the desktop does.
double Voluto(int impostazione, QSize pixelSchermo, double scalaDesktop);

// Sets the zoom for the primary screen. Qt learns it as its global scale factor, which only
// windows made afterwards follow: call it before the first window. A zoom the environment set
// already (QT_SCALE_FACTOR) is kept.
void Applica(int impostazione);
} // namespace Zoom
