/*
 * Plugs the metafile parser into Qt's image reading. PuoLeggere and canRead look at the device's
 * first bytes with a peek, so nothing is consumed. Metafile reads and parses the whole device on
 * first need and caches the result in the mutable fields, so option(Size) and read share that
 * single read. read draws the cached metafile into a transparent ARGB32 image, at the scaled size
 * when one was set and otherwise at the natural size.
 */
#include "formati/gestorewmf.h"

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QVariant>

bool GestoreWmf::PuoLeggere(QIODevice *dispositivo)
{
    return dispositivo && dispositivo->isReadable() && MetafileWmf::Riconosce(dispositivo->peek(28));
}

bool GestoreWmf::canRead() const
{
    // Once read, the device holds no more of it.
    if (letto ? !metafile : !PuoLeggere(device()))
        return false;
    setFormat("wmf");
    return true;
}

const MetafileWmf *GestoreWmf::Metafile() const
{
    if (!letto) {
        // Set before reading, so a failed read is not retried: later calls find the optional empty
        // and return null.
        letto = true;
        QIODevice *dispositivo = device();
        if (!PuoLeggere(dispositivo))
            return nullptr;
        // In blocks, so a device that never ends costs no more than the limit.
        QByteArray dati;
        char blocco[64 * 1024];
        for (qint64 letti; (letti = dispositivo->read(blocco, sizeof blocco)) > 0;) {
            // With the 64 MB limit, a device that gives one byte more is refused as soon as the
            // block that crosses the limit arrives, and the data gathered so far is dropped.
            if (dati.size() + letti > MassimoByte)
                return nullptr;
            dati.append(blocco, letti);
        }
        metafile = MetafileWmf::Leggi(dati);
    }
    return metafile ? &*metafile : nullptr;
}

bool GestoreWmf::read(QImage *immagine)
{
    const MetafileWmf *wmf = Metafile();
    if (!wmf)
        return false;
    // No size set, or an empty one, means the natural size.
    const QSize dimensione = scalata.isEmpty() ? wmf->DimensioneNaturale() : scalata;
    QImage disegno;
    // Honours the reader's allocation limit.
    if (!QImageIOHandler::allocateImage(dimensione, QImage::Format_ARGB32, &disegno))
        return false;
    // Parts the metafile does not draw stay see-through.
    disegno.fill(Qt::transparent);
    QPainter pittore(&disegno);
    // A picture too costly to draw is no picture: the reader reports it unreadable.
    if (!wmf->Disegna(pittore, QRectF(QPointF(0, 0), dimensione)))
        return false;
    // The painter is ended before the image is moved out from under it.
    pittore.end();
    *immagine = std::move(disegno);
    return true;
}

QVariant GestoreWmf::option(ImageOption opzione) const
{
    switch (opzione) {
    case Size:
        if (const MetafileWmf *wmf = Metafile())
            return wmf->DimensioneNaturale();
        return {};
    case ScaledSize:
        return scalata;
    case ImageFormat:
        return QImage::Format_ARGB32;
    default:
        return {};
    }
}

void GestoreWmf::setOption(ImageOption opzione, const QVariant &valore)
{
    if (opzione == ScaledSize)
        scalata = valore.toSize();
}

bool GestoreWmf::supportsOption(ImageOption opzione) const
{
    return opzione == Size || opzione == ScaledSize || opzione == ImageFormat;
}
