#include "cards/immaginariga.h"

#include <QApplication>
#include <QDrag>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "app/modificatori.h"
#include "app/percorsi.h"
#include "cards/riga.h"

ImmagineRiga::ImmagineRiga(QWidget *genitore)
    : QWidget(genitore)
{
    ImpostaTrascinabile(false);
}

bool ImmagineRiga::Carica(const QString &file)
{
    QImageReader lettore(file);
    lettore.setAutoTransform(true);
    immagine = lettore.read();
    update();
    return !immagine.isNull();
}

void ImmagineRiga::Svuota()
{
    immagine = QImage();
    percorso.clear();
    update();
}

void ImmagineRiga::ImpostaTrascinabile(bool attivo)
{
    trascinabile = attivo;
    setCursor(attivo ? Qt::SizeAllCursor : Qt::WhatsThisCursor);
}

void ImmagineRiga::ImpostaTinta(std::optional<QRect> area)
{
    tinta = area;
    update();
}

void ImmagineRiga::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    if (!immagine.isNull()) {
        pittore.setRenderHint(QPainter::SmoothPixmapTransform);
        pittore.drawImage(rect(), immagine);
    }
    if (tinta)
        DipingiTinta(pittore, *tinta);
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
