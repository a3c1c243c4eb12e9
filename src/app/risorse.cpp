#include "app/risorse.h"

#include <QDir>

QString PercorsoRisorsa(const QString &cartella, const QString &nomeFile)
{
    const QDir dir(cartella);
    for (const QString &file : dir.entryList(QDir::Files))
        if (file.compare(nomeFile, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    return {};
}
