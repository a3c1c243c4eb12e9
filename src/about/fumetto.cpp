#include "about/fumetto.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "aspetto/colori.h"

namespace {
constexpr Colore Contorno = RGB(40, 90, 205);
constexpr Colore Riempimento = RGB(212, 234, 255);
constexpr Colore ColoreTitolo = RGB(230, 70, 45);
constexpr Colore ColoreRighe = RGB(25, 55, 130);
constexpr qreal SpessoreContorno = 3;
constexpr qreal AltezzaCorpo = 140; // the body's bottom edge; the tail hangs below it
constexpr qreal Margine = 12;       // between the body's edge and the text
constexpr qreal Interlinea = 1.2;   // airy lines read more easily

// Comic Sans MS where installed, else the bundled Comic Neue, a free face in the same hand-lettered spirit.
QFont CarattereAmichevole(bool grassetto, int pixel)
{
    static bool registrato = false;
    if (!registrato) {
        registrato = true;
        if (!QFontDatabase::hasFamily(QStringLiteral("Comic Sans MS")))
            for (const char *file : {":/about/ComicNeue-Regular.otf", ":/about/ComicNeue-Bold.otf"})
                QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    QFont carattere;
    carattere.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    carattere.setBold(grassetto);
    carattere.setPixelSize(pixel);
    return carattere;
}

// The largest size up to the preferred one at which every line fits the width, never below 8 pixels.
QFont CarattereAdatto(const QStringList &righe, bool grassetto, int preferito, qreal larghezza)
{
    for (int pixel = preferito;; --pixel) {
        const QFont carattere = CarattereAmichevole(grassetto, pixel);
        const QFontMetricsF metrica(carattere);
        if (pixel <= 8 || std::all_of(righe.begin(), righe.end(), [&](const QString &riga) {
                return metrica.horizontalAdvance(riga) <= larghezza;
            }))
            return carattere;
    }
}
} // namespace

Fumetto::Fumetto(const QString &titolo, const QStringList &righe, QWidget *genitore)
    : QWidget(genitore)
    , titolo(titolo)
    , righe(righe)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Fumetto::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);

    // A rounded body over the whole width and a tail sweeping from its bottom down to the lower
    // left corner; the two outlines are merged so the tail flows out of the body.
    const qreal mezzo = SpessoreContorno / 2;
    const QRectF corpo(QPointF(mezzo, mezzo), QPointF(width() - mezzo, AltezzaCorpo));
    QPainterPath forma;
    forma.addRoundedRect(corpo, 34, 34);
    QPainterPath coda;
    coda.moveTo(44, AltezzaCorpo - 10);
    coda.quadTo(38, AltezzaCorpo + 20, mezzo + 2, height() - mezzo - 1);
    coda.quadTo(56, AltezzaCorpo + 24, 92, AltezzaCorpo - 10);
    coda.closeSubpath();
    forma = forma.united(coda);
    pittore.setPen(QPen(AQColor(Contorno), SpessoreContorno, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pittore.setBrush(AQColor(Riempimento));
    pittore.drawPath(forma);

    const qreal larghezza = corpo.width() - 2 * Margine;
    const QFont carattereRighe = CarattereAdatto(righe, false, 16, larghezza);
    const QFont carattereTitolo = CarattereAdatto({titolo}, true, carattereRighe.pixelSize() * 2, larghezza);
    const QFontMetricsF metricaTitolo(carattereTitolo);
    const QFontMetricsF metricaRighe(carattereRighe);
    const qreal stacco = metricaRighe.height() / 2; // between the title and the lines under it
    const qreal altezzaTesto = metricaTitolo.height() + stacco + righe.size() * metricaRighe.lineSpacing() * Interlinea;

    qreal y = corpo.top() + (corpo.height() - altezzaTesto) / 2;
    pittore.setFont(carattereTitolo);
    pittore.setPen(AQColor(ColoreTitolo));
    pittore.drawText(QRectF(corpo.left(), y, corpo.width(), metricaTitolo.height()), Qt::AlignCenter, titolo);
    y += metricaTitolo.height() + stacco;
    pittore.setFont(carattereRighe);
    pittore.setPen(AQColor(ColoreRighe));
    for (const QString &riga : righe) {
        pittore.drawText(QRectF(corpo.left(), y, corpo.width(), metricaRighe.height()), Qt::AlignCenter, riga);
        y += metricaRighe.lineSpacing() * Interlinea;
    }
}
