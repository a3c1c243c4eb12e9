#include "app/finestrafile.h"
#include "app/piattaforma.h"
#include "app/statoprogramma.h"
#include "cards/adattaimmagine.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/regoleparola.h"
#include "cards/riga.h"

void Form1::ApplicaAdattamento(int k)
{
    ImmagineRiga *immagine = Image1[k];
    if (const auto posto = AdattaImmagine(immagine->DimensioneNaturale(), PercorsoIcona(immagine->percorso),
                                          stato.Testata.AltezzaRighe))
        immagine->setGeometry(*posto);
}

void Form1::Image1_MouseUp(int k, int pulsante, int modificatori)
{
    SelezionaRiga(k);
    // Ctrl+click belongs to the icon editor.
    if (stato.ModoProgetto != 1 || modificatori == 2 || pulsante == 0)
        return;
    RichiestaFile richiesta;
    richiesta.Titolo = QStringLiteral("Carica immagine");
    richiesta.Filtro = QStringLiteral("Tutte le immagini|*.jpg;*.jpeg;*.gif;*.wmf;*.bmp;*.ico|Tutti i file|*.*");
    richiesta.IndiceFiltro = 1;
    richiesta.Cartella = stato.CartellaIcone;
    const QString file = FinestraFile(piattaforma, richiesta, 1);
    if (file.isEmpty())
        return;
    ImmagineRiga *immagine = Image1[k];
    if (!immagine->Carica(file)) {
        // The line is left without a picture; its path still names the previous file.
        piattaforma.Messaggio(QStringLiteral("Impossibile leggere l'immagine \"%1\".").arg(file), Icona::Critico);
        return;
    }
    immagine->percorso = file;
    if (stato.ImmaginiProporzionate)
        ApplicaAdattamento(k);
    else
        immagine->setGeometry(ImmagineNonAdattata(stato.Testata.AltezzaRighe));
    PicLine[k]->parola = InputCheck(file, Geometria.CapacitaRiga());
    PicLine[k]->update();
    stato.SchedaModificata = true;
}
