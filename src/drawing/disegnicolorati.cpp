/*
 * Saves a PNG drawing under a free name in the first folder of a list that can take it, trying the
 * folders in order and collecting each one's error. Each file is created with NewOnly. If the
 * chosen name turns out to exist when opening, a fresh path is picked and the write is tried
 * again. CartellaScrivibile returns the first folder that can be created and can hold a temporary
 * file.
 */
#include "drawing/disegnicolorati.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "piattaforma/percorsolibero.h"

namespace {
QString Cartella(const QString &cartella) { return QDir::toNativeSeparators(QDir::cleanPath(cartella)); }

// Why a folder cannot be made, empty when it is there.
QString CreaCartella(const QString &cartella)
{
    return QDir().mkpath(cartella) ? QString() : QStringLiteral("non si può creare la cartella");
}

// Writes into a new file only: a name taken meanwhile is never truncated.
QString ScriviNuovo(const QImage &disegno, const QString &percorso, bool &occupato)
{
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Only a file that now exists counts as a name clash and leads to a retry. Any other
        // failure to open ends the attempts in that folder.
        occupato = QFileInfo::exists(percorso);
        return file.errorString();
    }
    const bool scritto = disegno.save(&file, "PNG") && file.flush();
    const QString errore = file.errorString();
    file.close();
    // The file's error is checked after close, which can still fail while flushing. Any failed
    // write removes the partial file, so no broken PNG is left behind.
    if (scritto && file.error() == QFileDevice::NoError)
        return {};
    file.remove();
    return errore.isEmpty() ? QStringLiteral("scrittura non riuscita") : errore;
}
} // namespace

QString NomeDisegnoColorato(const QString &titolo, const QDateTime &quando)
{
    return NomeDiFile(titolo, QStringLiteral("Disegno")) + u' ' + quando.toString(QStringLiteral("yyyy-MM-dd HH.mm"));
}

EsitoConservazione ConservaDisegno(const QImage &disegno, const QString &nome, const QStringList &cartelle)
{
    QStringList errori;
    for (const QString &cartella : cartelle) {
        // Empty entries are skipped and add no line to the error list.
        if (cartella.isEmpty())
            continue;
        QString errore = CreaCartella(cartella);
        // The loop keeps retrying while names clash. It leaves the folder on the first error that
        // is not a clash, and that error is recorded.
        while (errore.isEmpty()) {
            const QString percorso = PercorsoLibero(QDir(cartella), nome, QStringLiteral("png"));
            bool occupato = false;
            errore = ScriviNuovo(disegno, percorso, occupato);
            if (errore.isEmpty())
                return {percorso, {}};
            if (occupato)
                errore.clear();
        }
        errori.append(QStringLiteral("%1: %2").arg(Cartella(cartella), errore));
    }
    // This is reached only when no folder took the drawing. The message lists one line per
    // non-empty folder tried.
    return {{}, QStringLiteral("Non ho potuto conservare il disegno.\n%1").arg(errori.join(u'\n'))};
}

QString CartellaScrivibile(const QStringList &cartelle)
{
    for (const QString &cartella : cartelle)
        if (!cartella.isEmpty() && CreaCartella(cartella).isEmpty() && QTemporaryFile(QDir(cartella).filePath(QStringLiteral("prova"))).open())
            return cartella;
    return {};
}
