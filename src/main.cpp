/*
 * Names the application, sets its version and a window icon from three bundled sizes, then starts
 * the program on the base folder with the command-line arguments.
 */
#include <QApplication>
#include <QIcon>

#include "cards/programma.h"
#include "model/cartelle.h"

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velumbo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velumbo"));
    // Wayland desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("it.velumbo.Velumbo"));
    QApplication::setApplicationVersion(QStringLiteral(VELUMBO_VERSIONE));
    QIcon icona;
    for (const char *file : {":/icon/velumbo-16.png", ":/icon/velumbo-32.png", ":/icon/velumbo.png"})
        icona.addFile(QString::fromLatin1(file));
    QApplication::setWindowIcon(icona);

    Programma programma(CartellaBase());
    // mid(1) drops the executable path; when Avvia reports false the process ends at once without
    // entering the event loop.
    if (!programma.Avvia(QApplication::arguments().mid(1)))
        return 0;
    return QApplication::exec();
}
