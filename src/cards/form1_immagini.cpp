/*
 * Loads and sizes the picture beside each card line and handles clicks on it. In play mode a click
 * hints at the line's next letter. In project mode, modifier value 2 opens the picture in
 * pixelotto, and another click picks a file, loads it and sets the line's word from InputCheck on
 * the path. ImmaginiProporzionate decides whether the size comes from AdattaImmagine or from the
 * fixed ImmagineNonAdattata.
 */
#include <QPointer>

#include "aspetto/arrotonda.h"
#include "piattaforma/attendi.h"
#include "piattaforma/finestrafile.h"
#include "formati/percorsi.h"
#include "piattaforma/piattaforma.h"
#include "formati/testo1252.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/pixelottoscheda.h"
#include "cards/riga.h"
#include "model/adattaimmagine.h"
#include "model/maschereimmagini.h"
#include "model/regoleparola.h"
#include "model/statoprogramma.h"

void Form1::ApplicaAdattamento(int k)
{
    ImmagineRiga *immagine = Image1[k];
    // The geometry changes only when AdattaImmagine returns a place; otherwise the picture keeps
    // its current one.
    if (const auto posto = AdattaImmagine(immagine->DimensioneNaturale(), PercorsoIcona(immagine->percorso),
                                          stato.Testata.AltezzaRighe))
        immagine->setGeometry(*posto);
}

bool Form1::CaricaImmagineRiga(int k, const QString &file)
{
    ImmagineRiga *immagine = Image1[k];
    // A failed load returns before percorso or geometry are touched.
    if (!immagine->Carica(file))
        return false;
    immagine->percorso = file;
    if (stato.ImmaginiProporzionate)
        ApplicaAdattamento(k);
    else
        immagine->setGeometry(ImmagineNonAdattata(stato.Testata.AltezzaRighe));
    return true;
}

void Form1::AvviaIcone()
{
    pixelotto->Avvia();
}

void Form1::Image1_MouseUp(int k, int pulsante, int modificatori)
{
    if (k < 0 || k >= NumeroRighe())
        return;
    SelezionaRiga(k);
    if (stato.ModoProgetto == 0) {
        SuggerisciLettera(k, pulsante, modificatori);
        return;
    }
    // A button value of 0 is ignored.
    if (stato.ModoProgetto != 1 || pulsante == 0)
        return;
    if (modificatori == 2) {
        if (EsisteFile(Image1[k]->percorso))
            pixelotto->ApriImmagine(k);
        return;
    }
    RichiestaFile richiesta;
    richiesta.Titolo = QStringLiteral("Carica immagine");
    // The filter is made of "label|patterns" pairs with patterns joined by ';'; IndiceFiltro 1
    // selects the first pair.
    richiesta.Filtro = QStringLiteral("Tutte le immagini|%1|Tutti i file|*.*").arg(MaschereImmagini().join(u';'));
    richiesta.IndiceFiltro = 1;
    richiesta.Cartella = stato.CartellaIcone;
    const QString file = FinestraFile(piattaforma, richiesta, 1);
    if (file.isEmpty())
        return;
    if (!CaricaImmagineRiga(k, file)) {
        // The line is left without a picture; its path still names the previous file.
        piattaforma.Messaggio(QStringLiteral("Impossibile leggere l'immagine \"%1\". %2").arg(file, FraseRifiuto(Image1[k]->Rifiuto())),
                              Icona::Critico);
        return;
    }
    PicLine[k]->parola = InputCheck(file, Geometria.CapacitaRiga());
    PicLine[k]->update();
    stato.SchedaModificata = true;
}

void Form1::SuggerisciLettera(int k, int pulsante, int modificatori)
{
    const QString parola = PicLine[k]->parola;
    const int posate = TesserePosate(k);
    // A complete word gets no hint.
    if (posate >= parola.size())
        return;
    const QString prossima = Maiuscole1252(parola.mid(posate, 1));
    // The tiles are copied into guarded pointers because Attendi lets events run, and a tile
    // deleted meanwhile turns null instead of dangling.
    const QList<QPointer<Tessera>> tessere(P1.begin(), P1.end());
    for (const QPointer<Tessera> &tessera : tessere) {
        if (!tessera || tessera->parentWidget() != this || Maiuscole1252(tessera->lettera) != prossima)
            continue;
        tessera->raise();
        if (pulsante == Qt::LeftButton) {
            // Three blinks, each a little lighter than the one before.
            const Colore sfondo = stato.Testata.Colori.ColoreSfondo;
            for (int i = 0; i < 3 && tessera; ++i) {
                // The amounts passed to VariaColore are -50, -25 and then -50/3 rounded.
                tessera->sfondo = VariaColore(sfondo, Arrotonda(-50.0 / (i + 1)));
                tessera->update();
                Attendi(0.2);
                if (!tessera)
                    return;
                tessera->sfondo = sfondo;
                tessera->update();
                Attendi(0.2);
            }
            return;
        }
        // Right button with modifier value 7 drops the tile straight into its slot; if it was the
        // last letter, the line is finished.
        if (pulsante == Qt::RightButton && modificatori == 7) {
            tessera->setParent(PicLine[k]);
            tessera->move(Geometria.PosizioneCasella(posate));
            tessera->show();
            if (posate + 1 == parola.size())
                RigaFinita(k);
            return;
        }
    }
}
