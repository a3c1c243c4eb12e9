/*
 * A sunken QFrame that shows the drawing state held by GestiDisegno and forwards mouse input to
 * it. Mouse positions are shifted by the top-left of contentsRect, so coordinates exclude the
 * frame border. Ridisegna zones arrive in those same coordinates and are shifted back before
 * update. Buttons and modifiers are handed on as plain ints. The widget starts disabled and
 * hidden.
 */
#include "drawing/superficiedisegno.h"

#include <QMouseEvent>
#include <QPainter>

#include "aspetto/iconestrumenti.h"
#include "piattaforma/modificatori.h"
#include "drawing/gestidisegno.h"

namespace {
// Buttons as the drawing code counts them: left 1, right 2, middle 4.
int ValorePulsanti(Qt::MouseButtons pulsanti)
{
    // Each button adds its own bit, so left and right held together give 3.
    return (pulsanti & Qt::LeftButton ? 1 : 0) + (pulsanti & Qt::RightButton ? 2 : 0)
           + (pulsanti & Qt::MiddleButton ? 4 : 0);
}

// A pen drawn inside the bounds: its stroke centred half a stroke in from the edge.
QRectF DentroIlBordo(const QRectF &limiti, int tratto)
{
    const double meta = tratto / 2.0;
    return limiti.adjusted(meta, meta, -meta, -meta);
}
} // namespace

SuperficieDisegno::SuperficieDisegno(GestiDisegno &gesti, QWidget *genitore)
    : QFrame(genitore)
    , gesti(gesti)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMouseTracking(true);
    // A null zone repaints the whole widget; any other zone is moved from image to widget
    // coordinates.
    connect(&gesti, &GestiDisegno::Ridisegna, this, [this](QRect zona) {
        if (zona.isNull())
            update();
        else
            update(zona.translated(contentsRect().topLeft()));
    });
    connect(&gesti, &GestiDisegno::PuntatoreCambiato, this, &SuperficieDisegno::AggiornaPuntatore);
    // The cursor is set once here, then again on each PuntatoreCambiato.
    AggiornaPuntatore();
    setEnabled(false);
    hide();
}

QSize SuperficieDisegno::Interno(QSize esterno) const
{
    // Example: with a frame width of 2, an outer size of 200 by 100 gives a client size of 196 by
    // 96.
    const int bordo = frameWidth();
    return esterno - QSize(2 * bordo, 2 * bordo);
}

void SuperficieDisegno::changeEvent(QEvent *evento)
{
    // A disabled page lets clicks through to the card area under it.
    if (evento->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QFrame::changeEvent(evento);
}

void SuperficieDisegno::AggiornaPuntatore() { setCursor(CursoreStrumento(gesti.Puntatore())); }

QPointF SuperficieDisegno::Punto(const QMouseEvent *evento)
{
    const QPointF punto = evento->position() - contentsRect().topLeft();
    // The rounded position is kept so the airbrush can spray where the pointer rests between move
    // events.
    puntatore = punto.toPoint();
    return punto;
}

void SuperficieDisegno::paintEvent(QPaintEvent *evento)
{
    QFrame::paintEvent(evento);
    QPainter pittore(this);
    // The clip keeps the image and the rubber bands off the frame border. The translation puts the
    // image's origin at the contents' corner, matching Punto.
    pittore.setClipRect(contentsRect());
    pittore.translate(contentsRect().topLeft());
    pittore.drawImage(0, 0, gesti.Immagine());

    const SagomaDisegno &sagoma = gesti.Sagoma();
    if (sagoma.visibile) {
        // The preview uses square caps and miter joins, while TracciaFigura fills paths. The
        // rectangle is inset by half a stroke, so the pen stays inside the band.
        pittore.setPen(QPen(AQColor(sagoma.bordo), sagoma.tratto, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        pittore.setBrush(sagoma.riempimento ? QBrush(AQColor(*sagoma.riempimento)) : QBrush(Qt::NoBrush));
        const QRectF rett = DentroIlBordo(sagoma.rett, sagoma.tratto);
        if (sagoma.ovale)
            pittore.drawEllipse(rett);
        else
            pittore.drawRect(rett);
    }
    const ElasticoLinea &linea = gesti.Elastico();
    if (linea.visibile) {
        pittore.setPen(QPen(AQColor(linea.colore), linea.tratto, Qt::SolidLine, Qt::RoundCap));
        pittore.drawLine(linea.da, linea.a);
    }
}

void SuperficieDisegno::mousePressEvent(QMouseEvent *evento)
{
    const QPointF punto = Punto(evento);
    // Press and release pass button(), the single button that changed. Moves pass buttons(), every
    // button held.
    gesti.Premi(ValorePulsanti(evento->button()), ValoreModificatori(evento->modifiers()), punto);
}

void SuperficieDisegno::mouseMoveEvent(QMouseEvent *evento)
{
    const QPointF punto = Punto(evento);
    gesti.Muovi(ValorePulsanti(evento->buttons()), ValoreModificatori(evento->modifiers()), punto);
}

void SuperficieDisegno::mouseReleaseEvent(QMouseEvent *evento)
{
    const QPointF punto = Punto(evento);
    gesti.Rilascia(ValorePulsanti(evento->button()), ValoreModificatori(evento->modifiers()), punto);
}
