#include "cards/recuperoscheda.h"

#include <QDir>

#include "cards/foglioscheda.h"
#include "cards/form1.h"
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
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &RecuperoScheda::ScriviOra);
}

RecuperoScheda::~RecuperoScheda() { stato.SchedaModificata.AllaModifica({}); }

void RecuperoScheda::Cambiata()
{
    // Not restarted by the next change: typing on for a minute still writes every few seconds.
    if (timer.isActive())
        return;
    timer.start(int(AttesaScrittura(ritardo, ultimaScrittura.isValid() ? std::optional(ultimaScrittura.elapsed())
                                                                       : std::nullopt)));
}

void RecuperoScheda::ScriviOra()
{
    timer.stop();
    if (!attivo || !stato.SchedaModificata)
        return;
    if (!form.HaRighe()) {
        file.Togli();
        return;
    }
    ultimaScrittura.start();
    // A copy that cannot be written is no reason to interrupt the adult: the next change tries again.
    file.Scrivi({stato.Testata.Testi[0], stato.PercorsoScheda}, stato.Testata, righe.RigheMostrate(),
                SfondoDaSalvare(lavagna.PercorsoSfondo(), stato.Testata.ImmagineSfondo, stato.CartellaBase),
                stato.CartellaBase);
}

void RecuperoScheda::Togli()
{
    timer.stop();
    if (attivo)
        file.Togli();
}

bool RecuperoScheda::Offri()
{
    if (!attivo)
        return false;
    // Changes are followed from here on: laying out the empty card at start must not touch the
    // copy a crash left, whatever the time the question stays up.
    stato.SchedaModificata.AllaModifica([this] { Cambiata(); });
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
