/*
 * Runs the drawing gestures on an image held here: Premi starts a tool's gesture, Muovi carries it
 * on and Rilascia ends it, with disegnando true in between. Pencil, bucket, eraser and airbrush
 * write into the image as they go. Line, rectangle and ellipse only move the ElasticoLinea or
 * SagomaDisegno overlay until the release draws them. Each undoable change first takes a snapshot
 * through SalvaUndo, which also signals Modificata, and Ridisegna tells the surface what to
 * repaint. The tool and both colours live in the shared StatoProgramma, which the palette writes
 * too.
 */
#include "drawing/gestidisegno.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

#include "piattaforma/ritmoanimazioni.h"
#include "drawing/riempimento.h"
#include "model/statoprogramma.h"

namespace {
constexpr int Sinistro = 1;
constexpr int Destro = 2;
constexpr int SoloShift = 1;
constexpr int SoloCtrl = 2;
constexpr int SoloAlt = 4;
constexpr Colore Nero = RGB(0, 0, 0);
constexpr Colore Bianco = RGB(255, 255, 255);

bool SinistroODestro(int pulsante) { return pulsante == Sinistro || pulsante == Destro; }
} // namespace

GestiDisegno::GestiDisegno(StatoProgramma &stato, SorgenteCasuale casuale)
    : stato(stato)
    , casuale(std::move(casuale))
    , strumentoPuntatore(stato.StrumentoCorrente)
{
}

void GestiDisegno::ImpostaImmagine(const QImage &nuova)
{
    // Converted so that the drawing routines always get FormatoDisegno.
    immagine = nuova.convertToFormat(FormatoDisegno);
    emit Ridisegna();
}

void GestiDisegno::ImpostaColori(int pulsante)
{
    const StatoDisegno &d = stato.Disegno;
    // The pressed button's colour draws and the other button's becomes the second colour. For the
    // right button, colore is ColoreDestro and altroColore is ColoreSinistro; any value but 2
    // counts as left.
    colore = pulsante == Destro ? d.ColoreDestro : d.ColoreSinistro;
    altroColore = pulsante == Destro ? d.ColoreSinistro : d.ColoreDestro;
}

void GestiDisegno::Premi(int pulsante, int tenuti, QPointF punto)
{
    // Keys held now take precedence; with none held, the variant chosen on the palette applies.
    const int modificatori = Modificatori(tenuti);
    // Kept for any button, before the left-or-right check.
    inizio = punto;
    if (!SinistroODestro(pulsante))
        return;
    ImpostaColori(pulsante);
    disegnando = true;
    const int strumento = stato.StrumentoCorrente;
    const int tratto = stato.Disegno.Tratto;
    ShGum.visibile = strumento == Strumento::Rettangolo || strumento == Strumento::Ellisse || strumento == Strumento::Gomma;

    switch (strumento) {
    case Strumento::Contagocce:
        Raccogli(pulsante, punto);
        break;
    case Strumento::Matita:
        SalvaUndo();
        TracciaPunto(immagine, punto, tratto, colore);
        ultimo = punto;
        break;
    case Strumento::Linea:
        // Line, rectangle and ellipse take no snapshot on press; Rilascia takes it just before
        // drawing into the image.
        Line1 = {true, punto, punto, colore, tratto};
        break;
    case Strumento::Rettangolo:
    case Strumento::Ellisse:
        // Starts as a 1 × 1 box with no fill; Muovi sets the fill and the border from the
        // modifiers.
        ShGum = {true, QRectF(punto, QSizeF(1, 1)), strumento == Strumento::Ellisse, colore, tratto, std::nullopt};
        break;
    case Strumento::Secchiello:
        SalvaUndo();
        RiempiArea(immagine, InPixel(punto), colore);
        break;
    case Strumento::Gomma:
        SalvaUndo();
        // The eraser's square is outlined in black, one pixel wide, and filled white before the
        // first step under it.
        ShGum.bordo = Nero;
        ShGum.tratto = 1;
        ShGum.riempimento = Bianco;
        PassoGommaQui(modificatori);
        break;
    case Strumento::Aerografo: {
        SalvaUndo();
        spruzzando = true;
        // Sprays until the release clears the flag; the moves and the release arrive during the pauses.
        const QPointer<GestiDisegno> vivo(this);
        while (vivo && spruzzando) {
            // If the window reports no button held, the spray stops as a release would, even
            // without a Rilascia.
            if (pulsanteTenuto && !pulsanteTenuto()) {
                spruzzando = disegnando = false;
                break;
            }
            Spruzza(pulsante, tenuti);
            emit Ridisegna();
            RitmoAnimazioni::Passo(RitmoAnimazioni::Aerografo);
        }
        return;
    }
    }
    emit Ridisegna();
}

