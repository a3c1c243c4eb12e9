/*
 * Draws a grey ramp once into a cached image, which paintEvent only copies. Pressing or dragging a
 * single button picks the colour under the pointer and emits it with 1 for left or 2 for right.
 */
#include "drawing/scalagrigi.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "aspetto/bordi.h"
#include "aspetto/cursori.h"
#include "aspetto/immaginedispositivo.h"

namespace {
// The pointer is held this far inside the ramp's edges.
constexpr int Margine = 2;
} // namespace

ScalaGrigi::ScalaGrigi(QWidget *genitore)
    : QWidget(genitore)
{
    setCursor(CursoreRisorsa(QStringLiteral("point")));
}

void ScalaGrigi::Disegna()
{
    immagine = ImmagineDispositivo(*this, size(), QImage::Format_RGB32);
    QPainter pittore(&immagine);
    const int n = width();
    // One colour per column, so the ramp spans exactly the widget's width.
    const QList<Colore> colonne = CalcolaSfumatura(RGB(0, 0, 0), RGB(255, 255, 255), n, 0);
    for (int i = 0; i < n; ++i)
        pittore.fillRect(i, 0, 1, height(), AQColor(colonne[i]));
    DisegnaBordo(pittore, Rett{0, 0, width(), height()}, TipoBordo::Inciso, TuttiILati, palette());
    pittore.end();
    update();
}

void ScalaGrigi::paintEvent(QPaintEvent *) { QPainter(this).drawImage(0, 0, immagine); }

void ScalaGrigi::Prendi(const QMouseEvent *evento, Qt::MouseButtons pulsanti)
{
    // Only a lone left or right button picks; both together, or none, do nothing.
    if (pulsanti != Qt::LeftButton && pulsanti != Qt::RightButton)
        return;
    const QPoint punto = evento->position().toPoint();
    const QRect ammesso = rect().adjusted(Margine, Margine, -Margine, -Margine);
    // The pointer is pulled back inside the margin, keeping the pick away from the edge where the
    // frame is drawn.
    const QPoint dentro(std::clamp(punto.x(), ammesso.left(), ammesso.right()),
                        std::clamp(punto.y(), ammesso.top(), ammesso.bottom()));
    if (dentro != punto)
        QCursor::setPos(mapToGlobal(dentro));
    // Before Disegna has run the image is empty, so nothing is picked.
    if (immagine.rect().contains(dentro))
        emit ColorePreso(pulsanti == Qt::LeftButton ? 1 : 2, DaQColor(immagine.pixelColor(dentro)));
}

void ScalaGrigi::mousePressEvent(QMouseEvent *evento) { Prendi(evento, evento->buttons()); }
void ScalaGrigi::mouseMoveEvent(QMouseEvent *evento) { Prendi(evento, evento->buttons()); }
void ScalaGrigi::mouseReleaseEvent(QMouseEvent *) { emit Rilasciata(); }
