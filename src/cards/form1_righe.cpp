/*
 * Builds, lays out and removes the card's lines: each line is a Riga in PicLine, with its picture
 * in Image1 at the same index. The slot at index 0 is never deleted here; it is hidden when the
 * card has no lines. RigaAggiungi and RigaElimina grow and shrink both lists at the end.
 * AggiornaLayout recomputes colours and geometry from the card header and repaints each line
 * through PicLine_Paint. RigaCorrente holds the selection, which SelezionaRiga keeps, and the
 * scroll buttons show only while the lines overflow the card area.
 */
#include <QApplication>
#include <QPainter>
#include <QPushButton>

#include "piattaforma/piattaforma.h"
#include "piattaforma/ritmoanimazioni.h"
#include "formati/testo1252.h"
#include "cards/areascheda.h"
#include "cards/editorparola.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/passataeventi.h"
#include "cards/riga.h"
#include "cards/riquadrotitolo.h"
#include "model/adattaimmagine.h"
#include "model/pitturariga.h"
#include "model/statoprogramma.h"

bool Form1::HaRighe() const
{
    // An empty card still has one hidden slot, so a single line counts only if it is shown, has a
    // word or has a picture.
    return NumeroRighe() > 1 || !PicLine[0]->isHidden() || !PicLine[0]->parola.isEmpty() || !Image1[0]->percorso.isEmpty();
}

void Form1::NewRect()
{
    const int h = stato.Testata.AltezzaRighe;
    PicLine[0]->resize(PicLine[0]->width(), h);
    // Geometria depends on both the card area's size and the line height, so it is recomputed
    // before any line is positioned.
    Geometria = CalcolaGeometria(PicScheda->size(), h);
}

void Form1::AggiornaLayout()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RitmoAnimazioni::PassaEventi();
    const TestataScheda &testata = stato.Testata;
    aspettoTessere.sfondo = testata.Colori.ColoreSfondo;
    aspettoTessere.luce = VariaColore(testata.Colori.ColoreSfondo, 60);
    aspettoTessere.ombra = VariaColore(testata.Colori.ColoreSfondo, -60);
    aspettoTessere.carattere = testata.Colori.ColoreCarattere;
    // Capitals are used only when the card asks for them and the program-wide lower-case setting
    // is off. The checkbox shows the opposite.
    stato.Maiuscolo = testata.MaiuscoloScheda != 0 && !stato.Minuscole;
    aspettoTessere.maiuscolo = stato.Maiuscolo;
    Check1->setChecked(!stato.Maiuscolo);
    NascondiEditor();
    const SfumatureRiga sfumature = Sfumature(testata.Colori.SfondoRighe);
    SfumaturaAlta = sfumature.alta;
    SfumaturaBassa = sfumature.bassa;
    NewRect();

    const int h = testata.AltezzaRighe;
    for (int k = 0; k < NumeroRighe(); ++k) {
        // Each line sits one line height below the previous one. The first keeps its current y,
        // which scrolling may have moved.
        const int alto = k > 0 ? PicLine[k - 1]->y() + h : PicLine[0]->y();
        PicLine[k]->setGeometry(Geometria.RettScheda.left, alto, Geometria.RettRiga.right, h);
        // Icons are fitted, and so is every picture when proportional pictures are on. Any other
        // picture fills the fixed box for height h.
        if ((!Image1[k]->percorso.isEmpty() && PercorsoIcona(Image1[k]->percorso)) || stato.ImmaginiProporzionate)
            ApplicaAdattamento(k);
        else
            Image1[k]->setGeometry(ImmagineNonAdattata(h));
        PicLine_Paint(k);
    }
    SelezionaRiga(RigaCorrente);
    AggiornaTitolo();
    MostraPulsantiScorrimento(Geometria.RigheEccedono(NumeroRighe()));
    // Scrolls back up. The timer stops by itself once the first line reaches the top of the card.
    CmdSu_MouseDown();
    // A card opened or cleared during an event pass brings tiles of its own, already coloured.
    const int generazione = generazioneTessere;
    PassataEventi passata;
    // Tiles are recoloured one per event pass. The card is marked modified only if no other card
    // replaced these tiles in the meantime.
    for (std::size_t i = 0; i < P1.size(); ++i) {
        passata.Passa(i + 1 == P1.size());
        if (generazione != generazioneTessere)
            break;
        P1[i]->sfondo = testata.Colori.ColoreSfondo;
        P1[i]->update();
    }
    if (generazione == generazioneTessere)
        stato.SchedaModificata = true;
    QApplication::restoreOverrideCursor();
}

