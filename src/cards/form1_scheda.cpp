#include <QApplication>
#include <QCursor>

#include "app/finestrafile.h"
#include "app/percorsi.h"
#include "app/piattaforma.h"
#include "app/statoprogramma.h"
#include "cards/areascheda.h"
#include "cards/caricamentoscheda.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/lettorescheda.h"
#include "cards/riga.h"
#include "cards/salvataggioscheda.h"
#include "cards/tessera.h"
#include "cards/testatascheda.h"

namespace {
// The wait pointer for the life of a long operation.
struct PuntatoreAttesa {
    PuntatoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PuntatoreAttesa() { QApplication::restoreOverrideCursor(); }
};
} // namespace

void Form1::CheckChange()
{
    // Only a card with a visible first line has anything worth saving.
    if (!stato.SchedaModificata || PicLine[0]->isHidden())
        return;
    piattaforma.Beep(440, 50);
    piattaforma.Beep(880, 50);
    if (piattaforma.Messaggio(QStringLiteral("Salvare le modifiche apportate alla scheda?"), QString(), Pulsanti::SiNo,
                              Icona::Domanda)
        == Risposta::Si) {
        SchedaSalva(QString(), false);
        piattaforma.Beep(880, 50);
        piattaforma.Beep(440, 50);
    }
}

void Form1::CaricaValori()
{
    ::CaricaValori(stato.Testata);
}

void Form1::SchedaNuova()
{
    CheckChange();
    PuntatoreAttesa attesa;
    QCoreApplication::processEvents();
    SchedaScarica(false);
    CaricaValori();
    stato.PercorsoScheda.clear();
    stato.SchedaModificata = false;
}

bool Form1::SchedaCarica(QString percorso)
{
    CheckChange();
    if (percorso.isEmpty()) {
        RichiestaFile richiesta;
        richiesta.Titolo = QStringLiteral("Cerca nuove schede");
        richiesta.Filtro = QStringLiteral("Schede      (*.crd)|*.crd|Tutti i file   *.*|*.*");
        richiesta.Estensione = QStringLiteral("crd");
        richiesta.IndiceFiltro = 1;
        richiesta.Cartella = stato.CartellaSchede;
        percorso = FinestraFile(piattaforma, richiesta, 1);
    }
    if (percorso.isEmpty())
        return false;

    std::optional<PuntatoreAttesa> attesa(std::in_place);
    const LetturaScheda lettura = LettoreScheda(percorso).Leggi();
    if (!lettura.errore.isEmpty()) {
        attesa.reset();
        piattaforma.Messaggio(lettura.errore, QStringLiteral("Errore caricamento scheda"), Pulsanti::Ok, Icona::Critico);
        return false;
    }

    SchedaScarica(false);
    stato.PercorsoScheda = percorso;
    stato.Testata = lettura.testata;
    stato.Testata.Testi[0] = TitoloLetto(lettura.testata.Testi[0]);

    CaricamentoScheda caricamento(piattaforma, stato.CartellaBase, stato.MaxRighe);
    caricamento.CaricaRighe(lettura.righe, [this](const QString &immagine, const QString &parola) {
        RigaAggiungi(parola);
        Image1.back()->percorso = immagine;
        return true;
    });

    stato.SchedaModificata = false;
    attesa.reset();
    QCoreApplication::processEvents();
    caricamento.MessaggiFinali(stato.Testata.Testi[1]);
    return true;
}

void Form1::SchedaSalva(QString conNome, bool forza)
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
        return;

    std::optional<PuntatoreAttesa> attesa(std::in_place);
    QList<RigaDaSalvare> righe;
    for (std::size_t k = 0; k < PicLine.size(); ++k)
        righe.append({Image1[k]->percorso, PicLine[k]->parola});
    const QString errore = SalvaScheda(conNome, stato.Testata, righe, QString(), stato.CartellaBase);
    attesa.reset();
    if (!errore.isEmpty()) {
        // The card keeps its path and stays modified, so nothing is lost.
        piattaforma.Messaggio(errore, Icona::Avviso);
        return;
    }
    stato.PercorsoScheda = conNome;
    stato.Testata.Testi[0] = ParteDelPercorso(conNome, NomeBase);
    stato.SchedaModificata = false;
}

void Form1::SchedaScarica(bool soloTessere)
{
    while (P1.size() > 1) {
        delete P1.back();
        P1.pop_back();
    }
    P1[0]->hide();
    P1[0]->setParent(this);
    P1[0]->lettera.clear();
    if (soloTessere)
        return;
    while (PicLine.size() > 1) {
        delete PicLine.back(); // its picture goes with it
        PicLine.pop_back();
        Image1.pop_back();
    }
    Image1[0]->percorso.clear();
    PicLine[0]->hide();
    PicLine[0]->parola.clear();
    stato.SchedaModificata = false;
}

void Form1::RigaAggiungi(QString rTag)
{
    rTag = rTag.trimmed();
    if (static_cast<int>(PicLine.size()) == stato.MaxRighe) {
        piattaforma.Messaggio(QStringLiteral("Raggiunto il limite massimo di linee: ") + QString::number(stato.MaxRighe),
                              QStringLiteral("Overflow"), Pulsanti::Ok, Icona::Avviso);
        return;
    }
    if (PicLine.size() > 1 || !PicLine[0]->isHidden()) {
        PicLine.push_back(new Riga(PicScheda));
        Image1.push_back(new ImmagineRiga(PicLine.back()));
    }
    PicLine.back()->parola = rTag;
    PicLine.back()->show();
    stato.SchedaModificata = true;
}
