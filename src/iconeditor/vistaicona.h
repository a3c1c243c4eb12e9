#pragma once

#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

#include "aspetto/colori.h"

class EditorIcona;

// Where the grid's dots land on a view of this size, in its screen pixels: dotted lines on every
// cell border, a dot every quarter cell. None on a view narrower than 200 pixels.
QList<QPoint> PuntiGriglia(QSize vista, int passoX, int passoY);

// The magnified view: the icon enlarged into square blocks, the grid over it, the hover square and
// the rubber bands. Mouse positions are passed on in the view's logical units, 32 x passo a side.
class VistaIcona : public QWidget {
    Q_OBJECT
public:
    VistaIcona(QWidget *genitore, const EditorIcona &editor);

    // Rebuilds the enlarged picture from the raster.
    void Ridisegna(bool griglia, Colore coloreGriglia);
    // The hover square, in logical units; nullopt hides it.
    void ImpostaQuadratino(std::optional<QRectF> riquadro, Colore colore);
    // How the gesture's rubber band is drawn while it lasts.
    void ImpostaBanda(Colore colore, bool piena);
    QPointF Logico(QPointF schermo) const;
    const QImage &Immagine() const { return immagine; }

signals:
    void Premuto(Qt::MouseButton pulsante, QPointF punto, Qt::KeyboardModifiers modificatori);
    void Mosso(Qt::MouseButtons pulsanti, QPointF punto, Qt::KeyboardModifiers modificatori);
    void Rilasciato(Qt::MouseButton pulsante, QPointF punto, Qt::KeyboardModifiers modificatori);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    QRectF Schermo(QRectF logico) const;

    const EditorIcona &editor;
    QImage immagine;
    // The grid's dots for the size they were worked out for.
    QList<QPoint> puntiGriglia;
    QSize dimensionePunti;
    bool griglia = true;
    Colore coloreGriglia = 0;
    std::optional<QRectF> quadratino;
    Colore coloreQuadratino = 0;
    Colore coloreBanda = 0;
    bool bandaPiena = false;
};