void Form1::PicLine_Paint(int k)
{
    Riga *riga = PicLine[k];
    // The values of now, kept for every later paint.
    riga->sfondo = [geometria = Geometria, alta = SfumaturaAlta, bassa = SfumaturaBassa,
                    colori = stato.Testata.Colori, tavolozza = palette()](QPainter &pittore) {
        DipingiRiga(pittore, geometria, alta, bassa, colori.SfondoRighe, colori.SfondoImmagini, tavolozza);
    };
    riga->areaParola = Geometria.RettTesto.AQRect();
    riga->maiuscolo = stato.Maiuscolo;
    riga->update();
}

void Form1::MostraPulsantiScorrimento(bool visibili)
{
    // Raising keeps the buttons above lines added later, since each new line is raised too.
    for (QPushButton *pulsante : {CmdGiu, CmdSu}) {
        pulsante->setVisible(visibili);
        if (visibili)
            pulsante->raise();
    }
}

void Form1::RigaAggiungi(QString rTag, bool automatico)
{
    rTag = rTag.trimmed();
    const int h = stato.Testata.AltezzaRighe;
    const bool riusaPrima = NumeroRighe() == 1 && PicLine[0]->isHidden();
    // The hidden first slot is reused, so it does not count against the limit.
    if (!riusaPrima && NumeroRighe() >= stato.MaxRighe) {
        piattaforma.Messaggio(QStringLiteral("Raggiunto il limite massimo di linee: ") + QString::number(stato.MaxRighe),
                              QStringLiteral("Overflow"), Pulsanti::Ok, Icona::Avviso);
        return;
    }
    // k is the index of the line being filled: 0 for the reused slot, otherwise the new last
    // index.
    int k = 0;
    if (riusaPrima) {
        PicLine[0]->setGeometry(Geometria.RettScheda.left, Geometria.RettScheda.top, Geometria.RettRiga.right,
                                Geometria.RettRiga.bottom);
        // Only the reused slot gets its drag setting here, taken from whether the mode is 1.
        Image1[0]->ImpostaTrascinabile(stato.ModoProgetto == 1);
    } else {
        k = NumeroRighe();
        const Riga *precedente = PicLine.back();
        PicLine.push_back(NuovaRiga(k));
        // A new line goes directly below the current last one, wherever scrolling has moved it.
        PicLine[k]->setGeometry(Geometria.RettScheda.left, precedente->y() + precedente->height(),
                                Geometria.RettRiga.right, Geometria.RettRiga.bottom);
        PicLine[k]->raise();
    }
    Image1[k]->setGeometry(ImmagineNonAdattata(h));
    Image1[k]->show();
    PicLine_Paint(k);
    PicLine[k]->show();
    PicLine[k]->parola = rTag;
    PicLine[k]->update();

    // An automatic add in mode 1 asks for a picture at once. If the line still has none
    // afterwards, it is removed again, so cancelling leaves no empty line.
    if (automatico) {
        if (stato.ModoProgetto == 1)
            Image1_MouseUp(k, Qt::LeftButton, 0);
        if (k < NumeroRighe() && Image1[k]->percorso.isEmpty()) {
            RigaElimina();
            return;
        }
    }
    if (PercorsoIcona(Image1[k]->percorso) || stato.ImmaginiProporzionate)
        ApplicaAdattamento(k);
    if (Geometria.RigheEccedono(NumeroRighe()))
        MostraPulsantiScorrimento(true);
    // An empty word means a blank line was added at the bottom, so the view scrolls down to it.
    if (rTag.isEmpty())
        CmdGiu_MouseDown();
    stato.SchedaModificata = true;
}

