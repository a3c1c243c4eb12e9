#include "app/zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>

namespace {
constexpr QSize Progetto(1024, 768);

// The factor the user or the desktop session gave Qt on the command line's environment.
double FattoreDaAmbiente()
{
    bool ok = false;
    const double fattore = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && fattore > 0 ? fattore : 1.0;
}
} // namespace

double Zoom::Voluto(int impostazione, QSize pixelSchermo, double scalaDesktop)
{
    const double scelto = Valido(impostazione) != Automatico
                              ? impostazione / 100.0
                              : std::min(double(pixelSchermo.width()) / Progetto.width(),
                                         double(pixelSchermo.height()) / Progetto.height());
    return std::max({1.0, scalaDesktop, scelto});
}

void Zoom::Applica(int impostazione)
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const double desktop = schermo->devicePixelRatio();
    const QSize pixel = (QSizeF(schermo->geometry().size()) * desktop).toSize();
    // Reading the screen needs the application, and a factor in the environment is read only
    // while it starts (a second application just to read the screen would double the start-up
    // time), so the factor goes to Qt directly, multiplied into what the environment gave.
    const double voluto = Voluto(impostazione, pixel, desktop);
    if (voluto > desktop)
        QHighDpiScaling::setGlobalFactor(FattoreDaAmbiente() * voluto / desktop);
}
