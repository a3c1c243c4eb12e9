#pragma once

#include <QFileDevice>
#include <QString>

// What the file system says about a path whose operation failed.
struct StatoPercorso {
    bool cartellaEsiste = true; // the folder that should hold it
    bool cartella = false;      // the path names a folder
    bool esiste = false;
    bool scrivibile = true;
    bool discoPieno = false;

    bool operator==(const StatoPercorso &) const = default;
};

StatoPercorso StatoDelPercorso(const QString &percorso);

// Why an operation failed with errore on a path in the given state, told the way the
// platform's own messages tell it.
QString DescrizioneErrore(QFileDevice::FileError errore, const StatoPercorso &stato, bool scrittura);

// A path that holds no regular file (a folder, a FIFO, a device): "Non è un file: <name>."
QString NonUnFile(const QString &percorso);

// The same for the file at percorso, from the file's own error.
QString DescrizioneErroreFile(const QFileDevice &file, const QString &percorso, bool scrittura);