void Form1::RigaElimina()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only the last line is removed. When a is 0 it is the card's only line, and the slot is
    // cleared and hidden instead of deleted.
    const int a = NumeroRighe() - 1;
    NascondiEditor();
    for (Riga *riga : PicLine)
        riga->ImpostaCorrente(false);
    RigaCorrente = 0;

    // Tile 0 is never deleted: it goes back to the form, blank and hidden. Any other tile is
    // deleted and erased, which shifts the later indices down by one.
    auto togli = [this](std::size_t i) {
        if (i == 0) {
            P1[0]->setParent(this);
            P1[0]->lettera.clear();
            P1[0]->hide();
        } else {
            delete P1[i];
            P1.erase(P1.begin() + static_cast<std::ptrdiff_t>(i));
        }
    };
    if (a > 0) {
        QString posate;
        // The walk runs backwards so that erasing skips no tile. Prepending keeps the placed
        // letters in their P1 order.
        for (std::size_t i = P1.size(); i-- > 0;)
            if (P1[i]->parentWidget() == PicLine[a]) {
                posate.prepend(P1[i]->lettera);
                togli(i);
            }
        const QString parola = PicLine[a]->parola;
        delete PicLine[a]; // its picture goes with it
        PicLine.pop_back();
        Image1.pop_back();
        // The letters not yet placed still lie free somewhere: take one tile for each.
        for (QChar lettera : parola.mid(posate.size())) {
            for (std::size_t i = 0; i < P1.size(); ++i)
                if (P1[i]->parentWidget() == this && !P1[i]->isHidden()
                    && Maiuscole1252(P1[i]->lettera) == Maiuscole1252(QString(lettera))) {
                    togli(i);
                    break;
                }
        }
    } else {
        // With the only line gone, every tile is removed. Tile 0 goes last, so the erase loop
        // never reaches it.
        while (P1.size() > 1)
            togli(P1.size() - 1);
        togli(0);
        PicLine[0]->parola.clear();
        Image1[0]->Svuota();
        PicLine[0]->hide();
    }
    // Once the lines fit again, the scroll buttons hide and the view scrolls back to the top.
    if (Geometria.RigheInferiori(NumeroRighe())) {
        MostraPulsantiScorrimento(false);
        CmdSu_MouseDown();
    }
    stato.SchedaModificata = true;
    QApplication::restoreOverrideCursor();
}

void Form1::SelezionaRiga(int indice)
{
    // Out-of-range indices are ignored, so moving up from the first line or down from the last
    // does nothing.
    if (indice < 0 || indice >= NumeroRighe())
        return;
    RigaCorrente = indice;
    for (int k = 0; k < NumeroRighe(); ++k)
        PicLine[k]->ImpostaCorrente(k == indice);
}

void Form1::PicLine_MouseUp(int k, int pulsante, int modificatori, QPoint punto)
{
    if (pulsante != Qt::LeftButton)
        return;
    // A click left of the separator belongs to the picture and is handled as a picture click.
    if (punto.x() < Geometria.RettSeparatore.right) {
        Image1_MouseUp(k, pulsante, modificatori);
        return;
    }
    if (k != RigaCorrente)
        SelezionaRiga(k);
    // In mode 1, a click on the word area passes the line to SpostaTxt.
    if (stato.ModoProgetto == 1)
        SpostaTxt(k);
}

void Form1::PicScheda_MouseUp(int pulsante, QPoint punto)
{
    // Converts card-area coordinates to form coordinates, so a click on the card reaches the
    // form's handler and its menu.
    Form_MouseUp(pulsante, 0, punto.x() + PicScheda->x(), punto.y() + PicScheda->y());
}

void Form1::PicScheda_Resize()
{
    // The Up button sits at the card area's top right and the Down button at its bottom right. The
    // title box ends 20 pixels from the area's right edge and overlaps its top by 5 pixels.
    CmdSu->move(PicScheda->width() - CmdSu->width(), 0);
    CmdGiu->move(PicScheda->width() - CmdGiu->width(), PicScheda->height() - CmdGiu->height());
    PicDes->move(PicScheda->x() + PicScheda->width() - 20 - PicDes->width(), PicScheda->y() - PicDes->height() + 5);
}
