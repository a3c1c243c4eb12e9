#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QString>

#include "drawing/gestidisegno.h"
#include "formati/rifiutoimmagine.h"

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

    // A card was made or opened: its stored background when that file can be read, else a page
    // at random from the drawings folder. Why a stored background that is there was refused;
    // Nessuno when it was read or is missing.
    RifiutoImmagine LoadBase(const QString &dis);
    // Lets the adult choose a background picture for the card; true when one was loaded. A
    // picture that cannot be used is refused with its reason and changes nothing.
    bool SfondoAggiungi();
    // The card was cleared: the drawing is kept, the surface stops taking the mouse and shows
    // only with the background button down.
    void CartaScaricata(bool sfondoPremuto);
    // A finished line uncovers the page behind it, in the card area's pixels.
    void RigaCompletata(const QRect &riga);
    // The whole card is finished: all the page shows and takes the mouse.
    void SchedaCompletata();
    bool Completata() const { return completata; }
    // The background button, or leaving project mode, shows or hides the whole page.
    void MostraSfondo(bool visibile);

    void MostraTavolozza();
    // Closed by the program, without a question.
    void ChiudiTavolozza();
    bool TavolozzaAperta() const;

    // Writes a drawing coloured since it was last kept into the kept drawings' folder; a failure
    // is told once and keeps the drawing for the next try.
    void ConservaDisegno();
    // Coloured since it was last kept.
    bool DaConservare() const { return daConservare; }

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

signals:
    // For the copy kept against a crash: the drawing changed since it was last kept, and it
    // has just been kept.
    void DisegnoCambiato();
    void DisegnoConservato();

private:
    void Adatta();
    void MostraPagina();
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
    QRegion scoperta; // behind the finished lines, in the card area's pixels
    bool completata = false;
    bool daConservare = false;
};
