#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include "drawing/gestidisegno.h"

class FrmToolBox;
class Piattaforma;
class SchedaPerDisegno;
class SuperficieDisegno;
class WRini;
struct StatoProgramma;

// The drawing board as the card screen sees it: the colouring page under the card's lines,
// its base picture, the palette window and what the card's events do to them.
class LavagnaDisegno : public QObject {
    Q_OBJECT
public:
    LavagnaDisegno(StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini, SchedaPerDisegno &scheda,
                   SorgenteCasuale casuale);
    ~LavagnaDisegno() override;

    // A card was made or opened: its stored background when that file exists, else a page at
    // random from the drawings folder.
    void LoadBase(const QString &dis);
    // Lets the adult choose a background picture for the card; true when one was loaded.
    bool SfondoAggiungi();
    // The card was cleared: the surface stops taking the mouse and shows only with the
    // background button down.
    void CartaScaricata(bool sfondoPremuto);
    // A finished line uncovered part of the page.
    void RigaCompletata();
    // The whole card is finished: the page takes the mouse.
    void SchedaCompletata();
    // The background button, or leaving project mode, shows or hides the page.
    void MostraSfondo(bool visibile);

    void MostraTavolozza();
    // Closed by the program, without a question.
    void ChiudiTavolozza();
    bool TavolozzaAperta() const;

    // The drawing keys released on the main window; true when the key was one of them.
    bool TastoRilasciato(int tasto);
    // After every key release: the eraser follows the stroke width.
    void DopoTasto();
    // Ctrl+C: the page to the clipboard.
    void CopiaDisegno();
    // The program is closing: a spray under way ends.
    void Interrompi();

    QString PercorsoSfondo() const { return percorsoSfondo; }
    QString PercorsoBase() const { return percorsoBase; }
    SuperficieDisegno *Superficie() const { return Picx; }
    const GestiDisegno &Gesti() const { return gesti; }

private:
    void Adatta();
    void Stampa();
    void TavolozzaChiusa();

    StatoProgramma &stato;
    Piattaforma &piattaforma;
    WRini &ini;
    SchedaPerDisegno &scheda;
    GestiDisegno gesti;
    SuperficieDisegno *Picx;
    QPointer<FrmToolBox> tavolozza;
    QImage PicHide;
    QSize dimensioneBase; // kept when a picture cannot be read, as the hidden box keeps its size
    QString percorsoBase, percorsoSfondo;
};
