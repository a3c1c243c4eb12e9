#pragma once

#include <QDialog>

#include "fogli/disegnofoglio.h"
#include "fogli/impaginazionefoglio.h"

class Piattaforma;
class QButtonGroup;
class QCheckBox;
class QLabel;

// "Stampa scheda...": the kind of sheet and its options, a live view of the first page, and the
// print button.
class FrmFoglio : public QDialog {
    Q_OBJECT
public:
    // `minuscole`: the card screen shows small letters, so the sheet starts with them.
    FrmFoglio(QWidget *proprietario, Piattaforma &piattaforma, SchedaStampabile scheda, bool minuscole,
              QString cartella);

    OpzioniFoglio Opzioni() const;

private:
    void Aggiorna();
    void Stampa();

    Piattaforma &piattaforma;
    SchedaStampabile scheda;
    QString cartella;
    QButtonGroup *tipi;
    QCheckBox *minuscole, *primaLettera, *dueCopie;
    QLabel *anteprima, *pagine;
};
