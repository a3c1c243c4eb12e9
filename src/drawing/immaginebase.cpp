#include "drawing/immaginebase.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

QStringList DisegniNellaCartella(const QString &cartella)
{
    static const QStringList maschere{QStringLiteral("*.gif"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpg"),
                                      QStringLiteral("*.wmf"), QStringLiteral("*.bmp"), QStringLiteral("*.ico"),
                                      QStringLiteral("*.cur"), QStringLiteral("*.png")};
    return QDir(cartella).entryList(maschere, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

QImage LeggiImmagineBase(const QString &percorso)
{
    // A FIFO or a device could hold the program or never stop giving bytes.
    if (!QFileInfo(percorso).isFile())
        return {};
    QImageReader lettore(percorso);
    lettore.setAutoTransform(true);
    const QSize dimensione = lettore.size();
    if (dimensione.isValid() && qint64(dimensione.width()) * dimensione.height() > MassimoPixelBase)
        return {};
    // Readers that cannot tell the size first are held by the allocation limit instead.
    lettore.setAllocationLimit(int(MassimoPixelBase * 4 / (1024 * 1024)));
    QImage immagine = lettore.read();
    if (qint64(immagine.width()) * immagine.height() > MassimoPixelBase)
        return {};
    return immagine;
}
