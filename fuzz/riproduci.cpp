// Runs a fuzz target's entry point once on each file named on the command line and on each
// file inside the folders named there, so its corpus replays in any build, with or without
// libFuzzer. Fails when a path is missing or no input was found.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti);

namespace {
bool Esegui(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(percorso));
        return false;
    }
    const QByteArray dati = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(dati.constData()), size_t(dati.size()));
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    int eseguiti = 0;
    for (int i = 1; i < argc; ++i) {
        const QString percorso = QFile::decodeName(argv[i]);
        if (QFileInfo(percorso).isFile()) {
            if (!Esegui(percorso))
                return 1;
            ++eseguiti;
            continue;
        }
        if (!QFileInfo(percorso).isDir()) {
            std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
            return 1;
        }
        QDirIterator it(percorso, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (!Esegui(it.next()))
                return 1;
            ++eseguiti;
        }
    }
    std::printf("%d inputs replayed\n", eseguiti);
    return eseguiti > 0 ? 0 : 1;
}
