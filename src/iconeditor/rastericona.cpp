/*
 * Keeps the 32 x 32 icon as an array of Colore and applies whole-icon edits to it. Shapes drawn
 * with QPainter make a round trip: Immagine renders the pixels to an RGB32 image and
 * DisegnaImmagine paints onto that and reads every pixel back. The committed copy changes only
 * through ImpostaImpegnata, Impegna and Ricolora.
 */
#include "iconeditor/rastericona.h"

#include <QPainter>
#include <algorithm>

#include "aspetto/arrotonda.h"

RasterIcona::RasterIcona(Colore sfondo) : sfondo(sfondo)
{
    // Without a committed picture the icon starts in the background colour.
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
    // RGB32 carries no alpha, so every pixel read back is opaque.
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
        // Painting over the current pixels lets see-through parts of the image keep them; parts
        // outside the 32 x 32 canvas are clipped.
        pittore.drawImage(posizione, immagine);
    }
    for (int y = 0; y < LatoIcona; ++y) {
        const QRgb *riga = reinterpret_cast<const QRgb *>(tela.constScanLine(y));
        for (int x = 0; x < LatoIcona; ++x)
            pixel[y * LatoIcona + x] = DaQRgb(riga[x]);
    }
}

template <typename Sorgente> void RasterIcona::Trasforma(Sorgente sorgente)
{
    // Reading from a copy keeps each source pixel untouched by earlier writes in the same pass.
    const PixelIcona vecchi = pixel;
    for (int y = 0; y < LatoIcona; ++y)
        for (int x = 0; x < LatoIcona; ++x)
            pixel[Indice({x, y})] = vecchi[Indice(sorgente(x, y))];
}

void RasterIcona::Sposta(int dx1, int dy1, int dx2, int dy2)
{
    const PixelIcona vecchi = pixel;
    // Both offsets read the same copy; with (1, 0) and (-31, 0) every column moves right and
    // column 31 wraps to column 0.
    for (const QPoint spostamento : {QPoint(dx1, dy1), QPoint(dx2, dy2)})
        for (int y = 0; y < LatoIcona; ++y)
            for (int x = 0; x < LatoIcona; ++x)
                ImpostaPunto(QPoint(x, y) + spostamento, vecchi[Indice({x, y})]);
}

void RasterIcona::FlipOrizzontale()
{
    Trasforma([](int x, int y) { return QPoint(LatoIcona - 1 - x, y); });
}

void RasterIcona::FlipVerticale()
{
    Trasforma([](int x, int y) { return QPoint(x, LatoIcona - 1 - y); });
}

void RasterIcona::RuotaDestra()
{
    // new(x, y) = old(y, 31 - x): the bottom-left pixel reaches the top-left, a clockwise turn.
    Trasforma([](int x, int y) { return QPoint(y, LatoIcona - 1 - x); });
}

void RasterIcona::RuotaSinistra()
{
    // new(x, y) = old(31 - x... rather old(31 - y, x): the top-right pixel reaches the top-left,
    // an anticlockwise turn.
    Trasforma([](int x, int y) { return QPoint(LatoIcona - 1 - y, x); });
}

void RasterIcona::Inverti(Colore trasparente)
{
    for (Colore &colore : pixel)
        if (colore != trasparente)
            colore = RGB(255 - Rosso(colore), 255 - Verde(colore), 255 - Blu(colore));
}

void RasterIcona::Ricolora(Colore vecchio, Colore nuovo)
{
    std::replace(pixel.begin(), pixel.end(), vecchio, nuovo);
    if (impegnata)
        std::replace(impegnata->begin(), impegnata->end(), vecchio, nuovo);
    // The background follows too, so a later clear leaves the new colour.
    if (sfondo == vecchio)
        sfondo = nuovo;
}

QPoint CellaDi(QPointF punto, int passoX, int passoY)
{
    // Integer division truncates towards zero, so the half cell left of the view still maps to 0.
    return {Arrotonda(punto.x()) / passoX, Arrotonda(punto.y()) / passoY};
}
