/*
 * Lays out a printable card and sends its pages to the first printer, or, when there is none,
 * offers to write them to a PDF file. ImpaginaFoglio lays out the sheet against the printer's
 * printable area or the fixed PDF area, and PagineFoglio draws the pages for either output. Each
 * output call returns an optional error text, which is shown as a critical message.
 */
#include "fogli/stampafoglio.h"

#include "piattaforma/finestrafile.h"
#include "piattaforma/paginapdf.h"
#include "piattaforma/percorsolibero.h"
#include "piattaforma/piattaforma.h"

QString NomeTipoFoglio(TipoFoglio tipo)
{
    switch (tipo) {
    case TipoFoglio::Caselle: return QStringLiteral("caselle");
    case TipoFoglio::Ricalco: return QStringLiteral("ricalco");
    case TipoFoglio::Tessere: return QStringLiteral("tessere");
    }
    // Reached only when `tipo` holds a value the switch does not list; the name is then empty.
    return {};
}

void StampaFoglio(Piattaforma &piattaforma, const SchedaStampabile &scheda, const OpzioniFoglio &opzioni,
                  const QString &cartella)
{
    const QString stampante = piattaforma.PrimaStampante();
    if (!stampante.isEmpty()) {
        // The sheet is laid out only once a printer is known, because the page size comes from
        // that printer's printable area.
        const Foglio foglio = ImpaginaFoglio(scheda.titolo, scheda.righe, opzioni, piattaforma.AreaStampabile(stampante),
                                             MisuraFoglio);
        if (const std::optional<QString> errore =
                piattaforma.StampaDocumento(stampante, int(foglio.pagine.size()), PagineFoglio(foglio, scheda)))
            piattaforma.Messaggio(*errore, Icona::Critico);
        return;
    }
    // Any answer but Si ends here, with nothing saved.
    if (piattaforma.Messaggio(QStringLiteral("Non c'è una stampante. Salvo il foglio come PDF?"), QString(),
                              Pulsanti::SiNo, Icona::Domanda)
        != Risposta::Si)
        return;
    RichiestaFile richiesta;
    richiesta.Filtro = QStringLiteral("Documenti PDF (*.pdf)|*.pdf");
    richiesta.Estensione = QStringLiteral("pdf");
    richiesta.IndiceFiltro = 1;
    richiesta.Cartella = cartella;
    // The suggested name is the title made fit for a file name by NomeDiFile, then the kind: for
    // example "<nome> - ricalco.pdf".
    richiesta.NomeIniziale = QStringLiteral("%1 - %2.pdf")
                                 .arg(NomeDiFile(scheda.titolo, QStringLiteral("Scheda")), NomeTipoFoglio(opzioni.tipo));
    const QString percorso = FinestraFile(piattaforma, richiesta, 2);
    // An empty path ends here with no file written and no message.
    if (percorso.isEmpty())
        return;
    // The layout is done again, this time for AreaPdfMm rather than for a printer's area.
    const Foglio foglio = ImpaginaFoglio(scheda.titolo, scheda.righe, opzioni, AreaPdfMm, MisuraFoglio);
    if (const std::optional<QString> errore =
            piattaforma.ScriviPdfDocumento(percorso, int(foglio.pagine.size()), PagineFoglio(foglio, scheda)))
        piattaforma.Messaggio(*errore, Icona::Critico);
    else
        piattaforma.Messaggio(MessaggioSalvato(percorso, QStringLiteral("il foglio")), Icona::Informazione);
}
