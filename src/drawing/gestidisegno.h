#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

#include "aspetto/colori.h"
#include "drawing/strumentidisegno.h"
#include "drawing/undodisegno.h"

struct StatoProgramma;

// The rubber band of a rectangle or ellipse, or the eraser's square: drawn over the surface,
// never into its image.
struct SagomaDisegno {
    bool visibile = false;
    QRectF rett;
    bool ovale = false;
    Colore bordo = 0;
    int tratto = 1;
    std::optional<Colore> riempimento;
};

// The rubber band of the line tool.
struct ElasticoLinea {
    bool visibile = false;
    QPointF da, a;
    Colore colore = 0;
    int tratto = 1;
};

// The drawing surface without its window: the persistent image, the gesture of every tool from
// press to release, the overlays, the undo history and the colour picker. Buttons are 1 left,
// 2 right, 4 middle; modifiers Shift 1, Ctrl 2, Alt 4, added.
class GestiDisegno : public QObject {
    Q_OBJECT
public:
    GestiDisegno(StatoProgramma &stato, SorgenteCasuale casuale);

    // The airbrush sprays where the pointer is now, which the window knows.
    void ImpostaPuntatore(std::function<QPoint()> puntatore) { this->puntatore = std::move(puntatore); }
    // Whether a left or right button is held now, asked before every burst of the airbrush.
    void ImpostaPulsanteTenuto(std::function<bool()> tenuto) { pulsanteTenuto = std::move(tenuto); }
    // The modifiers a gesture made without any takes, chosen on the palette for who cannot hold
    // Ctrl or Alt while dragging (the window manager often takes Alt and a drag).
    void ImpostaModificatoriTavolozza(int modificatori) { modificatoriTavolozza = modificatori; }

    const QImage &Immagine() const { return immagine; }
    // A new picture for the surface: no snapshot, the card is not marked.
    void ImpostaImmagine(const QImage &nuova);

    void Premi(int pulsante, int modificatori, QPointF punto);
    void Muovi(int pulsanti, int modificatori, QPointF punto);
    void Rilascia(int pulsante, int modificatori, QPointF punto);

    void SalvaUndo();
    // Back to the newest snapshot; false when there was none.
    bool Annulla();
    bool UndoDisponibile() const { return undo.Conteggio() > 0; }
    int ContaUndo() const { return undo.Conteggio(); }

    // Replaces all colouring by the base picture, stretched over the surface, or by a white page
    // when there is none; can be undone.
    void RipristinaBase(const QImage &base, QSize superficie);

    void ScegliStrumento(int strumento);
    void CambiaContagocce();
    // After a key: the eraser's side follows the stroke width.
    void AdattaGomma();

    // Stops a spray and any gesture under way: the surface goes away or is replaced.
    void Interrompi();

    const SagomaDisegno &Sagoma() const { return ShGum; }
    const ElasticoLinea &Elastico() const { return Line1; }
    // The tool whose pointer the surface shows.
    int Puntatore() const { return strumentoPuntatore; }
    bool Disegnando() const { return disegnando; }
    bool Spruzzando() const { return spruzzando; }

signals:
    void ColoriCambiati();
    void UndoCambiato(bool disponibile);
    // The picture changed by a gesture or an undo.
    void Modificata();
    // The part of the image to show again, in image pixels; a null rectangle for all of it.
    void Ridisegna(QRect zona = QRect());
    void PuntatoreCambiato();

private:
    void ImpostaColori(int pulsante);
    void PassoGommaQui(int modificatori);
    void Spruzza(int pulsante, int tenuti);
    void Raccogli(int pulsante, QPointF punto);
    void FinisciContagocce();
    int Modificatori(int tenuti) const { return tenuti != 0 ? tenuti : modificatoriTavolozza; }

    StatoProgramma &stato;
    SorgenteCasuale casuale;
    std::function<QPoint()> puntatore;
    std::function<bool()> pulsanteTenuto;
    int modificatoriTavolozza = 0;
    QImage immagine;
    UndoDisegno undo;
    SagomaDisegno ShGum;
    ElasticoLinea Line1;
    QPointF inizio;   // the last press
    QPointF ultimo;   // the pencil's last point
    Colore colore = 0, altroColore = 0;
    bool disegnando = false;
    bool spruzzando = false;
    int strumentoPuntatore = 0;
    std::optional<int> puntatoreSalvato;
};
