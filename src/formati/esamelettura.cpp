#include "formati/esamelettura.h"

#include <QImage>
#include <QImageReader>

#include "formati/immaginetroncata.h"

EsameLettura::EsameLettura(QImageReader &lettore, QByteArray formato)
    : file(lettore.device()), formato(std::move(formato)), dimensioneNota(lettore.size().isValid()),
      dimensione(lettore.scaledSize().isValid() ? lettore.scaledSize() : lettore.size()),
      massimoByte(qint64(lettore.allocationLimit()) * 1024 * 1024)
{
}

RifiutoImmagine EsameLettura::Rifiuto(const QImage &letta) const
{
    if (letta.isNull()) {
        if (formato.isEmpty())
            return RifiutoImmagine::FormatoSconosciuto;
        // Counted at four bytes a pixel, what nearly every picture takes once decoded.
        if (massimoByte > 0 && dimensione.isValid() && qint64(dimensione.width()) * dimensione.height() * 4 > massimoByte)
            return RifiutoImmagine::TroppoGrande;
        // The metafile reader knows a size only after parsing the whole file: a metafile of
        // known size that gives no picture was refused for the work its drawing asked for.
        if (formato == "wmf" && dimensioneNota)
            return RifiutoImmagine::TroppoComplessa;
    }
    if (file && ImmagineTroncata(*file, formato))
        return RifiutoImmagine::Troncata;
    return letta.isNull() ? RifiutoImmagine::Danneggiata : RifiutoImmagine::Nessuno;
}
