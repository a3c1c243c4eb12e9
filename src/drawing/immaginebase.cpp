#include "drawing/immaginebase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
// Qt's GIF and JPEG readers give what they decoded of a file cut short, without an error: such a
// file is known by its missing end, the GIF trailer or the JPEG end marker after the last scan.
bool Troncato(const QString &percorso, const QByteArray &formato)
{
    if (formato != "gif" && formato != "jpeg")
        return false;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray dati = file.readAll();
    if (formato == "gif")
        return !dati.endsWith(char(0x3B));
    const qsizetype scansione = dati.lastIndexOf(QByteArrayView("\xFF\xDA"));
    return scansione < 0 || dati.indexOf(QByteArrayView("\xFF\xD9"), scansione) < 0;
}
} // namespace

QStringList DisegniNellaCartella(const QString &cartella)
{
    static const QStringList maschere{QStringLiteral("*.gif"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpg"),
                                      QStringLiteral("*.wmf"), QStringLiteral("*.bmp"), QStringLiteral("*.ico"),
                                      QStringLiteral("*.cur"), QStringLiteral("*.png")};
    return QDir(cartella).entryList(maschere, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

LetturaBase LeggiImmagineBase(const QString &percorso)
{
    const QString troppoGrande = QStringLiteral("L'immagine è troppo grande.");
    // A FIFO or a device could hold the program or never stop giving bytes.
    if (!QFileInfo(percorso).isFile())
        return {{}, QStringLiteral("Il file non è un'immagine.")};
    QImageReader lettore(percorso);
    lettore.setAutoTransform(true);
    // The decoded picture may take more than 32 bits a pixel (a 16-bit PNG takes 64).
    constexpr qint64 MassimoByte = MassimoPixelBase * 4;
    const QSize dimensione = lettore.size();
    const QImage::Format formato = lettore.imageFormat();
    const qint64 bitPerPixel = formato == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(formato).bitsPerPixel();
    const qint64 pixel = qint64(dimensione.width()) * dimensione.height();
    if (dimensione.isValid() && (pixel > MassimoPixelBase || pixel * bitPerPixel / 8 > MassimoByte))
        return {{}, troppoGrande};
    // Readers that cannot tell the size first are held by the allocation limit instead.
    lettore.setAllocationLimit(int(MassimoByte / (1024 * 1024)));
    if (Troncato(percorso, lettore.format()))
        return {{}, QStringLiteral("Non riesco a leggere l'immagine: il file è incompleto.")};
    QImage immagine = lettore.read();
    if (immagine.isNull() || lettore.error() != QImageReader::UnknownError)
        return {{}, QStringLiteral("Non riesco a leggere l'immagine: %1").arg(lettore.errorString())};
    if (qint64(immagine.width()) * immagine.height() > MassimoPixelBase)
        return {{}, troppoGrande};
    return {std::move(immagine), {}};
}
