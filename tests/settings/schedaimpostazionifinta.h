#pragma once

#include <QList>
#include <QWidget>

#include "model/statoprogramma.h"
#include "settings/schedaperimpostazioni.h"

// The card screen as the settings dialog sees it: it records the card's header each time the
// dialog asks for the geometry and the layout to follow it.
class SchedaImpostazioniFinta : public SchedaPerImpostazioni {
public:
    explicit SchedaImpostazioniFinta(const StatoProgramma &stato) : stato(stato) { finestra.resize(800, 600); }

    QWidget *FinestraScheda() override { return &finestra; }
    void NewRect() override { rettangoli.append(stato.Testata); }
    void AggiornaLayout() override
    {
        impaginazioni.append(stato.Testata);
        minuscole.append(stato.Minuscole);
    }
    QStringList ParoleRighe() const override { return parole; }
    int LarghezzaRiga() const override { return larghezzaRiga; }
    int LarghezzaTessera() const override { return larghezzaTessera; }

    const StatoProgramma &stato;
    QWidget finestra;
    QStringList parole;
    int larghezzaRiga = 400;
    int larghezzaTessera = 35;
    // The header as it was at every call.
    QList<TestataScheda> rettangoli, impaginazioni;
    // The letter case in force at every layout.
    QList<bool> minuscole;
};
