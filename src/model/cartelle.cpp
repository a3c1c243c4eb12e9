/*
 * Picks the base folder, seeds a per-user folder with sample content and records every data path
 * in StatoProgramma. CartellaBase(programma, scrivibile) decides between the program folder and
 * the per-user one and, for the latter, runs SeminaDatiUtente, which copies each sample folder the
 * user lacks through CopiaCartella. PreparaCartelle then derives all paths from the chosen base.
 */
#include "model/cartelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include "formati/percorsi.h"
#include "model/statoprogramma.h"

namespace {
const QStringList CartelleDati = {QStringLiteral("Schede"), QStringLiteral("Icone"), QStringLiteral("Disegni")};

void CopiaCartella(const QString &da, const QString &a)
{
    QDir().mkpath(a);
    // Subdirectories walks the whole tree, files and folders alike.
    QDirIterator it(da, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sorgente = it.next();
        // The path relative to the source keeps the tree's layout under the destination.
        const QString destinazione = a + u'/' + QDir(da).relativeFilePath(sorgente);
        // Folders are created as met, so empty ones are copied too.
        if (it.fileInfo().isDir())
            QDir().mkpath(destinazione);
        else
            QFile::copy(sorgente, destinazione);
    }
}

// Each folder is copied only when the user has none yet, so cards the user deleted or changed
// are never brought back.
void SeminaDatiUtente(const QString &base, const QString &campioni)
{
    // locate gives an empty string when no installed content is found, and then nothing is seeded.
    if (campioni.isEmpty())
        return;
    for (const QString &nome : CartelleDati) {
        const QString destinazione = UnisciPercorso(base, nome);
        // A sample folder is copied only when it exists and the user has none of that name.
        if (!EsisteFile(destinazione) && EsisteFile(UnisciPercorso(campioni, nome)))
            CopiaCartella(UnisciPercorso(campioni, nome), destinazione);
    }
}
} // namespace

QString CartellaBase(const QString &programma, bool scrivibile)
{
    // A program folder that holds Schede counts as a portable install.
    const bool portatile = EsisteFile(UnisciPercorso(programma, QStringLiteral("Schede")));
    if (scrivibile && portatile)
        return programma;
    const QString utente = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(utente);
    // A read-only portable install seeds from its own folder; otherwise from the installed data
    // folder.
    SeminaDatiUtente(utente, portatile ? programma
                                       : QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                                QStringLiteral("velumbo"), QStandardPaths::LocateDirectory));
    return utente;
}

QString CartellaBase()
{
    const QString programma = QCoreApplication::applicationDirPath();
    // Writability is judged on the executable's folder itself.
    return CartellaBase(programma, QFileInfo(programma).isWritable());
}

void PreparaCartelle(StatoProgramma &stato, const QString &cartellaBase)
{
    stato.CartellaBase = cartellaBase;
    stato.FileTemporaneo = UnisciPercorso(cartellaBase, QStringLiteral("CRD") + QStringLiteral(".tmp"));
    stato.CartellaSchede = UnisciPercorso(cartellaBase, QStringLiteral("Schede/"));
    stato.CartellaIcone = UnisciPercorso(cartellaBase, QStringLiteral("Icone/"));
    stato.CartellaDisegni = UnisciPercorso(cartellaBase, QStringLiteral("Disegni/"));
    stato.CartellaColorati = UnisciPercorso(stato.CartellaDisegni, QStringLiteral("Colorati/"));
    stato.CartellaRecupero = UnisciPercorso(cartellaBase, QStringLiteral("Recupero/"));
    // Only Schede, Icone and Disegni are created below; the other folders are left to whoever uses
    // them.
    stato.CartellaImmagini = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Read-only media simply leave a folder missing; its users cope with an empty folder.
    for (const QString *cartella : {&stato.CartellaSchede, &stato.CartellaIcone, &stato.CartellaDisegni})
        if (!EsisteFile(*cartella))
            QDir().mkpath(*cartella);
}
