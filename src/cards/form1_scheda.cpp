#include <QCursor>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>

#include "piattaforma/finestrafile.h"
#include "piattaforma/finestre.h"
#include "formati/percorsi.h"
#include "piattaforma/piattaforma.h"
#include "aspetto/puntatoreattesa.h"
#include "cards/areascheda.h"
#include "cards/editorparola.h"
#include "cards/condivisionescheda.h"
#include "cards/form1.h"
#include "cards/recuperoscheda.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "cards/riquadrotitolo.h"
#include "cards/tessera.h"
#include "drawing/lavagnadisegno.h"
#include "model/adattaimmagine.h"
#include "model/caricamentoscheda.h"
#include "model/lettorescheda.h"
#include "model/percorsiimmagine.h"
#include "model/salvataggioscheda.h"
#include "model/statoprogramma.h"
#include "model/testatascheda.h"
#include "model/titoloscheda.h"

bool Form1::CheckChange()
{
    // A card completed in play keeps its lines, hidden: it is still worth saving.
    if (!stato.SchedaModificata || !HaRighe())
        return true;
    piattaforma.Beep(440, 50);
    piattaforma.Beep(880, 50);
    const Risposta risposta = piattaforma.Messaggio(QStringLiteral("Salvare le modifiche apportate alla scheda?"),
                                                    QString(), Pulsanti::SiNoAnnulla, Icona::Domanda);
    if (risposta == Risposta::Annulla)
        return false;
    if (risposta == Risposta::No)
        recupero->Togli();
    if (risposta == Risposta::Si) {
        // A save cancelled or failed leaves the card on screen, so nothing is lost.
        if (!SchedaSalva(QString(), false))
            return false;
        piattaforma.Beep(880, 50);
        piattaforma.Beep(440, 50);
    }
    return true;
}

void Form1::CaricaValori()
{
    ::CaricaValori(stato.Testata);
    RigaCorrente = 0;
    NewRect();
}

void Form1::SchedaNuova()
{
    if (!CheckChange())
        return;
    PuntatoreAttesa attesa;
    QCoreApplication::processEvents();
    SchedaScarica(false);
    lavagna->LoadBase(QString());
    CaricaValori();
    stato.Testata.ImmagineSfondo.clear();
    stato.PercorsoScheda.clear();
    AggiornaLayout();
    stato.SchedaModificata = false;
}

namespace {
// Paints of a widget held back while it lives, and one paint of all of it after.
class AggiornamentiSospesi {
public:
    explicit AggiornamentiSospesi(QWidget *widget) : widget(widget) { widget->setUpdatesEnabled(false); }
    ~AggiornamentiSospesi()
    {
        if (widget)
            widget->setUpdatesEnabled(true);
    }
    AggiornamentiSospesi(const AggiornamentiSospesi &) = delete;
    AggiornamentiSospesi &operator=(const AggiornamentiSospesi &) = delete;

private:
    QPointer<QWidget> widget;
};
} // namespace

bool Form1::SchedaCarica(QString percorso)
{
    if (!CheckChange())
        return false;
    if (percorso.isEmpty()) {
        RichiestaFile richiesta;
        richiesta.Titolo = QStringLiteral("Cerca nuove schede");
        richiesta.Filtro = QStringLiteral("Schede      (*.crd, *.crdz)|*.crd;*.crdz|Tutti i file   *.*|*.*");
        richiesta.Estensione = QStringLiteral("crd");
        richiesta.IndiceFiltro = 1;
        richiesta.Cartella = stato.CartellaSchede;
        percorso = FinestraFile(piattaforma, richiesta, 1);
    }
    // A package comes into the base folder first, and its card opens from there.
    percorso = SchedaDaAprire(percorso, stato.CartellaBase, piattaforma);
    if (percorso.isEmpty())
        return false;
    // A path given relative to the working folder, as a command line gives it, names this file
    // for the save and the recovery copy whatever the working folder becomes.
    percorso = QFileInfo(percorso).absoluteFilePath();

    std::optional<PuntatoreAttesa> attesa(std::in_place);
    const LetturaScheda lettura = LettoreScheda(percorso).Leggi();
    if (!lettura.errore.isEmpty()) {
        attesa.reset();
        piattaforma.Messaggio(lettura.errore, QStringLiteral("Errore caricamento scheda"), Pulsanti::Ok, Icona::Critico);
        return false;
    }

    // The old lines go and the new ones come unseen, shown once at the end: each event pass
    // that showed them half built cost a repaint of the whole card area, a lot on a 4K screen.
    std::optional<AggiornamentiSospesi> sospesi(std::in_place, PicScheda);
    SchedaScarica(false);
    const int generazione = generazioneTessere;
    stato.PercorsoScheda = percorso;
    stato.Testata = lettura.testata;
    AggiornaLayout();
    if (Ck2->isChecked())
        Ck2->click();

    CaricamentoScheda caricamento(piattaforma, stato.CartellaBase, stato.MaxRighe);
    caricamento.CaricaRighe(lettura.righe, [this](const QString &immagine, const QString &parola) {
        RigaAggiungi(parola, false);
        const int k = NumeroRighe() - 1;
        if (!Image1[k]->Carica(immagine)) {
            const RifiutoImmagine rifiuto = Image1[k]->Rifiuto();
            RigaElimina();
            return rifiuto;
        }
        Image1[k]->percorso = immagine;
        if (stato.ImmaginiProporzionate || PercorsoIcona(immagine))
            ApplicaAdattamento(k);
        return RifiutoImmagine::Nessuno;
    });

    const QString sfondo = ImmagineLetta(stato.Testata.ImmagineSfondo, stato.CartellaBase);
    caricamento.AggiungiRifiuto(sfondo, lavagna->LoadBase(sfondo));
    sospesi.reset();
    attesa.reset();
    // Laying the lines out is not a change: leaving during the fly-in asks nothing.
    stato.SchedaModificata = false;
    SelezionaRiga(0);
    // The card's welcome comes before its tiles, so the child starts while they fly in.
    QCoreApplication::processEvents();
    caricamento.MessaggiFinali(stato.Testata.Testi[1]);
    // A card cleared or opened while this one was read has taken over: this one stops here.
    if (generazione != generazioneTessere)
        return false;
    stato.AnimaTessere = stato.Testata.AnimaApertura;
    stato.SuoniAttivi = stato.Testata.AnimaApertura;
    const bool complete = Tessere(caricamento.ParoleAggiunte());
    stato.AnimaTessere = true;
    stato.SuoniAttivi = true;
    return complete;
}

