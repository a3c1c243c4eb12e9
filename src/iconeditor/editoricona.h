#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

#include "iconeditor/rastericona.h"
#include "iconeditor/undoicona.h"

struct StatoProgramma;

enum class Direzione { Sinistra, Destra, Alto, Basso };

// The entries of the "Immagine" menu, by their place in it.
namespace ComandoImmagine {
enum : int { FlipOrizzontale = 0, FlipVerticale = 1, RuotaDestra = 2, RuotaSinistra = 3, Inverti = 5, Cancella = 7 };
}

// The icon being edited with its history, the modified mark and the drawing gesture in
// progress. Every completed change is one history step. The transparent colour and the number
// of undo levels are read from the program state when used, so settings changes take effect.
class EditorIcona {
public:
    // Opens blank, with the blank icon as the only snapshot. passoX x passoY view units per cell.
    explicit EditorIcona(const StatoProgramma &stato, int passoX = 15, int passoY = 15);

    const RasterIcona &Raster() const { return raster; }
    const UndoIcona &Storia() const { return storia; }
    bool IconaVuota() const { return raster.IconaVuota(); }
    bool IconaModificata() const { return modificata; }
    void ImpostaModificata(bool valore) { modificata = valore; }
    int PassoX() const { return passoX; }
    int PassoY() const { return passoY; }

    void AddUndo();
    // Neither changes the modified mark.
    void Undo();
    void Redo();

    // The one-pixel moves and the "Immagine" commands do nothing on a blank icon.
    void Sposta(Direzione direzione);
    void EseguiComando(int comando);

    // A new icon: blank, one blank snapshot, not modified.
    void NuovaIcona();
    // A load: the history restarts from a blank snapshot, then the image is drawn from the
    // top-left corner over the transparent colour and recorded, so one undo leads back to blank.
    void IniziaCaricamento();
    void ConcludiCaricamento(const QImage &immagine);
    // Pixels of the old transparent colour, in the icon and in its history, take the current
    // one; not a step of the history.
    void CambiaTrasparente(Colore vecchio);

    // A gesture on the magnified view, from a left or right press to its release; `colore` is
    // the colour of the button. Moving with no single button held passes no colour.
    void Premi(int strumento, QPointF punto, Colore colore);
    void Muovi(QPointF punto, std::optional<Colore> colore);
    // False when no gesture was in progress. `soloCtrl`: exactly Ctrl held, for filled shapes.
    bool Rilascia(QPointF punto, Colore colore, bool soloCtrl);
    // Drops a line, rectangle or ellipse being drawn, leaving the icon as it was; false when
    // there is none.
    bool AnnullaGesto();
    bool Premuto() const { return premuto; }
    int StrumentoGesto() const { return strumento; }
    // The rubber bands, in view units.
    QLineF BandaLinea() const { return bandaLinea; }
    QRectF BandaForma() const { return bandaForma; }
    // The gesture's size for the status bar, or empty between gestures.
    QString TestoDimensione() const;

private:
    QPoint Cella(QPointF punto) const { return CellaDi(punto, passoX, passoY); }
    void Dipingi(QPoint cella, Colore colore);

    const StatoProgramma &stato;
    const int passoX;
    const int passoY;
    RasterIcona raster;
    UndoIcona storia;
    bool modificata = false;

    bool premuto = false;
    int strumento = 0;
    QPoint cellaAncora;
    QLineF bandaLinea;
    QRectF bandaForma;
};
