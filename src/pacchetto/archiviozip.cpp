#include "pacchetto/archiviozip.h"

#include <QFile>
#include <zip.h>

namespace {
constexpr quint8 SistemaUnix = 3; // ZIP_OPSYS_UNIX
// The file type in the high half of a Unix entry's attributes, as stat's st_mode holds it.
constexpr quint32 TipoFile = 0170000, FileRegolare = 0100000;

bool SoloAscii(const char *testo)
{
    for (; *testo; ++testo)
        if (static_cast<unsigned char>(*testo) >= 0x80)
            return false;
    return true;
}
} // namespace

LetturaZip::LetturaZip(const QString &percorso)
{
    int codice = 0;
    archivio = zip_open(QFile::encodeName(percorso).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codice);
    if (!archivio) {
        // An archive cut short has lost its directory, at the end: its first entry still says ZIP.
        QFile file(percorso);
        const bool iniziaDaZip = file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04");
        errore = codice == ZIP_ER_NOZIP && !iniziaDaZip ? QStringLiteral("non è un archivio ZIP")
                                                        : QStringLiteral("archivio danneggiato");
        return;
    }
    const zip_int64_t quante = zip_get_num_entries(archivio, 0);
    for (zip_int64_t i = 0; i < quante; ++i) {
        zip_stat_t stato;
        zip_stat_init(&stato);
        const char *grezzo = zip_get_name(archivio, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        const char *rigoroso = zip_get_name(archivio, zip_uint64_t(i), ZIP_FL_ENC_STRICT);
        if (!grezzo || !rigoroso || zip_stat_index(archivio, zip_uint64_t(i), 0, &stato) != 0
            || !(stato.valid & ZIP_STAT_SIZE) || !(stato.valid & ZIP_STAT_COMP_SIZE)) {
            errore = QStringLiteral("archivio danneggiato");
            return;
        }
        VoceZip voce;
        // Without the UTF-8 mark the strict reading converts from the old DOS code page.
        voce.nomeAntico = !SoloAscii(grezzo) && qstrcmp(grezzo, rigoroso) != 0;
        voce.nome = QString::fromUtf8(rigoroso);
        voce.dimensione = qint64(stato.size);
        voce.compressa = qint64(stato.comp_size);
        zip_uint8_t sistema = 0;
        zip_uint32_t attributi = 0;
        if (zip_file_get_external_attributes(archivio, zip_uint64_t(i), 0, &sistema, &attributi) == 0
            && sistema == SistemaUnix) {
            const quint32 tipo = (attributi >> 16) & TipoFile;
            voce.fileNormale = tipo == 0 || tipo == FileRegolare;
        }
        if (voce.nome.endsWith(u'/'))
            voce.fileNormale = false;
        voci.append(voce);
    }
}

LetturaZip::~LetturaZip()
{
    if (archivio)
        zip_discard(archivio);
}

std::optional<QByteArray> LetturaZip::Leggi(qsizetype indice, qint64 limite) const
{
    zip_file_t *file = zip_fopen_index(archivio, zip_uint64_t(indice), 0);
    if (!file)
        return std::nullopt;
    QByteArray dati;
    char blocco[65536];
    zip_int64_t letti = 0;
    while ((letti = zip_fread(file, blocco, sizeof blocco)) > 0) {
        if (dati.size() + letti > limite) {
            zip_fclose(file);
            return std::nullopt;
        }
        dati.append(blocco, qsizetype(letti));
    }
    // A short or corrupt entry, or a wrong checksum, ends in an error rather than at 0.
    const bool integra = letti == 0;
    zip_fclose(file);
    return integra ? std::optional(dati) : std::nullopt;
}

QString ScriviZip(const QString &percorso, const QList<std::pair<QString, QByteArray>> &voci)
{
    int codice = 0;
    zip_t *archivio = zip_open(QFile::encodeName(percorso).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codice);
    if (!archivio)
        return QStringLiteral("impossibile creare il file");
    for (const auto &[nome, dati] : voci) {
        // The data stay alive in `voci` until the archive is closed.
        zip_source_t *sorgente = zip_source_buffer(archivio, dati.constData(), zip_uint64_t(dati.size()), 0);
        if (!sorgente || zip_file_add(archivio, nome.toUtf8().constData(), sorgente, ZIP_FL_ENC_UTF_8) < 0) {
            if (sorgente)
                zip_source_free(sorgente);
            zip_discard(archivio);
            return QStringLiteral("impossibile scrivere il pacchetto");
        }
    }
    if (zip_close(archivio) != 0) {
        zip_discard(archivio);
        return QStringLiteral("impossibile scrivere il pacchetto");
    }
    return {};
}
