#include "cards/immaginariga.h"

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "piattaforma/modificatori.h"
#include "formati/percorsi.h"
#include "formati/esamelettura.h"
#include "aspetto/scalaimmagine.h"
#include "cards/riga.h"
#include "model/formatoscheda.h"

namespace {
// A picture is kept at most this many times its line's height on either side: enough for
// any fitting and for a later higher line, while a 5700 x 5700 picture no longer costs 130 MB
// a line. A zoomed screen keeps twice the line's height in its own pixels, if that is more.
constexpr int VolteAltezzaRiga = 4;
constexpr double VolteAltezzaZoom = 2;

// Of an icon file's images, the one that fits a line's picture box of `lato` pixels: the smallest
// at least that large, else the largest. Only the first images are looked at, so a file listing
// thousands costs no more than a usual one.
int VoceIcona(QImageReader &lettore, int lato)
{
    constexpr int ImmaginiEsaminate = 64;
    int adatta = -1, maggiore = 0;
    qint64 areaAdatta = 0, areaMaggiore = -1;
    const int immagini = std::min(lettore.imageCount(), ImmaginiEsaminate);
    for (int i = 0; i < immagini; ++i) {
        if (!lettore.jumpToImage(i))
            continue;
        const QSize dimensione = lettore.size();
        const qint64 area = qint64(dimensione.width()) * dimensione.height();
        if (dimensione.width() >= lato && dimensione.height() >= lato && (adatta < 0 || area < areaAdatta)) {
            adatta = i;
            areaAdatta = area;
        }
        if (area > areaMaggiore) {
            maggiore = i;
            areaMaggiore = area;
        }
    }
    return adatta >= 0 ? adatta : maggiore;
}

// Whether the reader should scale while decoding a picture of that size in its file: readers
// that do never hold the whole picture, but Qt's PNG reader expands a picture of one byte a
// pixel or less to full-size colour first, so such a picture is better read whole, a quarter
// of that size, and reduced afterwards.
bool RiduceLeggendo(const QImageReader &lettore, QSize nelFile, int lato)
{
    return nelFile.isValid() && (nelFile.width() > lato || nelFile.height() > lato)
           && lettore.supportsOption(QImageIOHandler::ScaledSize)
           && QImage::toPixelFormat(lettore.imageFormat()).bitsPerPixel() > 8;
}

// The size no larger than lato on either side, in proportion, and never empty.
QSize Ridotta(QSize dimensione, int lato)
{
    return dimensione.scaled(lato, lato, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage Riduci(QImage immagine, int lato)
{
    if (immagine.width() <= lato && immagine.height() <= lato)
        return immagine;
    const QSize finale = Ridotta(immagine.size(), lato);
    // Smooth scaling works on a 32-bit copy: a nearest-pixel step down to twice the size
    // first keeps that copy small.
    if (immagine.width() > 2 * finale.width() || immagine.height() > 2 * finale.height())
        immagine = immagine.scaled(finale * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return ScalaImmagine(std::move(immagine), finale, Qt::SmoothTransformation);
}
} // namespace

ImmagineRiga::ImmagineRiga(QWidget *genitore)
    : QWidget(genitore)
{
    ImpostaTrascinabile(false);
}

bool ImmagineRiga::Carica(const QString &file)
{
    immagine = QImage();
    naturale = QSize();
    // Only a regular file is read: a FIFO would hold the program until some writer came,
    // and a device might never stop giving bytes.
    QFile dati(file);
    if (!QFileInfo(file).isFile()) {
        rifiuto = RifiutoImmagine::NonUnFile;
    } else if (!dati.open(QIODevice::ReadOnly)) {
        rifiuto = RifiutoImmagine::Illeggibile;
    } else {
        QImageReader lettore(&dati);
        lettore.setAutoTransform(true);
        const QByteArray formato = lettore.format();
        const int riga = std::max(parentWidget()->height(), AltezzaRigheMinima);
        if (formato == "ico" || formato == "cur")
            lettore.jumpToImage(VoceIcona(lettore, riga));
        const int lato = std::max(VolteAltezzaRiga * riga, int(std::ceil(VolteAltezzaZoom * riga * devicePixelRatioF())));
        const QSize nelFile = lettore.size();
        const bool girata = lettore.transformation() & QImageIOHandler::TransformationRotate90;
        if (RiduceLeggendo(lettore, nelFile, lato))
            lettore.setScaledSize(Ridotta(nelFile, lato));
        const EsameLettura esame(lettore, formato);
        QImage letta = lettore.read();
        rifiuto = esame.Rifiuto(letta);
        if (rifiuto == RifiutoImmagine::Nessuno) {
            naturale = !nelFile.isValid() ? letta.size() : girata ? nelFile.transposed() : nelFile;
            immagine = Riduci(std::move(letta), lato);
        }
    }
    update();
    return !immagine.isNull();
}

void ImmagineRiga::Svuota()
{
    immagine = QImage();
    naturale = QSize();
    percorso.clear();
    update();
}

void ImmagineRiga::ImpostaTrascinabile(bool attivo)
{
    trascinabile = attivo;
    setCursor(attivo ? Qt::SizeAllCursor : Qt::WhatsThisCursor);
}

void ImmagineRiga::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    if (!immagine.isNull()) {
        // A small icon enlarged a whole number of times keeps its pixels square and sharp.
        const QSize schermo = (QSizeF(size()) * devicePixelRatioF()).toSize();
        const bool intero = schermo.width() > immagine.width() && schermo.width() % immagine.width() == 0
                            && schermo.height() % immagine.height() == 0
                            && schermo.width() / immagine.width() == schermo.height() / immagine.height();
        pittore.setRenderHint(QPainter::SmoothPixmapTransform, !intero);
        pittore.drawImage(rect(), immagine);
    }
}

void ImmagineRiga::mousePressEvent(QMouseEvent *evento)
{
    if (trascinabile && evento->button() == Qt::LeftButton)
        inizioTrascinamento = evento->position().toPoint();
}

void ImmagineRiga::mouseMoveEvent(QMouseEvent *evento)
{
    if (!inizioTrascinamento
        || (evento->position().toPoint() - *inizioTrascinamento).manhattanLength() < QApplication::startDragDistance())
        return;
    inizioTrascinamento.reset();
    // Other programs receive the picture's file itself; a missing file offers nothing.
    if (!EsisteFile(percorso))
        return;
    auto *dati = new QMimeData;
    dati->setUrls({QUrl::fromLocalFile(percorso)});
    auto *trascinamento = new QDrag(this);
    trascinamento->setMimeData(dati);
    if (!immagine.isNull())
        trascinamento->setPixmap(QPixmap::fromImage(immagine.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    trascinamento->exec(Qt::CopyAction);
}

void ImmagineRiga::mouseReleaseEvent(QMouseEvent *evento)
{
    // A drag that began here ends elsewhere; only a plain click counts.
    const bool eraTrascinamento = trascinabile && !inizioTrascinamento && evento->button() == Qt::LeftButton;
    inizioTrascinamento.reset();
    if (!eraTrascinamento)
        emit Rilasciato(static_cast<int>(evento->button()), ValoreModificatori(evento->modifiers()));
}
