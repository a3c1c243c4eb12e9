#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

#include "drawing/schedaperdisegno.h"

// The card screen as the drawing board sees it: a window with a card area, recording what the
// board asks of it.
class SchedaFinta : public SchedaPerDisegno {
public:
    explicit SchedaFinta(QSize finestra = {800, 600}, QRect area = {10, 40, 700, 500})
    {
        this->finestra.resize(finestra);
        this->area = new QWidget(&this->finestra);
        this->area->setGeometry(area);
    }
    QWidget *FinestraScheda() override { return &finestra; }
    QWidget *AreaDisegno() override { return area; }
    QString TitoloScheda() const override { return titolo; }
    void DisegnoNascosto() override { ++righeMostrate; }
    void TastoRilasciatoAltrove(int tasto, int modificatori) override { tasti.append({tasto, modificatori}); }
    // Runs through the range in order.
    int Shuffle(int inferiore, int superiore) override { return inferiore + prossimo++ % (superiore - inferiore + 1); }

    QWidget finestra;
    QWidget *area;
    QString titolo = QStringLiteral("Il bosco");
    int righeMostrate = 0;
    QList<QPair<int, int>> tasti;
    int prossimo = 0;
};
