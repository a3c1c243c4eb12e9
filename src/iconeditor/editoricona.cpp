/*
 * Drives the icon editor. Each change is applied to the RasterIcona and, once complete, stored as
 * a snapshot in UndoIcona, and the modified mark is set. A gesture is Premi, any number of Muovi,
 * then Rilascia or AnnullaGesto. Pencil and eraser paint the raster as the pointer moves, and the
 * bucket fills on the press. Line, rectangle and ellipse only move rubber bands in view units
 * until the release draws them. View points become cells through passoX and passoY.
 */
#include "iconeditor/editoricona.h"

#include "model/statodisegno.h"
#include "iconeditor/strumentiicona.h"
#include "iconeditor/testiicona.h"
#include "model/statoprogramma.h"

EditorIcona::EditorIcona(const StatoProgramma &stato, int passoX, int passoY)
    : stato(stato), passoX(passoX), passoY(passoY), raster(stato.ColoreTrasparente)
{
    // The blank raster is recorded as the first snapshot before ImpostaImpegnata(std::nullopt)
    // runs, the same order NuovaIcona uses.
    AddUndo();
    raster.ImpostaImpegnata(std::nullopt);
}

void EditorIcona::AddUndo()
{
    storia.AddUndo(raster, stato.LivelliUndo);
}

void EditorIcona::Undo()
{
    storia.Undo(raster);
}

void EditorIcona::Redo()
{
    storia.Redo(raster);
}

void EditorIcona::Sposta(Direzione direzione)
{
    if (raster.IconaVuota())
        return;
    switch (direzione) {
    case Direzione::Sinistra:
        raster.Sposta(-1, 0, LatoIcona - 1, 0);
        break;
    case Direzione::Destra:
        raster.Sposta(1, 0, 1 - LatoIcona, 0);
        break;
    case Direzione::Alto:
        raster.Sposta(0, -1, 0, LatoIcona - 1);
        break;
    case Direzione::Basso:
        raster.Sposta(0, 1, 0, 1 - LatoIcona);
        break;
    }
    // A move on a non-blank icon always becomes one history step and marks the icon modified.
    AddUndo();
    modificata = true;
}

void EditorIcona::EseguiComando(int comando)
{
    if (raster.IconaVuota())
        return;
    switch (comando) {
    case ComandoImmagine::FlipOrizzontale:
        raster.FlipOrizzontale();
        break;
    case ComandoImmagine::FlipVerticale:
        raster.FlipVerticale();
        break;
    case ComandoImmagine::RuotaDestra:
        raster.RuotaDestra();
        break;
    case ComandoImmagine::RuotaSinistra:
        raster.RuotaSinistra();
        break;
    case ComandoImmagine::Inverti:
        raster.Inverti(stato.ColoreTrasparente);
        break;
    case ComandoImmagine::Cancella:
        raster.ImpostaImpegnata(std::nullopt);
        break;
    // Unknown commands, including menu places 4 and 6, leave the icon, history and mark untouched.
    default:
        return;
    }
    AddUndo();
    // The cleared image is recorded, yet the icon counts as blank again.
    if (comando == ComandoImmagine::Cancella)
        raster.ImpostaImpegnata(std::nullopt);
    modificata = true;
}

void EditorIcona::NuovaIcona()
{
    modificata = false;
    raster.ImpostaImpegnata(std::nullopt);
    storia.Azzera();
    AddUndo();
    // The snapshot is taken before ImpostaSfondo, so the recorded state is the raster as it was
    // before the current transparent colour was applied.
    raster.ImpostaSfondo(stato.ColoreTrasparente);
    raster.ImpostaImpegnata(std::nullopt);
}

void EditorIcona::IniziaCaricamento()
{
    storia.Azzera();
    raster.ImpostaImpegnata(std::nullopt);
    AddUndo();
    raster.ImpostaSfondo(stato.ColoreTrasparente);
    // Leaves the raster cleared over the transparent background; ConcludiCaricamento must follow
    // to draw the picture and record it.
    raster.Cancella();
}

void EditorIcona::ConcludiCaricamento(const QImage &immagine)
{
    raster.Cancella();
    raster.DisegnaImmagine(immagine);
    AddUndo();
    // The loaded picture is a history step but not an edit, so the mark ends false.
    modificata = false;
}

