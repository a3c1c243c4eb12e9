#pragma once

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QTimer>

#include "model/filerecupero.h"

class Form1;
class LavagnaDisegno;
class Piattaforma;
class SchedaPerFoglio;
struct StatoProgramma;

// The card screen's side of the recovery file: while the card has unsaved changes, a copy of
// it is kept a few seconds after each change, so a crash or a killed process loses at most
// those seconds; at the next start the copy is offered back.
class RecuperoScheda : public QObject {
    Q_OBJECT
public:
    RecuperoScheda(Form1 &form, const SchedaPerFoglio &righe, const LavagnaDisegno &lavagna, StatoProgramma &stato,
                   Piattaforma &piattaforma);
    ~RecuperoScheda() override;

    // At start: offers the card a run left unsaved, and from then on keeps a copy of every
    // change. True when the card was opened, marked changed, with the title and the file the
    // user gave it.
    bool Offri();
    // The card was saved, discarded or closed cleanly: its copy goes.
    void Togli();
    // Writes the copy of a changed card now, or removes it when the card has no line left (the
    // save question would not ask about it).
    void ScriviOra();

    // How long after a change the copy is written; at most one write a second whatever it is.
    void ImpostaRitardo(int millisecondi) { ritardo = millisecondi; }

private:
    void Cambiata();

    Form1 &form;
    const SchedaPerFoglio &righe;
    const LavagnaDisegno &lavagna;
    StatoProgramma &stato;
    Piattaforma &piattaforma;
    FileRecupero file;
    // A second Velumbo on the same folder neither offers nor writes the first one's copy.
    QLockFile blocco;
    bool attivo = false;
    QTimer timer;
    QElapsedTimer ultimaScrittura;
    int ritardo = 3000;
};
