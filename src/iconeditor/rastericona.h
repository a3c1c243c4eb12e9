#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <array>
#include <optional>

#include "aspetto/colori.h"

constexpr int LatoIcona = 32;

// The icon's pixels, row by row from the top-left corner.
using PixelIcona = std::array<Colore, LatoIcona * LatoIcona>;

// The icon being edited: its pixels, the colour a clear leaves and the committed picture, the
// last state recorded in the history. Without a committed picture the icon is blank (IconaVuota).
class RasterIcona {
public:
    explicit RasterIcona(Colore sfondo);

    static bool Contiene(QPoint punto) { return punto.x() >= 0 && punto.y() >= 0 && punto.x() < LatoIcona && punto.y() < LatoIcona; }

    Colore Punto(QPoint punto) const { return pixel[Indice(punto)]; }
    // Points outside the icon are dropped, so shapes clip at the borders.
    void ImpostaPunto(QPoint punto, Colore colore);
    const PixelIcona &Pixel() const { return pixel; }
    void ImpostaPixel(const PixelIcona &nuovi) { pixel = nuovi; }

    Colore Sfondo() const { return sfondo; }
    void ImpostaSfondo(Colore colore) { sfondo = colore; }

    bool IconaVuota() const { return !impegnata.has_value(); }
    const std::optional<PixelIcona> &Impegnata() const { return impegnata; }
    // Taking a picture, or none, repaints every pixel from it, or with the background colour.
    void ImpostaImpegnata(const std::optional<PixelIcona> &immagine);
    void Impegna() { impegnata = pixel; }

    // Draws the icon as it was at both offsets, clipped; a one-pixel offset and its wrap-around
    // 32 pixels back make a cyclic shift.
    void Sposta(int dx1, int dy1, int dx2, int dy2);
    void FlipOrizzontale();
    void FlipVerticale();
    void RuotaDestra();
    void RuotaSinistra();
    // Every pixel but the transparent ones takes its complement.
    void Inverti(Colore trasparente);
    // The pixels, the committed picture and the background colour of the old colour take the new one.
    void Ricolora(Colore vecchio, Colore nuovo);
    void Cancella() { pixel.fill(sfondo); }

    // The pixels as a 32 x 32 QImage::Format_RGB32 image.
    QImage Immagine() const;
    // Draws the image over the pixels with its top-left corner at `posizione`, clipped to the icon;
    // see-through parts of the image leave the pixels below.
    void DisegnaImmagine(const QImage &immagine, QPoint posizione = {});

private:
    static int Indice(QPoint punto) { return punto.y() * LatoIcona + punto.x(); }
    // new(X, Y) = old(sorgente(X, Y)) for every pixel.
    template <typename Sorgente> void Trasforma(Sorgente sorgente);

    PixelIcona pixel;
    Colore sfondo;
    std::optional<PixelIcona> impegnata;
};

inline QRgb AQRgb(Colore colore) { return qRgb(Rosso(colore), Verde(colore), Blu(colore)); }
inline Colore DaQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// Red, green and blue, in this order.
inline std::array<quint8, 3> ScomponiColore(Colore colore)
{
    return {quint8(Rosso(colore)), quint8(Verde(colore)), quint8(Blu(colore))};
}

// The cell under a point of the magnified view, whose units are passoX x passoY per cell.
QPoint CellaDi(QPointF punto, int passoX, int passoY);
