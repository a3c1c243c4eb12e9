#include "model/pitturatessera.h"

#include "aspetto/rett.h"
#include "formati/testo1252.h"
#include "model/formatessera.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QCache>
#include <QHash>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <memory>

namespace {
// A one-pixel segment, both ends included.
struct Bordo {
    int x1, y1, x2, y2;
};

// Along the top, the left side and the notch.
constexpr std::array<Bordo, 9> BordiLuce = {{
    {0, 0, 0, 40}, {0, 0, 35, 0}, {0, 15, 2, 15}, {3, 15, 3, 15}, {4, 16, 4, 16},
    {5, 17, 5, 22}, {4, 23, 4, 23}, {3, 24, 3, 24}, {0, 25, 2, 25},
}};

// Along the right side, the bottom and the tab.
constexpr std::array<Bordo, 8> BordiOmbra = {{
    {29, 0, 29, 14}, {29, 25, 29, 40}, {0, 39, 34, 39}, {29, 25, 32, 25},
    {33, 16, 33, 16}, {34, 17, 34, 22}, {33, 23, 33, 23}, {29, 24, 32, 24},
}};

template <std::size_t N>
void DipingiBordi(QPainter &pittore, const std::array<Bordo, N> &bordi, Colore colore)
{
    for (const Bordo &b : bordi)
        pittore.fillRect(QRect(QPoint(b.x1, b.y1), QPoint(b.x2, b.y2)), AQColor(colore));
}

// Qt keeps the pictures of letters up to this many screen pixels; larger ones it draws from
// their outlines, read anew from the font for every letter drawn.
constexpr double LatoGlifoInCache = 64;

// The outline of a text with its baseline's start at the origin, read from the font once.
const QPainterPath &Contorno(const QString &testo, const QFont &font)
{
    static QHash<QString, QPainterPath> contorni;
    const QString chiave = font.key() + u'\n' + testo;
    auto trovato = contorni.find(chiave);
    if (trovato == contorni.end()) {
        QPainterPath contorno;
        contorno.addText(0, 0, font, testo);
        trovato = contorni.insert(chiave, contorno);
    }
    return *trovato;
}

// A letter too large for Qt's glyph cache, in one colour, as a picture at the screen's resolution:
// its outline is read from the font and filled once for each place within a pixel, size and
// colour it is drawn at, and blitted afterwards. Filling it anew for each of a card's hundred
// tiles, three times a tile, was a third of opening a card on a 4K screen.
struct LetteraPronta {
    QImage immagine;
    QPoint origine; // of the picture, in screen pixels from the whole pixel the baseline starts in
};

const LetteraPronta &Pronta(const QString &testo, const QFont &font, double scala, QPointF frazione, Colore colore)
{
    static QCache<QString, LetteraPronta> pronte(16 << 20); // bytes
    const QString chiave = QStringLiteral("%1\n%2\n%3 %4 %5 %6")
                               .arg(font.key(), testo)
                               .arg(scala)
                               .arg(frazione.x())
                               .arg(frazione.y())
                               .arg(colore);
    if (const LetteraPronta *trovata = pronte.object(chiave))
        return *trovata;
    const QPainterPath contorno =
        (QTransform::fromScale(scala, scala) * QTransform::fromTranslate(frazione.x(), frazione.y())).map(Contorno(testo, font));
    const QRect area = contorno.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    auto pronta = std::make_unique<LetteraPronta>();
    pronta->immagine = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    pronta->immagine.fill(Qt::transparent);
    pronta->origine = area.topLeft();
    QPainter pittore(&pronta->immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.translate(-area.topLeft());
    pittore.fillPath(contorno, AQColor(colore));
    pittore.end();
    const auto costo = static_cast<int>(pronta->immagine.sizeInBytes());
    const LetteraPronta *inserita = pronta.get();
    pronte.insert(chiave, pronta.release(), costo);
    return *inserita;
}

// The edges along the outline, half a pixel in: light on the top, the left and the notch,
// dark on the right, the tab and the bottom.
void DipingiBordiLisci(QPainter &pittore, const QPolygon &contorno, Colore luce, Colore ombra)
{
    pittore.setRenderHint(QPainter::Antialiasing);
    QPainterPath dentro;
    dentro.addPolygon(QPolygonF(contorno));
    pittore.setClipPath(dentro);
    const auto lato = [&](int da, int a, Colore colore) {
        pittore.setPen(QPen(AQColor(colore), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        QPolygonF tratto;
        for (int i = da; i != a + 1; i = (i + 1) % contorno.size())
            tratto << contorno[i];
        pittore.drawPolyline(tratto);
    };
    // Points 9 to 15 and 0 to 1 run up the left side, round the notch and along the top;
    // points 1 to 9 down the right side, round the tab and along the bottom.
    lato(9, 1, luce);
    lato(1, 9, ombra);
}

// A smooth tile's body and its edges, each a picture at the screen's resolution, drawn once for
// every tile of one look: smoothing the outline of each of a card's hundred tiles anew cost a
// fifth of opening it on a 4K screen.
struct StratiLisci {
    QImage fondo, bordi;
};

const StratiLisci &Strati(double scala, Colore sfondo, Colore luce, Colore ombra)
{
    static QHash<QString, StratiLisci> strati;
    const QString chiave = QStringLiteral("%1 %2 %3 %4").arg(scala).arg(sfondo).arg(luce).arg(ombra);
    auto trovati = strati.find(chiave);
    if (trovati != strati.end())
        return *trovati;
    // Tiles blink in lighter colours: the looks of a few cards at most are kept.
    if (strati.size() > 64)
        strati.clear();
    const auto tela = [scala] {
        QImage immagine((QSizeF(LarghezzaTessera, AltezzaTessera) * scala).toSize(), QImage::Format_ARGB32_Premultiplied);
        immagine.setDevicePixelRatio(scala);
        immagine.fill(Qt::transparent);
        return immagine;
    };
    StratiLisci nuovi{tela(), tela()};
    const QPolygon contorno = ContornoTessera();
    QPainter pittore(&nuovi.fondo);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(AQColor(sfondo));
    pittore.drawPolygon(contorno);
    pittore.end();
    pittore.begin(&nuovi.bordi);
    DipingiBordiLisci(pittore, contorno, luce, ombra);
    pittore.end();
    return *strati.insert(chiave, std::move(nuovi));
}

void ScriviCentrato(QPainter &pittore, const Rett &rett, const QString &testo, Colore colore)
{
    const QFont &font = pittore.font();
    const double scala = pittore.deviceTransform().m22();
    if (QFontInfo(font).pixelSize() * scala <= LatoGlifoInCache) {
        pittore.setPen(AQColor(colore));
        pittore.drawText(rett.AQRect(), Qt::AlignCenter | Qt::TextSingleLine, testo);
        return;
    }
    const QFontMetricsF misure(font);
    const QRectF posto = rett.AQRect();
    const QPointF base(posto.left() + (posto.width() - misure.horizontalAdvance(testo)) / 2,
                       posto.top() + (posto.height() - misure.height()) / 2 + misure.ascent());
    const QPointF suSchermo = pittore.deviceTransform().map(base);
    const QPoint intero(static_cast<int>(std::floor(suSchermo.x())), static_cast<int>(std::floor(suSchermo.y())));
    const LetteraPronta &pronta = Pronta(testo, font, scala, suSchermo - QPointF(intero), colore);
    // Pixel for pixel on whole screen pixels, so the picture is copied as it is, not resampled.
    // What the device adds to any transform (the screen's scale, and the place in its window of
    // a widget painted directly) is taken back, else the letter would land that far off.
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing, false);
    pittore.setTransform(QTransform());
    pittore.drawImage(pittore.deviceTransform().inverted().mapRect(QRectF(intero + pronta.origine, pronta.immagine.size())),
                      pronta.immagine);
    pittore.restore();
}
} // namespace

void DipingiTessera(QPainter &pittore, const QSize &dimensione, const QString &lettera, bool maiuscolo,
                    const QFont &font, Colore sfondo, Colore carattere, Colore luce, Colore ombra)
{
    const int w = dimensione.width();
    const int h = dimensione.height();
    // On a zoomed screen the outline and its edges are drawn smooth, at the screen's resolution.
    const double scala = pittore.deviceTransform().m11();
    const StratiLisci *lisci = scala > 1 ? &Strati(scala, sfondo, luce, ombra) : nullptr;
    if (lisci) {
        pittore.drawImage(QPointF(0, 0), lisci->fondo);
    } else {
        pittore.fillRect(QRect(QPoint(0, 0), dimensione), AQColor(sfondo));
    }

    const QString mostrata = maiuscolo ? Maiuscole1252(lettera) : Minuscole1252(lettera);
    pittore.setFont(font);
    pittore.setBackgroundMode(Qt::TransparentMode);
    ScriviCentrato(pittore, {0, 0, w, h}, mostrata, RGB(255, 255, 255));
    ScriviCentrato(pittore, {-2, -2, w - 2, h - 2}, mostrata, RGB(0, 0, 0));
    ScriviCentrato(pittore, {-1, -1, w - 1, h - 1}, mostrata, carattere);

    if (lisci)
        pittore.drawImage(QPointF(0, 0), lisci->bordi);
    else {
        DipingiBordi(pittore, BordiLuce, luce);
        DipingiBordi(pittore, BordiOmbra, ombra);
    }
}

QList<Colore> ColoriLeggibili(Colore sfondo)
{
    // Dark ones for light tiles, light ones for dark tiles; black or white always qualifies.
    static constexpr std::array<Colore, 16> Forti = {
        RGB(200, 0, 0),     RGB(0, 70, 200),    RGB(0, 115, 0),     RGB(130, 0, 170),
        RGB(150, 75, 0),    RGB(180, 0, 120),   RGB(0, 100, 110),   RGB(0, 0, 120),
        RGB(0, 0, 0),       RGB(255, 255, 255), RGB(255, 225, 0),   RGB(140, 255, 140),
        RGB(140, 230, 255), RGB(255, 175, 215), RGB(255, 165, 60),  RGB(210, 190, 255),
    };
    QList<Colore> leggibili;
    for (Colore colore : Forti)
        if (RapportoContrasto(colore, sfondo) >= ContrastoLeggibile)
            leggibili.append(colore);
    return leggibili;
}

Colore ColoreLettera(Colore coloreCarattere, Colore sfondoTessere, quint32 scelta)
{
    if (coloreCarattere != -1)
        return coloreCarattere;
    const QList<Colore> leggibili = ColoriLeggibili(sfondoTessere);
    return leggibili[scelta % leggibili.size()];
}
