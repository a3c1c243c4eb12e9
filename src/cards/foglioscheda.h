#pragma once

#include <QList>

class Piattaforma;
class QWidget;
struct RigaDaSalvare;
struct StatoProgramma;

// What printing a worksheet needs of the card screen.
class SchedaPerFoglio {
public:
    virtual ~SchedaPerFoglio() = default;
    virtual QWidget *FinestraScheda() = 0;
    // The lines as shown, first to last: each picture's file and word.
    virtual QList<RigaDaSalvare> RigheMostrate() const = 0;
};

// "Stampa scheda...": the worksheet dialog for the card shown.
void StampaScheda(StatoProgramma &stato, Piattaforma &piattaforma, SchedaPerFoglio &scheda);
