/*
 * Registers the bundled Liberation Sans faces from resources, and maps a Windows font name to
 * itself when it is installed, otherwise to Liberation Sans.
 */
#include "app/caratteri.h"

#include <QFontDatabase>

void RegistraCaratteri()
{
    for (const char *file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QString FamigliaCarattere(const QString &nomeWindows)
{
    if (QFontDatabase::hasFamily(nomeWindows))
        return nomeWindows;
    return QStringLiteral("Liberation Sans");
}
