#pragma once

#include <QGuiApplication>
#include <cstdlib>

// What the fuzz targets share: a failed check stops the run as a finding, and the readers that
// need a GUI application (fonts, image plugins) get one that never opens a window. It lives
// until the process ends.

inline void Verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

inline void ApplicazioneSenzaSchermo(const char *nome)
{
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(nome), nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication *applicazione = new QGuiApplication(argc, argv);
        Q_UNUSED(applicazione);
    }
}
