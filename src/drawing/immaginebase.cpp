#include "drawing/immaginebase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "formati/immaginetroncata.h"
#include "model/errorifile.h"

QStringList DisegniNellaCartella(const QString &cartella)
{
    static const QStringList maschere{QStringLiteral("*.gif"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpg"),
                                      QStringLiteral("*.wmf"), QStringLiteral("*.bmp"), QStringLiteral("*.ico"),
                                      QStringLiteral("*.cur"), QStringLiteral("*.png")};
    return QDir(cartella).entryList(maschere, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

LetturaBase LeggiImmagineBase(const QString &percorso, QSize posto)
{
    const QString troppoGrande = QStringLiteral("L'immagine è troppo grande.");
    // A FIFO or a device could hold the program or never stop giving bytes.
    if (!QFileInfo(percorso).isFile())
        return {{}, NonUnFile(percorso), RifiutoImmagine::NonUnFile};
    QImageReader lettore(percorso);
    lettore.setAutoTransform(true);
    // The decoded picture may take more than 32 bits a pixel (a 16-bit PNG takes 64).
    constexpr qint64 MassimoByte = MassimoPixelBase * 4;
    const QSize dimensione = lettore.size();
    const QImage::Format formato = lettore.imageFormat();
    const qint64 bitPerPixel = formato == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(formato).bitsPerPixel();
    const qint64 pixel = qint64(dimensione.width()) * dimensione.height();
    if (dimensione.isValid() && (pixel > MassimoPixelBase || pixel * bitPerPixel / 8 > MassimoByte))
        return {{}, troppoGrande, RifiutoImmagine::TroppoGrande};
    // Readers that cannot tell the size first are held by the allocation limit instead.
    lettore.setAllocationLimit(int(MassimoByte / (1024 * 1024)));
    // The reader forgets the format once it has read.
    const QByteArray tipo = lettore.format();
    if (QFile file(percorso); !file.open(QIODevice::ReadOnly) || ImmagineTroncata(file, tipo))
        return {{}, QStringLiteral("Non riesco a leggere l'immagine: il file è incompleto."), RifiutoImmagine::Troncata};
    // A metafile is drawn no larger than the place it is shown in.
    const bool metafile = tipo == "wmf";
    if (metafile && !posto.isEmpty() && (dimensione.width() > posto.width() || dimensione.height() > posto.height()))
        lettore.setScaledSize(dimensione.scaled(posto, Qt::KeepAspectRatio));
    QImage immagine = lettore.read();
    // A metafile that was read but could not be drawn asked for more work than it may.
    if (immagine.isNull() && metafile && dimensione.isValid())
        return {{}, QStringLiteral("Immagine troppo complessa."), RifiutoImmagine::TroppoComplessa};
    if (immagine.isNull() || lettore.error() != QImageReader::UnknownError)
        return {{}, QStringLiteral("Non riesco a leggere l'immagine: %1").arg(lettore.errorString()),
                tipo.isEmpty() ? RifiutoImmagine::FormatoSconosciuto : RifiutoImmagine::Danneggiata};
    if (qint64(immagine.width()) * immagine.height() > MassimoPixelBase)
        return {{}, troppoGrande, RifiutoImmagine::TroppoGrande};
    return {std::move(immagine), {}};
}
