/*
 * Saves a drawn page as a PDF under a name that no file in the folder holds yet, then reports the
 * outcome to the user through the platform's message box.
 */
#include "app/paginapdf.h"

#include <QFileInfo>

QString PercorsoPdfLibero(const QDir &cartella, const QString &nome)
{
    QString percorso = cartella.filePath(nome + QStringLiteral(".pdf"));
    // With Tabella.pdf and Tabella (2).pdf present, n reaches 3 and the result is Tabella (3).pdf.
    for (int n = 2; QFileInfo::exists(percorso); ++n)
        percorso = cartella.filePath(QStringLiteral("%1 (%2).pdf").arg(nome).arg(n));
    return percorso;
}

void SalvaPaginaPdf(Piattaforma &piattaforma, const QDir &cartella, const QString &nome, const DisegnaPagina &disegna,
                    const QString &oggetto)
{
    const QString percorso = PercorsoPdfLibero(cartella, nome);
    if (const std::optional<QString> errore = piattaforma.ScriviPdf(percorso, disegna))
        piattaforma.Messaggio(*errore, Icona::Critico);
    else
        piattaforma.Messaggio(QStringLiteral("Ho salvato %1 nel file\n%2").arg(oggetto, QDir::toNativeSeparators(percorso)),
                              Icona::Informazione);
}
