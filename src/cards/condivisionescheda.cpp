/*
 * Shares a card as a .crdz package and opens a package the user chose. CondividiScheda works in a
 * fixed order: save through the card screen, warn about missing pictures, ask for the output file,
 * then build the package and report the outcome. A failed save, a refusal or an empty path along
 * the way stops it before anything is written. SchedaDaAprire returns ordinary card paths
 * unchanged and unpacks packages into the base folder first.
 */
#include "cards/condivisionescheda.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "piattaforma/finestrafile.h"
#include "piattaforma/percorsolibero.h"
#include "piattaforma/piattaforma.h"
#include "model/statoprogramma.h"
#include "pacchetto/pacchettoscheda.h"

void CondividiScheda(StatoProgramma &stato, Piattaforma &piattaforma, SchedaPerCondivisione &scheda)
{
    // The package holds the card as it is on disk.
    if (!scheda.SalvaScheda())
        return;
    // Checked after the save, so the list describes the card file as just written.
    const QStringList mancanti = ImmaginiMancanti(stato.PercorsoScheda, stato.CartellaBase);
    if (!mancanti.isEmpty()) {
        QStringList nomi;
        // Cards store "\" whatever the system.
        for (QString mancante : mancanti)
            nomi.append(QFileInfo(mancante.replace(u'\\', u'/')).fileName());
        // The wording changes with the count: three missing pictures give "Mancano 3 immagini:
        // a.png, b.png, c.png." and then the question.
        const QString domanda = QStringLiteral("%1: %2.\nCreo il pacchetto senza?")
                                    .arg(mancanti.size() == 1 ? QStringLiteral("Manca 1 immagine")
                                                              : QStringLiteral("Mancano %1 immagini").arg(mancanti.size()),
                                         nomi.join(QStringLiteral(", ")));
        // Any answer other than Si cancels the share.
        if (piattaforma.Messaggio(domanda, QStringLiteral("Condividi scheda"), Pulsanti::SiNo, Icona::Domanda) != Risposta::Si)
            return;
    }
    RichiestaFile richiesta;
    richiesta.Titolo = QStringLiteral("Condividi scheda");
    richiesta.Filtro = QStringLiteral("Pacchetti di schede (*.crdz)|*.crdz");
    richiesta.Estensione = QStringLiteral("crdz");
    richiesta.IndiceFiltro = 1;
    richiesta.Cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggested name is the first header text turned into a file name, plus the package
    // extension.
    richiesta.NomeIniziale = NomeDiFile(stato.Testata.Testi[0], QStringLiteral("Scheda")) + QStringLiteral(".crdz");
    const QString uscita = FinestraFile(piattaforma, richiesta, 2);
    // An empty path ends the share without writing anything.
    if (uscita.isEmpty())
        return;
    // CreaPacchetto signals success with an empty string; any other text is the reason shown to
    // the user.
    const QString errore = CreaPacchetto(stato.PercorsoScheda, stato.CartellaBase, uscita);
    if (errore.isEmpty())
        piattaforma.Messaggio(QStringLiteral("Ho creato il pacchetto\n%1").arg(QDir::toNativeSeparators(uscita)),
                              QStringLiteral("Condividi scheda"), Pulsanti::Ok, Icona::Informazione);
    else
        piattaforma.Messaggio(QStringLiteral("Impossibile creare il pacchetto: %1").arg(errore),
                              QStringLiteral("Condividi scheda"), Pulsanti::Ok, Icona::Critico);
}

QString SchedaDaAprire(const QString &percorso, const QString &cartellaBase, Piattaforma &piattaforma)
{
    // The check ignores case, so "CARD.CRDZ" is unpacked too; any other path is returned as given.
    if (!percorso.endsWith(QStringLiteral(".crdz"), Qt::CaseInsensitive))
        return percorso;
    const PacchettoAperto aperto = ApriPacchetto(percorso, cartellaBase);
    // Only the message depends on the error; the caller gets aperto.scheda either way.
    if (!aperto.errore.isEmpty())
        piattaforma.Messaggio(aperto.errore, QStringLiteral("Errore caricamento scheda"), Pulsanti::Ok, Icona::Critico);
    return aperto.scheda;
}
