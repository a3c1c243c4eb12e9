#include <QApplication>

#include "app/cartelle.h"
#include "cards/programma.h"

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velumbo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velumbo"));
    QApplication::setApplicationVersion(QStringLiteral(VELUMBO_VERSIONE));

    Programma programma(CartellaBase());
    programma.Avvia(QApplication::arguments().mid(1));
    return QApplication::exec();
}
