#include "iconeditor/rastericona.h"

#include <QPainter>

RasterIcona::RasterIcona(Colore sfondo) : sfondo(sfondo)
{
    pixel.fill(sfondo);
}

void RasterIcona::ImpostaPunto(QPoint punto, Colore colore)
{
    if (Contiene(punto))
        pixel[Indice(punto)] = colore;
}

void RasterIcona::ImpostaImpegnata(const std::optional<PixelIcona> &immagine)
{
    impegnata = immagine;
    if (immagine)
        pixel = *immagine;
    else
        pixel.fill(sfondo);
}

QImage RasterIcona::Immagine() const
{
    QImage immagine(LatoIcona, LatoIcona, QImage::Format_RGB32);
    for (int y = 0; y < LatoIcona; ++y) {
        QRgb *riga = reinterpret_cast<QRgb *>(immagine.scanLine(y));
        for (int x = 0; x < LatoIcona; ++x)
            riga[x] = AQRgb(pixel[y * LatoIcona + x]);
    }
    return immagine;
}

void RasterIcona::DisegnaImmagine(const QImage &immagine, QPoint posizione)
{
    QImage tela = Immagine();
    {
        QPainter pittore(&tela);
        pittore.drawImage(posizione, immagine);
    }
    for (int y = 0; y < LatoIcona; ++y) {
        const QRgb *riga = reinterpret_cast<const QRgb *>(tela.constScanLine(y));
        for (int x = 0; x < LatoIcona; ++x)
            pixel[y * LatoIcona + x] = DaQRgb(riga[x]);
    }
}
