#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

struct zip;

// One entry of an archive as its central directory tells it, before it is trusted.
struct VoceZip {
    QString nome;             // as UTF-8, or as the archive's old code page when not marked UTF-8
    bool nomeAntico = false;  // the name has non-ASCII bytes without the UTF-8 mark
    qint64 dimensione = 0;    // uncompressed, as declared
    qint64 compressa = 0;     // compressed, as declared
    bool fileNormale = true;  // false for a link, a device, a folder or a pipe
};

// An archive opened for reading.
class LetturaZip {
public:
    explicit LetturaZip(const QString &percorso);
    ~LetturaZip();
    LetturaZip(const LetturaZip &) = delete;
    LetturaZip &operator=(const LetturaZip &) = delete;

    // Empty when the archive opened; else why not ("non è un archivio ZIP", "archivio danneggiato").
    const QString &Errore() const { return errore; }
    const QList<VoceZip> &Voci() const { return voci; }
    // The entry's bytes, read to the end so its checksum is checked: nothing when it is damaged
    // or holds more than `limite` bytes.
    std::optional<QByteArray> Leggi(qsizetype indice, qint64 limite) const;

private:
    zip *archivio = nullptr;
    QString errore;
    QList<VoceZip> voci;
};

// Writes a new archive with these entries, names in UTF-8: "" on success, else the reason.
// libzip writes beside the file and renames at the end, so a failure leaves no half archive.
QString ScriviZip(const QString &percorso, const QList<std::pair<QString, QByteArray>> &voci);
