/*
 * Maps a failed file operation to a short Italian message, checking the path before the error
 * code, so a missing folder or a path that names a folder wins over whatever QFileDevice reports.
 */
#include "cards/errorifile.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

QString DescrizioneErroreFile(const QFileDevice &file, const QString &percorso, bool scrittura)
{
    const QFileInfo info(percorso);
    if (!info.absoluteDir().exists())
        return QStringLiteral("Impossibile trovare il percorso.");
    if (info.isDir())
        return QStringLiteral("Errore di accesso al percorso/file.");
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        // On a read, an open or permission failure on a file that does not exist means not found;
        // on a write, or when the file exists, it means permission denied.
        return !scrittura && !info.exists() ? QStringLiteral("Impossibile trovare il file.")
                                            : QStringLiteral("Autorizzazione negata.");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        // Counts as a full disk only when the volume shows zero free bytes; otherwise it falls
        // through to the generic I/O message.
        if (QStorageInfo(info.absolutePath()).bytesAvailable() == 0)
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
