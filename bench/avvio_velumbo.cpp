// Velumbo's start routine up to the main window's first painted frame, on an empty base
// folder whose settings mark a later run (so no open dialog waits for an answer).
#include <QFile>
#include <QTemporaryDir>

#include "cards/form1.h"
#include "cards/programma.h"
#include "primofotogramma.h"

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velumbo"));

    QTemporaryDir base;
    QFile ini(base.filePath(QStringLiteral("Velumbo.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[PATH]\r\nCount=1\r\n") < 0)
        return 1;
    ini.close();

    Programma programma(base.path());
    programma.Avvia({});
    PrimoFotogramma misura(&programma.Finestra());
    return QApplication::exec();
}