void EditorIcona::CambiaTrasparente(Colore vecchio)
{
    // The history too, or an undo would bring the old colour back as an opaque one.
    raster.Ricolora(vecchio, stato.ColoreTrasparente);
    storia.Ricolora(vecchio, stato.ColoreTrasparente);
}

bool EditorIcona::AnnullaGesto()
{
    // Pencil, eraser and bucket have already painted by now, so only the three shapes can be
    // dropped without touching the raster.
    const bool forma = premuto && (strumento == Strumento::Linea || strumento == Strumento::Rettangolo
                                   || strumento == Strumento::Ellisse);
    if (forma)
        premuto = false;
    return forma;
}

void EditorIcona::Dipingi(QPoint cella, Colore colore)
{
    // Shapes and the bucket paint nothing here.
    if (strumento == Strumento::Matita)
        Penna(raster, cella, colore);
    else if (strumento == Strumento::Gomma)
        Gomma(raster, cella, colore);
}

void EditorIcona::Premi(int strumento, QPointF punto, Colore colore)
{
    premuto = true;
    this->strumento = strumento;
    // The anchor cell holds for the whole gesture; both bands start at its centre, the shape as a
    // 1 x 1 rectangle.
    cellaAncora = Cella(punto);
    const QPointF centro = CentroCella(cellaAncora, passoX, passoY);
    bandaLinea = QLineF(centro, centro);
    bandaForma = QRectF(centro, QSizeF(1, 1));
    // Tools that paint on the press mark the icon at once; the shapes wait for Rilascia.
    if (strumento == Strumento::Matita || strumento == Strumento::Gomma || strumento == Strumento::Secchiello)
        modificata = true;
    if (strumento == Strumento::Secchiello)
        Secchiello(raster, cellaAncora, colore);
    else
        Dipingi(cellaAncora, colore);
}

void EditorIcona::Muovi(QPointF punto, std::optional<Colore> colore)
{
    if (!premuto)
        return;
    switch (strumento) {
    case Strumento::Linea:
        bandaLinea.setP2(CentroCella(Cella(punto), passoX, passoY));
        break;
    case Strumento::Rettangolo:
    case Strumento::Ellisse: {
        // The corner goes through LimitaAllaVista before it becomes a cell, unlike the end of a
        // line.
        const QPointF angolo = CentroCella(Cella(LimitaAllaVista(punto, passoX, passoY)), passoX, passoY);
        bandaForma = QRectF(CentroCella(cellaAncora, passoX, passoY), angolo).normalized();
        break;
    }
    default:
        // Without a colour the pointer moves but paints nothing.
        if (colore)
            Dipingi(Cella(punto), *colore);
        break;
    }
}

bool EditorIcona::Rilascia(QPointF punto, Colore colore, bool soloCtrl)
{
    if (!premuto)
        return false;
    switch (strumento) {
    case Strumento::Linea:
        Linea(raster, cellaAncora, Cella(punto), colore);
        break;
    case Strumento::Rettangolo:
        // The shapes use the cells under the final band, not the release point, so the result
        // matches the rubber band that was shown.
        Rettangolo(raster, CelleDelRiquadro(bandaForma, passoX, passoY), colore, soloCtrl);
        break;
    case Strumento::Ellisse:
        Ellisse(raster, CelleDelRiquadro(bandaForma, passoX, passoY), colore, soloCtrl);
        break;
    default:
        break;
    }
    // Every completed gesture is one history step, so a whole pencil stroke made during Muovi is
    // undone at once.
    AddUndo();
    modificata = true;
    premuto = false;
    return true;
}

QString EditorIcona::TestoDimensione() const
{
    if (!premuto)
        return {};
    switch (strumento) {
    case Strumento::Linea:
        // The qualified name calls the free function of the same name, not this member.
        return ::TestoDimensione(bandaLinea.p1(), bandaLinea.p2(), passoX, passoY);
    case Strumento::Rettangolo:
    case Strumento::Ellisse:
        return ::TestoDimensione(bandaForma.topLeft(), bandaForma.bottomRight(), passoX, passoY);
    default:
        // Pencil, eraser and bucket report the fixed text while pressed.
        return TestoDimensioneUnitaria;
    }
}
