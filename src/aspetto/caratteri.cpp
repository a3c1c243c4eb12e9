/*
 * Ensures a sans-serif face is available and builds fonts that fall back to the bundled Liberation
 * Sans when the named Windows face is absent.
 */
#include "aspetto/caratteri.h"

#include <QFontDatabase>

void RegistraCaratteri()
{
    // Either installed family is enough, so nothing is registered.
    if (QFontDatabase::hasFamily(QStringLiteral("Arial")) || QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        return;
    for (const char *file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QFont CarattereWindows(const QString &nomeWindows, bool grassetto, int punti)
{
    QFont carattere;
    carattere.setFamilies(QStringList() << nomeWindows << QStringLiteral("Liberation Sans"));
    carattere.setBold(grassetto);
    carattere.setPointSize(punti);
    return carattere;
}