void GestiDisegno::Muovi(int pulsanti, int tenuti, QPointF punto)
{
    const int modificatori = Modificatori(tenuti);
    const int strumento = stato.StrumentoCorrente;
    // The eraser's square follows the pointer, centred on it, even with no button held.
    if (strumento == Strumento::Gomma) {
        ShGum.visibile = true;
        ShGum.rett.moveTo(punto.x() - ShGum.rett.width() / 2, punto.y() - ShGum.rett.height() / 2);
        emit Ridisegna();
    }
    // Both buttons at once (3) or the middle one fail this check and are ignored.
    if (!SinistroODestro(pulsanti) || !disegnando)
        return;
    ImpostaColori(pulsanti);
    switch (strumento) {
    case Strumento::Matita: {
        const int tratto = stato.Disegno.Tratto;
        // The repaint box grows by the width plus one on each side. From (10,10) to (20,15) with
        // width 3, (10,10,10,5) becomes (6,6,18,13).
        TracciaSegmento(immagine, ultimo, punto, tratto, colore);
        // Only the segment's box is shown again: a stroke is made of many small moves.
        emit Ridisegna(QRectF(ultimo, punto).normalized().toAlignedRect().adjusted(-tratto - 1, -tratto - 1, tratto + 1,
                                                                                       tratto + 1));
        ultimo = punto;
        return;
    }
    case Strumento::Linea:
        Line1.a = punto;
        break;
    case Strumento::Rettangolo:
    case Strumento::Ellisse:
        ShGum.visibile = true;
        // Ctrl or Alt alone fill with the button's colour, Alt also borders with the other colour,
        // and no modifier clears the fill. Other combinations leave the band as it was.
        if (modificatori == SoloCtrl || modificatori == SoloAlt)
            ShGum.riempimento = colore;
        if (modificatori == SoloAlt)
            ShGum.bordo = altroColore;
        if (modificatori == 0)
            ShGum.riempimento.reset();
        // The box spans the press point and the pointer whichever way the drag goes.
        ShGum.rett = QRectF(std::min(inizio.x(), punto.x()), std::min(inizio.y(), punto.y()),
                            std::abs(punto.x() - inizio.x()), std::abs(punto.y() - inizio.y()));
        break;
    case Strumento::Gomma:
        PassoGommaQui(modificatori);
        break;
    case Strumento::Aerografo:
        Spruzza(pulsanti, tenuti);
        break;
    case Strumento::Contagocce:
        // The eyedropper picks again at each move while a button is held. Premi emits its own
        // Ridisegna, hence the return.
        Premi(pulsanti, 0, punto);
        return;
    }
    emit Ridisegna();
}

void GestiDisegno::Rilascia(int pulsante, int tenuti, QPointF)
{
    const int modificatori = Modificatori(tenuti);
    // Shift alone is the picker's key being released: the gesture goes on.
    if (modificatori == SoloShift) {
        // Palette variants are only 0, 2 or 4, so only a Shift actually held reaches this.
        emit PuntatoreCambiato();
        return;
    }
    ImpostaColori(pulsante);
    if (!SinistroODestro(pulsante) || !disegnando)
        return;
    const int tratto = stato.Disegno.Tratto;
    switch (stato.StrumentoCorrente) {
    case Strumento::Linea:
        // The snapshot is taken just before the band's line goes into the image, so undo removes
        // exactly that line.
        SalvaUndo();
        Line1.visibile = false;
        TracciaSegmento(immagine, Line1.da, Line1.a, tratto, colore);
        break;
    case Strumento::Rettangolo:
    case Strumento::Ellisse: {
        SalvaUndo();
        ShGum.visibile = false;
        // Taken from the release's modifiers, not from the band. Alt borders with the other
        // colour, and any modifier fills with the button's colour.
        const Colore bordo = modificatori == SoloAlt ? altroColore : colore;
        const std::optional<Colore> riempimento = modificatori != 0 ? std::optional(colore) : std::nullopt;
        TracciaFigura(immagine, ShGum.ovale ? Figura::Ellisse : Figura::Rettangolo, ShGum.rett, ShGum.tratto, bordo,
                      riempimento);
        break;
    }
    case Strumento::Aerografo:
        // Ends the loop still running in Premi.
        spruzzando = false;
        break;
    case Strumento::Contagocce:
        FinisciContagocce();
        break;
    }
    disegnando = false;
    emit Ridisegna();
}

void GestiDisegno::SalvaUndo()
{
    undo.Salva(immagine, stato.LivelliUndo);
    emit UndoCambiato(undo.Conteggio() > 0);
    // Modificata goes out with the snapshot, before the change that follows it is drawn.
    emit Modificata();
}

