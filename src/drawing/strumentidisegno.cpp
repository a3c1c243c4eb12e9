/*
 * Rasterises each drawing tool's effect onto a QImage. Dots and lines go through a QPainter with a
 * round pen, and rectangles and ellipses are built as painter paths. Eraser steps and airbrush
 * bursts are written pixel by pixel. Real mouse coordinates become whole pixels here, through
 * InPixel and Arrotonda. ColoreInPunto returns -1 outside the image and ImpostaPixel ignores such
 * positions, so the pixel tools need no bounds checks of their own. Each painting function opens
 * its own QPainter on the image.
 */
#include "drawing/strumentidisegno.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "aspetto/arrotonda.h"

namespace {

constexpr Colore Bianco = RGB(255, 255, 255);
// Modifier values as PassoGomma compares them: only the exact value counts, so Ctrl held with any
// other modifier falls through to the white box.
constexpr int SoloCtrl = 2;
constexpr int SoloAlt = 4;

// A round pen: an odd width is centred on the pixel's centre, an even one on its top-left corner,
// so a dot or line covers exactly `tratto` pixels across.
void PreparaPenna(QPainter &pittore, int tratto, Colore colore)
{
    pittore.setPen(QPen(AQColor(colore), tratto, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A width of 1 gets no half-pixel shift; only odd widths of 3 or more are moved.
    if (tratto > 1 && tratto % 2 == 1)
        pittore.translate(0.5, 0.5);
}

void ImpostaPixel(QImage &immagine, int x, int y, Colore colore)
{
    if (immagine.rect().contains(x, y))
        immagine.setPixel(x, y, AQColor(colore).rgb());
}

} // namespace

Colore ColoreInPunto(const QImage &immagine, QPoint punto)
{
    return immagine.rect().contains(punto) ? DaQColor(immagine.pixelColor(punto)) : -1;
}

void TracciaPunto(QImage &immagine, QPointF punto, int tratto, Colore colore)
{
    QPainter pittore(&immagine);
    PreparaPenna(pittore, tratto, colore);
    pittore.drawPoint(InPixel(punto));
}

void TracciaSegmento(QImage &immagine, QPointF da, QPointF a, int tratto, Colore colore)
{
    QPainter pittore(&immagine);
    PreparaPenna(pittore, tratto, colore);
    pittore.drawLine(InPixel(da), InPixel(a));
}

Rett RettangoloFigura(const QRectF &limiti, int tratto)
{
    // Example: left 10, width 20, stroke 3 gives meta 1 and dentro 1, so left 11 and right
    // Arrotonda(10 + 20 - 1 + 1) = 30. A stroke of 1 keeps 10 and 30.
    const int dentro = tratto > 1 ? 1 : 0;
    const int meta = tratto / 2;
    return {Arrotonda(limiti.left() + meta), Arrotonda(limiti.top() + meta),
            Arrotonda(limiti.left() + limiti.width() - meta + dentro),
            Arrotonda(limiti.top() + limiti.height() - meta + dentro)};
}

void TracciaFigura(QImage &immagine, Figura figura, const QRectF &limiti, int tratto, Colore bordo,
                   std::optional<Colore> riempimento)
{
    const Rett figuraRett = RettangoloFigura(limiti, tratto);
    const int meta = tratto / 2;
    // The stroke's outer edge, and the inside it leaves.
    const QRect esterno(figuraRett.left - meta, figuraRett.top - meta, figuraRett.right - figuraRett.left - 1 + tratto,
                        figuraRett.bottom - figuraRett.top - 1 + tratto);
    // Bounds that collapse to nothing draw nothing at all.
    if (esterno.isEmpty())
        return;
    // Continuing the example, interno starts at 13 with width 15. A stroke thick enough for the
    // shape leaves it empty, and the whole shape then takes the border colour.
    const QRect interno = esterno.adjusted(tratto, tratto, -tratto, -tratto);

    QPainterPath pieno, vuoto;
    if (figura == Figura::Rettangolo) {
        pieno.addRect(esterno);
        if (!interno.isEmpty())
            vuoto.addRect(interno);
    } else {
        pieno.addEllipse(esterno);
        if (!interno.isEmpty())
            vuoto.addEllipse(interno);
    }
    QPainter pittore(&immagine);
    if (!riempimento) {
        // Without a fill only the ring is painted, and the pixels inside keep whatever they had.
        pittore.fillPath(pieno.subtracted(vuoto), AQColor(bordo));
        return;
    }
    // The inside painted over the whole shape: a ring and a fill rasterised apart leave pinholes
    // between them that no bucket can reach.
    pittore.fillPath(pieno, AQColor(bordo));
    pittore.fillPath(vuoto, AQColor(*riempimento));
}

void PassoGomma(QImage &immagine, const QRectF &quadrato, int modificatori, Colore colore, Colore altroColore)
{
    const int sinistra = Arrotonda(quadrato.left());
    const int alto = Arrotonda(quadrato.top());
    // The Ctrl and Alt modes cover the square inclusively: left 10 and width 8 visit columns 10 to
    // 17, and only pixels exactly equal to colore change.
    if (modificatori == SoloCtrl || modificatori == SoloAlt) {
        const Colore sostituto = modificatori == SoloCtrl ? Bianco : altroColore;
        const int destra = Arrotonda(quadrato.left() + quadrato.width() - 1);
        const int basso = Arrotonda(quadrato.top() + quadrato.height() - 1);
        for (int i = sinistra; i <= destra; ++i)
            for (int j = alto; j <= basso; ++j)
                if (ColoreInPunto(immagine, QPoint(i, j)) == colore)
                    ImpostaPixel(immagine, i, j, sostituto);
        return;
    }
    // The plain eraser stops one pixel sooner: QRect from two points includes both, so left 10 and
    // width 8 give columns 10 to 16, seven pixels.
    const int destra = Arrotonda(quadrato.left() + quadrato.width() - 2);
    const int basso = Arrotonda(quadrato.top() + quadrato.height() - 2);
    QPainter pittore(&immagine);
    pittore.fillRect(QRect(QPoint(sinistra, alto), QPoint(destra, basso)), AQColor(Bianco));
}

void SpruzzoAerografo(QImage &immagine, QPoint centro, int tratto, Colore colore, std::optional<Colore> soloSu,
                      const SorgenteCasuale &casuale)
{
    // For r in [0, 1), floor(r * 10 * tratto) runs from 0 to 10 * tratto - 1, so the offset runs
    // from -5 * tratto to 5 * tratto - 1. For tratto 2 that is -10 to 9.
    const auto scarto = [&] { return int(std::floor(casuale() * 10 * tratto)) - 5 * tratto; };
    for (int k = 0; k < tratto * 10; ++k) {
        const int dx = scarto();
        const int dy = scarto();
        const QPoint punto = centro + QPoint(dx, dy);
        // Points outside the image read -1 and are never written, whatever soloSu holds.
        if (!soloSu || ColoreInPunto(immagine, punto) == *soloSu)
            ImpostaPixel(immagine, punto.x(), punto.y(), colore);
    }
}
