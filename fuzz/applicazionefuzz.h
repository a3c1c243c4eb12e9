#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

// What the fuzz targets share: a failed check stops the run as a finding, and the readers that
// need a GUI application (fonts, image plugins) get one that never opens a window. It lives
// until the process ends.

inline void Verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

// The input as a file of that name, in a folder kept for the whole run, for readers that take a path.
inline QString FileDellInput(const uint8_t *dati, size_t quanti, const QString &nome)
{
    static const QTemporaryDir cartella;
    const QString percorso = cartella.filePath(nome);
    QFile file(percorso);
    Verifica(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Verifica(file.write(reinterpret_cast<const char *>(dati), qint64(quanti)) == qint64(quanti));
    return percorso;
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