bool GestiDisegno::Annulla()
{
    const QImage precedente = undo.Annulla();
    // Emitted even when nothing was left, so the undo button turns off.
    emit UndoCambiato(undo.Conteggio() > 0);
    if (precedente.isNull())
        return false;
    immagine = precedente;
    emit Ridisegna();
    emit Modificata();
    return true;
}

void GestiDisegno::RipristinaBase(const QImage &base, QSize superficie)
{
    SalvaUndo();
    if (base.isNull()) {
        immagine.fill(Qt::white);
    } else {
        QPainter pittore(&immagine);
        // Stretched into superficie from the top left; any part of the image outside it keeps its
        // colouring.
        pittore.drawImage(QRect(QPoint(0, 0), superficie), base);
    }
    emit Ridisegna();
}

void GestiDisegno::ScegliStrumento(int strumento)
{
    stato.StrumentoCorrente = strumento;
    ShGum.visibile = false;
    strumentoPuntatore = strumento;
    // Choosing a tool ends any eyedropper pointer override.
    puntatoreSalvato.reset();
    if (strumento == Strumento::Rettangolo || strumento == Strumento::Ellisse)
        ShGum.riempimento.reset();
    if (strumento == Strumento::Gomma) {
        const int tratto = stato.Disegno.Tratto;
        // Side 15 for widths below 4, four times the width above that: width 5 gives 20.
        const int lato = tratto < 4 ? 15 : 4 * tratto;
        ShGum = {false, QRectF(0, 0, lato, lato), false, Nero, 1, Bianco};
    }
    emit PuntatoreCambiato();
    emit Ridisegna();
}

void GestiDisegno::CambiaContagocce()
{
    // A second call ends the eyedropper instead.
    if (stato.StrumentoCorrente == Strumento::Contagocce) {
        FinisciContagocce();
        return;
    }
    // The tool and its pointer are kept so that FinisciContagocce can restore both.
    stato.StrumentoPrecedente = stato.StrumentoCorrente;
    stato.StrumentoCorrente = Strumento::Contagocce;
    puntatoreSalvato = strumentoPuntatore;
    strumentoPuntatore = Strumento::Contagocce;
    emit PuntatoreCambiato();
}

void GestiDisegno::FinisciContagocce()
{
    stato.StrumentoCorrente = stato.StrumentoPrecedente;
    // With no pointer saved, the restored tool's own pointer is shown.
    strumentoPuntatore = puntatoreSalvato.value_or(stato.StrumentoCorrente);
    puntatoreSalvato.reset();
    emit PuntatoreCambiato();
}

void GestiDisegno::AdattaGomma()
{
    const int tratto = stato.Disegno.Tratto;
    // Side 10 below width 3, three times the width above that: width 5 gives 15.
    const int lato = tratto < 3 ? 10 : 3 * tratto;
    ShGum.rett.setSize(QSizeF(lato, lato));
    emit Ridisegna();
}

void GestiDisegno::Interrompi()
{
    spruzzando = false;
    disegnando = false;
    Line1.visibile = false;
    // The eraser's square stays, because it follows the pointer outside gestures too.
    if (stato.StrumentoCorrente != Strumento::Gomma)
        ShGum.visibile = false;
}

void GestiDisegno::PassoGommaQui(int modificatori)
{
    PassoGomma(immagine, ShGum.rett, modificatori, colore, altroColore);
}

// Only Ctrl held keeps the spray to the other colour: the palette's "Pieno" fills shapes, and
// would leave the spray painting nowhere but over that colour.
void GestiDisegno::Spruzza(int pulsante, int tenuti)
{
    // Without a pointer source there is nowhere to spray.
    if (!puntatore)
        return;
    const StatoDisegno &d = stato.Disegno;
    const Colore spruzzo = pulsante == Sinistro ? d.ColoreSinistro : d.ColoreDestro;
    const Colore sotto = pulsante == Sinistro ? d.ColoreDestro : d.ColoreSinistro;
    // Sprays at the pointer's position now, not at the event's, in the pressed button's colour.
    SpruzzoAerografo(immagine, puntatore(), d.Tratto, spruzzo,
                     tenuti == SoloCtrl ? std::optional(sotto) : std::nullopt, casuale);
}

void GestiDisegno::Raccogli(int pulsante, QPointF punto)
{
    const Colore preso = ColoreInPunto(immagine, InPixel(punto));
    // A negative result counts as no colour and leaves both unchanged.
    if (preso < 0)
        return;
    (pulsante == Sinistro ? stato.Disegno.ColoreSinistro : stato.Disegno.ColoreDestro) = preso;
    // The palette's swatches follow through ColoriCambiati.
    emit ColoriCambiati();
}
