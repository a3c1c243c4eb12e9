#include "aspetto/zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <algorithm>
#include <array>
#include <iterator>

namespace {
constexpr QSize Progetto(1024, 768);
constexpr std::array Percentuali = {100, 125, 150, 175, 200, 250, 300};

// The factor the user or the desktop session gave Qt on the command line's environment.
double FattoreDaAmbiente()
{
    bool ok = false;
    const double fattore = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && fattore > 0 ? fattore : 1.0;
}
} // namespace

QSize Zoom::PixelSchermo(const QScreen &schermo)
{
    // From the platform's own size, since Qt's logical one is rounded to whole pixels at its zoom.
    const QPlatformScreen &piattaforma = *schermo.handle();
    return (QSizeF(piattaforma.geometry().size()) * piattaforma.devicePixelRatio()).toSize();
}

double Zoom::Adatto(QSize pixelSchermo)
{
    return std::min(double(pixelSchermo.width()) / Progetto.width(), double(pixelSchermo.height()) / Progetto.height());
}

QList<int> Zoom::Scelte(QSize pixelSchermo, int impostazione)
{
    QList<int> percentuali(Percentuali.begin(), Percentuali.end());
    if (Valido(impostazione) != Automatico && !percentuali.contains(impostazione))
        percentuali.insert(std::upper_bound(percentuali.begin(), percentuali.end(), impostazione), impostazione);
    const double adatto = Adatto(pixelSchermo);
    QList<int> scelte = {Automatico};
    // 100 % on any screen: the program never draws smaller than its design size.
    std::copy_if(percentuali.begin(), percentuali.end(), std::back_inserter(scelte),
                 [adatto](int percento) { return percento == Minimo || percento <= adatto * 100; });
    return scelte;
}

double Zoom::Voluto(int impostazione, QSize pixelSchermo, double scalaDesktop)
{
    const double adatto = Adatto(pixelSchermo);
    const double scelto = Valido(impostazione) != Automatico ? std::min(impostazione / 100.0, adatto) : adatto;
    return std::max({1.0, scalaDesktop, scelto});
}

void Zoom::Applica(int impostazione)
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const double desktop = schermo->devicePixelRatio();
    const QSize pixel = PixelSchermo(*schermo);
    // Reading the screen needs the application, and a factor in the environment is read only
    // while it starts (a second application just to read the screen would double the start-up
    // time), so the factor goes to Qt directly, multiplied into what the environment gave.
    const double voluto = Voluto(impostazione, pixel, desktop);
    if (voluto > desktop)
        QHighDpiScaling::setGlobalFactor(FattoreDaAmbiente() * voluto / desktop);
}
