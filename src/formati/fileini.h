#pragma once

#include <QString>

// An INI file read and written as the Windows profile calls do it: section and key names
// match without regard to case, values lose their surrounding blanks, and a write changes
// only the line of its key. The text is Windows-1252. Every call reads the file afresh,
// so a change made by another writer is seen at once.
class FileIni {
public:
    explicit FileIni(const QString &percorso);

    const QString &Percorso() const { return percorso; }

    // The default when the file, the section or the key is missing, and when the path holds no
    // regular file of at most 1 MB; at most 254 characters.
    QString Leggi(const QString &sezione, const QString &chiave, const QString &predefinito) const;

    // Why a file standing at the path gives no settings, in a few words ("il file supera 1 MB");
    // "" when it gives them or there is none.
    QString MotivoNonLetto() const;

    // False, with the file left as it was, when it cannot be read or written, is not a regular
    // file of at most 1 MB, or when a text holds a line break or a character that Windows-1252
    // cannot represent.
    bool Scrivi(const QString &sezione, const QString &chiave, const QString &valore) const;

private:
    QString percorso;
};
