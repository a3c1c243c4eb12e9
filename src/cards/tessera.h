#pragma once

#include <QPixmap>
#include <QString>
#include <tuple>
#include <QWidget>

#include "aspetto/colori.h"

class GeneratoreCasuale;

// What every tile shares: the card's colours and letter case, owned by the main window.
struct AspettoTessere {
    Colore carattere = -1; // -1: each tile its own random colour, readable on sfondo
    Colore sfondo = 0;
    Colore luce = 0;
    Colore ombra = 0;
    bool maiuscolo = true;
    GeneratoreCasuale *generatore = nullptr;
};

// A letter tile: a jigsaw-shaped child window of the main window while free, of a line once placed.
class Tessera : public QWidget {
    Q_OBJECT
public:
    Tessera(QWidget *genitore, const AspettoTessere &aspetto);

    QString lettera;
    // Its place in the tile row, where it rests while free.
    QPoint casa;
    Colore sfondo = 14804710;

signals:
    // Mouse events with the button value, the modifier value and the point in tile pixels;
    // the global point is where the pointer is on the screen.
    void Premuta(Tessera *tessera, int pulsante, int modificatori, QPointF punto);
    void Mossa(Tessera *tessera, int pulsanti, int modificatori, QPointF punto);
    void Rilasciata(Tessera *tessera, int pulsante, int modificatori, QPointF punto, QPoint globale);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    const AspettoTessere &aspetto;
    // Picks the tile's random letter colour, once.
    quint32 scelta;
    // The tile as last painted: partial repaints (a neighbour landing on it) reuse it.
    QPixmap resa;
    std::tuple<QString, bool, Colore, Colore, Colore, Colore> chiaveResa;
};
