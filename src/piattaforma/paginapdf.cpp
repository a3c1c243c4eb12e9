/*
 * Writes one page as a PDF under an unused name in a folder and reports, through the platform,
 * either the error or the saved path.
 */
#include "piattaforma/paginapdf.h"

#include "piattaforma/percorsolibero.h"

QString MessaggioSalvato(const QString &percorso, const QString &oggetto)
{
    return QStringLiteral("Ho salvato %1 nel file\n%2").arg(oggetto, QDir::toNativeSeparators(percorso));
}

void SalvaPaginaPdf(Piattaforma &piattaforma, const QDir &cartella, const QString &nome, const DisegnaPagina &disegna,
                    const QString &oggetto)
{
    const QString percorso = PercorsoLibero(cartella, nome, QStringLiteral("pdf"));
    // Any returned text is the failure's description, shown as critical.
    if (const std::optional<QString> errore = piattaforma.ScriviPdf(percorso, disegna))
        piattaforma.Messaggio(*errore, Icona::Critico);
    else
        piattaforma.Messaggio(MessaggioSalvato(percorso, oggetto), Icona::Informazione);
}
