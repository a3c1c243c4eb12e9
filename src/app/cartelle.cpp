/*
 * Picks the base folder for the program's data and lays out the files and folders under it.
 * CartellaBase prefers the executable's folder when it is writable and holds Schede. Otherwise it
 * uses the per-user data folder and copies into it any data folder missing there from the copy
 * installed with the program. PreparaCartelle then stores every path in the program state and
 * creates any data folder still missing.
 */
#include "app/cartelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/percorsi.h"
#include "app/statoprogramma.h"

namespace {
// The three data folders that are seeded into the user folder and created when missing.
const QStringList CartelleDati = {QStringLiteral("Schede"), QStringLiteral("Icone"), QStringLiteral("Disegni")};

void CopiaCartella(const QString &da, const QString &a)
{
    QDir().mkpath(a);
    QDirIterator it(da, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sorgente = it.next();
        // The destination keeps the entry's path relative to da, so the copied tree has the same
        // shape; QFile::copy leaves a file that already exists untouched.
        const QString destinazione = a + u'/' + QDir(da).relativeFilePath(sorgente);
        if (it.fileInfo().isDir())
            QDir().mkpath(destinazione);
        else
            QFile::copy(sorgente, destinazione);
    }
}

void SeminaDatiUtente(const QString &base)
{
    const QString installati = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("velumbo"),
                                                      QStandardPaths::LocateDirectory);
    // Without installed content there is nothing to copy; PreparaCartelle later creates the
    // folders empty.
    if (installati.isEmpty())
        return;
    for (const QString &nome : CartelleDati) {
        const QString destinazione = UnisciPercorso(base, nome);
        // Only a folder absent from the user folder is copied, so later runs never overwrite the
        // user's own cards or pictures.
        if (!EsisteFile(destinazione) && EsisteFile(UnisciPercorso(installati, nome)))
            CopiaCartella(UnisciPercorso(installati, nome), destinazione);
    }
}
} // namespace

QString CartellaBase()
{
    const QString programma = QCoreApplication::applicationDirPath();
    const QFileInfo info(programma);
    // Both conditions are needed: a writable folder without Schede is not treated as a portable
    // install.
    if (info.isWritable() && EsisteFile(UnisciPercorso(programma, QStringLiteral("Schede"))))
        return programma;
    const QString utente = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(utente);
    SeminaDatiUtente(utente);
    return utente;
}

void PreparaCartelle(StatoProgramma &stato, const QString &cartellaBase)
{
    stato.CartellaBase = cartellaBase;
    stato.FileTemporaneo = UnisciPercorso(cartellaBase, QStringLiteral("CRD") + QStringLiteral(".tmp"));
    stato.FileGuida = UnisciPercorso(cartellaBase, QStringLiteral("VelumboHelp.hlp"));
    stato.CartellaSchede = UnisciPercorso(cartellaBase, QStringLiteral("Schede/"));
    stato.CartellaIcone = UnisciPercorso(cartellaBase, QStringLiteral("Icone/"));
    stato.CartellaDisegni = UnisciPercorso(cartellaBase, QStringLiteral("Disegni/"));
    // Read-only media simply leave a folder missing; its users cope with an empty folder.
    for (const QString *cartella : {&stato.CartellaSchede, &stato.CartellaIcone, &stato.CartellaDisegni})
        if (!EsisteFile(*cartella))
            QDir().mkpath(*cartella);
}
