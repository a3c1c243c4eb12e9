#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

class QPainter;
class QRectF;

// A Windows metafile, checked once when read and then drawn at any size. Only the drawing
// clip art and colouring pages use is played: pens, brushes and fonts, lines, shapes and text;
// every other record, bitmaps included, is passed over.
class MetafileWmf {
public:
    // The longest side a picture takes at its natural size.
    static constexpr int MassimoLato = 4096;
    // Beyond these a file is refused, so a hostile one costs little to read and to draw.
    static constexpr int MassimoRecord = 100000;
    static constexpr qsizetype MassimoPunti = 1 << 20;

    // Whether the bytes begin as a metafile does; the first 28 bytes are enough.
    static bool Riconosce(const QByteArray &inizio);
    // nullopt when the bytes are no well-formed metafile or give it no size.
    static std::optional<MetafileWmf> Leggi(const QByteArray &dati);

    // The picture's frame in logical units: the placeable header's box, else the window, else
    // the box of what the records draw.
    QRect Limiti() const { return limiti; }
    // Logical units per inch; 96 when the file does not say, a unit a pixel.
    int UnitaPerPollice() const { return unitaPerPollice; }
    // Pixels at 96 dots an inch, no side beyond MassimoLato nor below 1.
    QSize DimensioneNaturale() const;

    // The drawing work a picture may cost, in pixels of the rectangle it is drawn into: so many
    // times the rectangle's area, and no less than a floor for small rectangles. Each shape
    // costs its points, the pixels its box covers and the rows its edges cross; each letter
    // costs itself and the pixels of its box.
    static constexpr qint64 LavoroPerPixel = 256;
    static constexpr qint64 LavoroMinimo = qint64(1) << 24;

    // Plays the records with the frame fitted to the rectangle, in the painter's coordinates;
    // false, with the picture unfinished, when drawing it would cost more than the work allowed.
    bool Disegna(QPainter &pittore, const QRectF &destinazione) const;

private:
    struct Record {
        quint16 funzione;
        // Where its parameter words start in the file, and how many there are.
        qsizetype inizio;
        qsizetype parole;
    };

    QByteArray dati;
    QList<Record> records;
    QRect limiti;
    int unitaPerPollice = 96;
    int oggetti = 0;

    friend class EsecutoreWmf;
};
