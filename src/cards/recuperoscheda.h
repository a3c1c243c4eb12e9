#pragma once

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <functional>

#include "model/filerecupero.h"

class Form1;
class LavagnaDisegno;
class Piattaforma;
class SchedaPerFoglio;
struct StatoProgramma;

// Calls its write a while after a change, not restarted by the next change (typing or
// colouring on for a minute still writes every few seconds), and at most once a second.
class ScritturaDifferita {
public:
    explicit ScritturaDifferita(std::function<void()> scrivi);
    void Cambiata();
    // Called by the write when it writes.
    void Scritta() { ultimaScrittura.start(); }
    void Ferma() { timer.stop(); }

    int ritardo = 3000;

private:
    QTimer timer;
    QElapsedTimer ultimaScrittura;
};

// The card screen's side of the recovery file: while the card has unsaved changes, a copy of
// it is kept a few seconds after each change, so a crash or a killed process loses at most
// those seconds; at the next start the copy is offered back. The drawing being coloured is
// kept the same way until the board keeps it, and a crash's copy joins the coloured drawings.
class RecuperoScheda : public QObject {
    Q_OBJECT
public:
    RecuperoScheda(Form1 &form, const SchedaPerFoglio &righe, const LavagnaDisegno &lavagna, StatoProgramma &stato,
                   Piattaforma &piattaforma);
    ~RecuperoScheda() override;

    // At start: keeps the drawing a run left being coloured among the coloured drawings, offers
    // the card a run left unsaved, and from then on keeps a copy of every
    // change. True when the card was opened, marked changed, with the title and the file the
    // user gave it.
    bool Offri();
    // The card was saved, discarded or closed cleanly: its copy goes.
    void Togli();
    // Writes the copy of a changed card now, or removes it when the card has no line left (the
    // save question would not ask about it).
    void ScriviOra();
    // Writes the copy of a drawing coloured since it was last kept.
    void ScriviDisegnoOra();

    // How long after a change the copies are written; at most one write a second whatever it is.
    void ImpostaRitardo(int millisecondi) { scheda.ritardo = disegno.ritardo = millisecondi; }

private:
    void ConservaDisegnoRimasto();

    Form1 &form;
    const SchedaPerFoglio &righe;
    const LavagnaDisegno &lavagna;
    StatoProgramma &stato;
    Piattaforma &piattaforma;
    FileRecupero file;
    // A second Velumbo on the same folder neither offers nor writes the first one's copy.
    QLockFile blocco;
    bool attivo = false;
    ScritturaDifferita scheda{[this] { ScriviOra(); }};
    ScritturaDifferita disegno{[this] { ScriviDisegnoOra(); }};
};