bool Form1::SchedaSalva(QString conNome, bool forza)
{
    if (conNome.isEmpty())
        conNome = stato.PercorsoScheda;
    if (forza)
        conNome.clear();
    if (conNome.isEmpty()) {
        RichiestaFile richiesta;
        richiesta.Filtro = QStringLiteral("Schede       (*.crd)|*.crd|Tutti i file|*.*");
        richiesta.Estensione = QStringLiteral("crd");
        richiesta.IndiceFiltro = 1;
        richiesta.Cartella = stato.CartellaSchede;
        richiesta.NomeIniziale = stato.Testata.Testi[0];
        conNome = FinestraFile(piattaforma, richiesta, 2);
    }
    if (conNome.isEmpty())
        return false;

    std::optional<PuntatoreAttesa> attesa(std::in_place);
    QList<RigaDaSalvare> righe;
    for (int k = 0; k < NumeroRighe(); ++k)
        righe.append({Image1[k]->percorso, PicLine[k]->parola});
    const QString sfondo = SfondoDaSalvare(lavagna->PercorsoSfondo(), stato.Testata.ImmagineSfondo, stato.CartellaBase);
    const QString errore = SalvaScheda(conNome, stato.Testata, righe, sfondo, stato.CartellaBase);
    if (!errore.isEmpty()) {
        attesa.reset();
        // The card keeps its path and stays modified, so nothing is lost.
        piattaforma.Messaggio(QStringLiteral("Non ho salvato la scheda \"%1\": %2")
                                  .arg(QFileInfo(conNome).fileName(), errore.left(1).toLower() + errore.mid(1)),
                              Icona::Avviso);
        return false;
    }
    stato.PercorsoScheda = conNome;
    stato.Testata.ImmagineSfondo = sfondo;
    stato.Testata.Testi[0] = ParteDelPercorso(conNome, NomeBase);
    AggiornaTitolo();
    stato.SchedaModificata = false;
    recupero->Togli();
    return true;
}

void Form1::SchedaScarica(bool soloTessere)
{
    if (!soloTessere)
        lavagna->ChiudiTavolozza();
    NascondiEditor();
    lavagna->CartaScaricata(Ck2->isChecked());
    for (Riga *riga : PicLine)
        riga->ImpostaCorrente(false);
    TogliEtichette();
    ++generazioneTessere;
    Occupato = false;
    letterePendenti.clear();
    while (P1.size() > 1) {
        delete P1.back();
        P1.pop_back();
    }
    P1[0]->setParent(this);
    P1[0]->hide();
    P1[0]->lettera.clear();
    if (soloTessere)
        return;
    MostraPulsantiScorrimento(false);
    RigaCorrente = 0;
    while (PicLine.size() > 1) {
        delete PicLine.back(); // its picture goes with it
        PicLine.pop_back();
        Image1.pop_back();
    }
    Image1[0]->Svuota();
    PicLine[0]->hide();
    PicLine[0]->parola.clear();
    stato.SchedaModificata = false;
}

void Form1::AggiornaTitolo()
{
    const QString testo = TestoTitolo(stato.Testata.Testi[0], stato.PercorsoScheda);
    const int larghezza = LarghezzaTitolo(testo, PicDes->font());
    PicDes->setGeometry(PicScheda->x() + PicScheda->width() - larghezza - 30, PicDes->y(), larghezza, PicDes->height());
    RettTitolo = {0, 0, larghezza, PicDes->height()};
    RitagliaArrotondato(PicDes, 0, 0, larghezza, PicDes->height(), 13);
    PicDes->Imposta(testo, stato.Testata.Colori.ColoreTitolo);
}
