#include "cards/recuperoscheda.h"

#include <QDir>
#include <QFileInfo>

#include "cards/foglioscheda.h"
#include "cards/form1.h"
#include "drawing/disegnicolorati.h"
#include "drawing/lavagnadisegno.h"
#include "model/statoprogramma.h"
#include "piattaforma/piattaforma.h"

RecuperoScheda::RecuperoScheda(Form1 &form, const SchedaPerFoglio &righe, const LavagnaDisegno &lavagna,
                               StatoProgramma &stato, Piattaforma &piattaforma)
    : form(form)
    , righe(righe)
    , lavagna(lavagna)
    , stato(stato)
    , piattaforma(piattaforma)
    , file(stato.CartellaRecupero)
    , blocco(QDir(stato.CartellaRecupero).filePath(QStringLiteral("velumbo.lock")))
{
    // A lock left by a killed run is stale and taken over.
    attivo = QDir().mkpath(stato.CartellaRecupero) && blocco.tryLock(0);
    connect(&lavagna, &LavagnaDisegno::DisegnoCambiato, this, [this] { disegno.Cambiata(); });
    connect(&lavagna, &LavagnaDisegno::DisegnoConservato, this, [this] {
        disegno.Ferma();
        if (attivo)
            file.TogliDisegno();
    });
}

RecuperoScheda::~RecuperoScheda() { stato.SchedaModificata.AllaModifica({}); }

ScritturaDifferita::ScritturaDifferita(std::function<void()> scrivi)
{
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer, std::move(scrivi));
}

void ScritturaDifferita::Cambiata()
{
    if (timer.isActive())
        return;
    timer.start(int(AttesaScrittura(ritardo, ultimaScrittura.isValid() ? std::optional(ultimaScrittura.elapsed())
                                                                       : std::nullopt)));
}

void RecuperoScheda::ScriviOra()
{
    scheda.Ferma();
    if (!attivo || !stato.SchedaModificata)
        return;
    if (!form.HaRighe()) {
        file.Togli();
        return;
    }
    scheda.Scritta();
    // A copy that cannot be written is no reason to interrupt the adult: the next change tries again.
    file.Scrivi({stato.Testata.Testi[0], stato.PercorsoScheda}, stato.Testata, righe.RigheMostrate(),
                SfondoDaSalvare(lavagna.PercorsoSfondo(), stato.Testata.ImmagineSfondo, stato.CartellaBase),
                stato.CartellaBase);
}

void RecuperoScheda::ScriviDisegnoOra()
{
    disegno.Ferma();
    if (!attivo || !lavagna.DaConservare())
        return;
    disegno.Scritta();
    // As for the card: the next stroke tries again.
    file.ScriviDisegno(lavagna.Gesti().Immagine(), stato.Testata.Testi[0]);
}

void RecuperoScheda::ConservaDisegnoRimasto()
{
    if (!QFileInfo::exists(file.FileDisegno()))
        return;
    const DisegnoRecuperato rimasto = file.LeggiDisegno();
    // Kept without a question, as the board keeps every coloured drawing.
    const EsitoConservazione esito =
        rimasto.immagine.isNull()
            ? EsitoConservazione{{}, QStringLiteral("Il disegno non si può leggere.")}
            : ConservaDisegno(rimasto.immagine, NomeDisegnoColorato(rimasto.titolo, rimasto.quando),
                              {stato.CartellaColorati, stato.CartellaImmagini});
    if (!esito.percorso.isEmpty()) {
        file.TogliDisegno();
        piattaforma.Messaggio(QStringLiteral("Il disegno colorato prima della chiusura improvvisa è stato salvato in \"%1\".")
                                  .arg(QDir::toNativeSeparators(esito.percorso)),
                              Icona::Informazione);
        return;
    }
    const QString scartati = file.ScartaDisegno();
    piattaforma.Messaggio(QStringLiteral("Non riesco a salvare il disegno colorato prima della chiusura improvvisa: %1\n"
                                         "L'ho messo da parte nella cartella \"%2\".")
                              .arg(esito.errore, QDir::toNativeSeparators(scartati.isEmpty() ? stato.CartellaRecupero : scartati)),
                          Icona::Avviso);
}

void RecuperoScheda::Togli()
{
    scheda.Ferma();
    if (attivo)
        file.Togli();
}

bool RecuperoScheda::Offri()
{
    if (!attivo)
        return false;
    ConservaDisegnoRimasto();
    // Changes are followed from here on: laying out the empty card at start must not touch the
    // copy a crash left, whatever the time the question stays up.
    stato.SchedaModificata.AllaModifica([this] { scheda.Cambiata(); });
    if (!file.Esiste())
        return false;
    const LetturaRecupero lettura = file.Leggi();
    if (!lettura.errore.isEmpty()) {
        const QString scartati = file.Scarta();
        piattaforma.Messaggio(QStringLiteral("Non riesco a recuperare la scheda rimasta senza salvare: %1\n"
                                             "L'ho messa da parte nella cartella \"%2\".")
                                  .arg(lettura.errore, QDir::toNativeSeparators(scartati.isEmpty() ? stato.CartellaRecupero : scartati)),
                              Icona::Avviso);
        return false;
    }
    const Risposta risposta = piattaforma.Messaggio(
        QStringLiteral("Velumbo si è chiuso senza salvare «%1». Vuoi recuperare la scheda?").arg(lettura.descrizione.titolo),
        QString(), Pulsanti::SiNo, Icona::Domanda);
    if (risposta != Risposta::Si) {
        file.Scarta();
        return false;
    }
    // The adult who made the changes goes on with them where Ctrl+S and the card's tools are.
    if (stato.ModoProgetto == 0)
        form.CambiaModo(6);
    form.SchedaCarica(file.FileScheda());
    // Read moments ago, but a card that did not open after all is kept aside, not lost.
    if (stato.PercorsoScheda != file.FileScheda()) {
        file.Scarta();
        return false;
    }
    stato.PercorsoScheda = lettura.descrizione.percorso;
    stato.Testata.Testi[0] = lettura.descrizione.titolo;
    form.AggiornaTitolo();
    stato.SchedaModificata = true;
    return true;
}
