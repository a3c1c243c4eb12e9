/*
 * Finds resource files by name regardless of case and loads button icons sized to the screen.
 */
#include "app/risorse.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

QString PercorsoRisorsa(const QString &cartella, const QString &nomeFile)
{
    const QDir dir(cartella);
    for (const QString &file : dir.entryList(QDir::Files))
        if (file.compare(nomeFile, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    return {};
}

QIcon IconaRisorsa(const QString &percorso, double ingrandimento)
{
    // Ratio 1 and enlargement 1 keep the plain picture; a ratio of 1.25 or an enlargement of 2
    // picks the three-times one.
    const bool zoom = qGuiApp->devicePixelRatio() * ingrandimento > 1;
    // Naming the format spares probing every image plugin before the first frame.
    return QIcon(QPixmap(percorso + (zoom ? QStringLiteral("-3x.png") : QStringLiteral(".png")), "PNG"));
}
