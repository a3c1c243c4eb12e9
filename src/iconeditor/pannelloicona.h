#pragma once

#include <QList>
#include <QWidget>

#include "aspetto/colori.h"

// The shading of the tool panel's side edges: entry i is the colour of the columns i pixels in
// from either edge, about 127 off the background at the edge and fading towards the middle.
QList<Colore> SfumaturaBordi(Colore sfondo, int larghezza);

// The tool panel: its background with both side edges shaded.
class PannelloIcona : public QWidget {
    Q_OBJECT
public:
    PannelloIcona(QWidget *genitore, Colore sfondo);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    Colore sfondo;
};
