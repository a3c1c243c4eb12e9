/*
 * Draws the magnified icon and turns mouse input into logical coordinates for the editor.
 * Ridisegna rebuilds a cached enlarged image from the editor's raster and stamps the grid dots
 * into it, so it must run after each raster change; resizeEvent calls it with the last grid
 * settings. paintEvent only blits that image and adds the hover square and, while the editor
 * reports a press, the rubber band of its current tool. The editor is held by reference and must
 * outlive the view.
 */
#include "iconeditor/vistaicona.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "model/statodisegno.h"
#include "iconeditor/editoricona.h"

QList<QPoint> PuntiGriglia(QSize vista, int passoX, int passoY)
{
    QList<QPoint> punti;
    // A view under 200 pixels wide gets no dots at all.
    if (vista.width() < 200)
        return punti;
    // The logical size of the view, for example 32 * 8 = 256 with a step of 8.
    const double larghezza = LatoIcona * passoX, altezza = LatoIcona * passoY;
    // Dots lie every quarter of a vertical step, at least one logical unit apart: passoY 8 gives d
    // = 2.
    const int d = std::max(1, int(std::lround(passoY / 4.0)));
    const auto aggiungi = [&](int x, int y) {
        // Logical to screen: on a view 512 wide with logical width 256, x = 10 lands on pixel 20.
        const QPoint punto(int(std::lround(x * vista.width() / larghezza)), int(std::lround(y * vista.height() / altezza)));
        // The last border maps onto the view's width or height itself, one past the image, so
        // those dots are dropped.
        if (punto.x() < vista.width() && punto.y() < vista.height())
            punti.append(punto);
    };
    // Rows are spaced by the horizontal step, as the view was first laid out on square cells.
    for (int y = 0; y <= altezza; y += passoX)
        for (int x = 0; x <= larghezza; x += d)
            aggiungi(x, y);
    // The vertical lines, one per cell column.
    for (int x = 0; x <= larghezza; x += passoX)
        for (int y = 0; y <= altezza; y += d)
            aggiungi(x, y);
    return punti;
}

VistaIcona::VistaIcona(QWidget *genitore, const EditorIcona &editor) : QWidget(genitore), editor(editor)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VistaIcona::Ridisegna(bool griglia, Colore coloreGriglia)
{
    this->griglia = griglia;
    this->coloreGriglia = coloreGriglia;
    // With no size there is nothing to scale into; the settings are still kept so the next resize
    // uses them.
    if (size().isEmpty())
        return;
    // FastTransformation repeats each pixel without blending, which gives the square blocks.
    immagine = editor.Raster().Immagine().scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (griglia) {
        // The dot list is worked out again only when the view's size has changed since it was
        // cached.
        if (dimensionePunti != size()) {
            puntiGriglia = PuntiGriglia(size(), editor.PassoX(), editor.PassoY());
            dimensionePunti = size();
        }
        const QRgb punto = AQColor(coloreGriglia).rgb();
        // The row stride in QRgb units, since image lines may be longer than their visible pixels.
        const qsizetype passoRiga = immagine.bytesPerLine() / qsizetype(sizeof(QRgb));
        auto *pixel = reinterpret_cast<QRgb *>(immagine.bits());
        for (const QPoint &p : std::as_const(puntiGriglia))
            pixel[p.y() * passoRiga + p.x()] = punto;
    }
    update();
}

void VistaIcona::ImpostaQuadratino(std::optional<QRectF> riquadro, Colore colore)
{
    // An unchanged square costs no repaint.
    if (riquadro == quadratino && colore == coloreQuadratino)
        return;
    quadratino = riquadro;
    coloreQuadratino = colore;
    update();
}

void VistaIcona::ImpostaBanda(Colore colore, bool piena)
{
    // No update here; the new look shows at the next repaint.
    coloreBanda = colore;
    bandaPiena = piena;
}

QPointF VistaIcona::Logico(QPointF schermo) const
{
    // With width 512 and passoX 8, screen x 100 becomes 100 * 256 / 512 = 50; max keeps a
    // zero-width view from dividing by zero.
    return {schermo.x() * LatoIcona * editor.PassoX() / std::max(1, width()),
            schermo.y() * LatoIcona * editor.PassoY() / std::max(1, height())};
}

QRectF VistaIcona::Schermo(QRectF logico) const
{
    // The inverse of Logico's scale, applied to position and size alike.
    const double sx = double(width()) / (LatoIcona * editor.PassoX());
    const double sy = double(height()) / (LatoIcona * editor.PassoY());
    return {logico.x() * sx, logico.y() * sy, logico.width() * sx, logico.height() * sy};
}

void VistaIcona::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    pittore.drawImage(0, 0, immagine);
    if (quadratino)
        pittore.fillRect(Schermo(*quadratino), AQColor(coloreQuadratino));
    // The rubber band is drawn only while the editor reports a press.
    if (!editor.Premuto())
        return;
    const QColor colore = AQColor(coloreBanda);
    switch (editor.StrumentoGesto()) {
    case Strumento::Linea: {
        // Pen AND NOT screen, so the band shows over any colour of the icon.
        pittore.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
        pittore.setPen(QPen(colore, 2));
        // The two line ends ride in a QRectF so Schermo scales both; a rectangle built from two
        // points keeps them as given, so a line drawn up or left comes back intact.
        const QRectF estremi = Schermo(QRectF(editor.BandaLinea().p1(), editor.BandaLinea().p2()));
        pittore.drawLine(estremi.topLeft(), estremi.bottomRight());
        break;
    }
    case Strumento::Rettangolo:
    case Strumento::Ellisse: {
        // Square caps and mitred joins keep the rectangle's corners sharp.
        pittore.setPen(QPen(colore, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        pittore.setBrush(bandaPiena ? QBrush(colore) : Qt::NoBrush);
        const QRectF riquadro = Schermo(editor.BandaForma());
        if (editor.StrumentoGesto() == Strumento::Rettangolo)
            pittore.drawRect(riquadro);
        else
            pittore.drawEllipse(riquadro);
        break;
    }
    default:
        break;
    }
}

void VistaIcona::resizeEvent(QResizeEvent *)
{
    // A resize rebuilds the image at the new size with the grid settings of the last Ridisegna.
    Ridisegna(griglia, coloreGriglia);
}

void VistaIcona::mousePressEvent(QMouseEvent *evento)
{
    // Press and release report the single button that changed; a move reports every button held.
    emit Premuto(evento->button(), Logico(evento->position()), evento->modifiers());
}

void VistaIcona::mouseMoveEvent(QMouseEvent *evento)
{
    emit Mosso(evento->buttons(), Logico(evento->position()), evento->modifiers());
}

void VistaIcona::mouseReleaseEvent(QMouseEvent *evento)
{
    emit Rilasciato(evento->button(), Logico(evento->position()), evento->modifiers());
}
