/*
 * Turns a failed file operation into one of a fixed set of Italian messages. StatoDelPercorso
 * samples the path's folder, kind, existence, writability and free space. DescrizioneErrore tests
 * those facts before the Qt error code, so a missing folder or a folder path decides the message
 * whatever Qt reported. DescrizioneErroreFile joins the two for an open QFileDevice.
 */
#include "model/errorifile.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

StatoPercorso StatoDelPercorso(const QString &percorso)
{
    const QFileInfo info(percorso);
    // Only exactly zero free bytes on the path's volume counts as a full disk.
    return {info.absoluteDir().exists(), info.isDir(), info.exists(), info.isWritable(),
            QStorageInfo(info.absolutePath()).bytesAvailable() == 0};
}

QString DescrizioneErrore(QFileDevice::FileError errore, const StatoPercorso &stato, bool scrittura)
{
    if (!stato.cartellaEsiste)
        return QStringLiteral("Impossibile trovare il percorso.");
    // A path naming a folder gets the access message, even for an error that would otherwise read
    // as not found.
    if (stato.cartella)
        return QStringLiteral("Errore di accesso al percorso/file.");
    // A save refuses a read-only file before writing a byte, and reports it as a write error.
    if (scrittura && stato.esiste && !stato.scrivibile)
        return QStringLiteral("Autorizzazione negata.");
    // From here on the folder exists, the path is not a folder, and a save did not fail on a
    // read-only file.
    switch (errore) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        // Example: reading a missing file gives "not found". Writing a missing file in an existing
        // folder gives "permission denied", because the folder is there.
        return !scrittura && !stato.esiste ? QStringLiteral("Impossibile trovare il file.")
                                           : QStringLiteral("Autorizzazione negata.");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        // A write or resource error on a volume with space left falls through to the generic I/O
        // message below.
        if (stato.discoPieno)
            return QStringLiteral("Disco pieno.");
        break;
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return QStringLiteral("Errore di accesso al percorso/file.");
    default:
        break;
    }
    return QStringLiteral("Errore di I/O della periferica.");
}

QString NonUnFile(const QString &percorso)
{
    // Shows only the last component of the path, not the folder it lies in.
    return QStringLiteral("Non è un file: %1.").arg(QFileInfo(percorso).fileName());
}

QString DescrizioneErroreFile(const QFileDevice &file, const QString &percorso, bool scrittura)
{
    return DescrizioneErrore(file.error(), StatoDelPercorso(percorso), scrittura);
}
