#include "aspetto/risorse.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

QString PercorsoRisorsa(const QString &cartella, const QString &nomeFile)
{
    const QDir dir(cartella);
    for (const QString &file : dir.entryList(QDir::Files))
        if (file.compare(nomeFile, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    return {};
}

QPixmap PixmapRisorsa(const QString &percorso)
{
    // Not asking every image plugin first spares loading them all (and the SVG library)
    // before the first frame.
    QImageReader lettore(percorso, "PNG");
    lettore.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lettore.read());
}

QIcon IconaRisorsa(const QString &percorso, double ingrandimento)
{
    const bool zoom = qGuiApp->devicePixelRatio() * ingrandimento > 1;
    return QIcon(PixmapRisorsa(percorso + (zoom ? QStringLiteral("-3x.png") : QStringLiteral(".png"))));
}
