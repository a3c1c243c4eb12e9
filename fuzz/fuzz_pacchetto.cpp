// libFuzzer entry point for opening a card package, as a stranger's attachment would arrive:
// any bytes are either refused with a reason and nothing written, or unpacked wholly inside the
// base folder into a card that reads back.

#include <QDirIterator>
#include <QTemporaryDir>

#include "applicazionefuzz.h"
#include "model/lettorescheda.h"
#include "pacchetto/pacchettoscheda.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const QString percorso = FileDellInput(dati, quanti, QStringLiteral("pacchetto.crdz"));
    const QTemporaryDir base(QFileInfo(percorso).dir().filePath(QStringLiteral("base-XXXXXX")));
    const PacchettoAperto aperto = ApriPacchetto(percorso, base.path());
    QStringList scritti;
    QDirIterator giro(base.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                      QDirIterator::Subdirectories);
    while (giro.hasNext()) {
        const QFileInfo info(giro.next());
        // Nothing but folders and plain files, and none of them outside the base folder.
        Verifica(!info.isSymLink() && (info.isDir() || info.isFile()));
        Verifica(info.canonicalFilePath().startsWith(QFileInfo(base.path()).canonicalFilePath() + u'/'));
        if (info.isFile())
            scritti.append(info.filePath());
    }
    if (!aperto.errore.isEmpty()) {
        Verifica(aperto.errore.startsWith(QStringLiteral("Pacchetto non valido: ")) && aperto.errore.endsWith(u'.'));
        Verifica(scritti.isEmpty());
        return 0;
    }
    Verifica(scritti.contains(aperto.scheda));
    Verifica(LettoreScheda(aperto.scheda).Leggi().errore.isEmpty());
    return 0;
}
