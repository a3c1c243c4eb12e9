#include "formati/fileini.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "formati/scritturaintera.h"
#include "formati/testo1252.h"

namespace {
// The profile calls copy into a 255-character buffer that ends with a NUL.
constexpr qsizetype LunghezzaMassima = 254;

const QString FineRiga = QStringLiteral("\r\n");

// A settings file is a regular file of a size settings take: a FIFO would hold the program
// forever, and a device or a huge file would fill its memory.
constexpr qint64 MassimoByte = 1024 * 1024;
bool FileDiImpostazioni(const QString &percorso)
{
    const QFileInfo info(percorso);
    return info.isFile() && info.size() <= MassimoByte;
}

struct Riga {
    qsizetype inizio = 0;
    qsizetype fineTesto = 0; // before the CR LF or LF
    qsizetype fine = 0;      // where the next line starts
};

// Where a key stands in the text; only the first section of a name counts, and in it the first key.
struct Posizione {
    qsizetype fineSezione = -1; // after the section's header or last key; -1 when the section is missing
    std::optional<Riga> riga;
    QString valore;
};

QList<Riga> Righe(const QString &testo)
{
    QList<Riga> righe;
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        const qsizetype a = testo.indexOf(u'\n', inizio);
        const qsizetype fine = a < 0 ? testo.size() : a + 1;
        qsizetype fineTesto = a < 0 ? testo.size() : a;
        if (fineTesto > inizio && testo.at(fineTesto - 1) == u'\r')
            --fineTesto;
        righe.append({inizio, fineTesto, fine});
        inizio = fine;
    }
    return righe;
}

bool StessoNome(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

Posizione Trova(const QString &testo, const QString &sezione, const QString &chiave)
{
    Posizione posizione;
    bool dentro = false;
    for (const Riga &riga : Righe(testo)) {
        const QStringView linea = QStringView(testo).sliced(riga.inizio, riga.fineTesto - riga.inizio);
        const QStringView pulita = linea.trimmed();
        if (pulita.startsWith(u'[')) {
            const qsizetype chiusa = pulita.indexOf(u']');
            if (chiusa < 0)
                continue;
            if (dentro)
                break;
            dentro = StessoNome(pulita.sliced(1, chiusa - 1).trimmed(), sezione);
            if (dentro)
                posizione.fineSezione = riga.fine;
            continue;
        }
        const qsizetype uguale = linea.indexOf(u'=');
        if (!dentro || pulita.startsWith(u';') || uguale < 0)
            continue;
        posizione.fineSezione = riga.fine;
        if (StessoNome(linea.first(uguale).trimmed(), chiave)) {
            posizione.riga = riga;
            posizione.valore = linea.sliced(uguale + 1).trimmed().toString();
            return posizione;
        }
    }
    return posizione;
}

// A value in matching single or double quotes loses them, as the profile calls do.
QString SenzaVirgolette(const QString &valore)
{
    if (valore.size() >= 2 && (valore.front() == u'"' || valore.front() == u'\'') && valore.back() == valore.front())
        return valore.sliced(1, valore.size() - 2);
    return valore;
}

bool HaFineRiga(const QString &testo) { return testo.contains(u'\n') || testo.contains(u'\r'); }
} // namespace

FileIni::FileIni(const QString &percorso) : percorso(percorso) {}

QString FileIni::Leggi(const QString &sezione, const QString &chiave, const QString &predefinito) const
{
    QFile file(percorso);
    if (FileDiImpostazioni(percorso) && file.open(QIODevice::ReadOnly)) {
        const Posizione posizione = Trova(DaWindows1252(file.readAll()), sezione, chiave);
        if (posizione.riga)
            return SenzaVirgolette(posizione.valore).left(LunghezzaMassima);
    }
    // The profile calls drop the default's trailing blanks.
    QString risultato = predefinito;
    while (!risultato.isEmpty() && risultato.back().isSpace())
        risultato.chop(1);
    return risultato.left(LunghezzaMassima);
}

QString FileIni::MotivoNonLetto() const
{
    const QFileInfo info(percorso);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return QStringLiteral("non è un file");
    if (info.size() > MassimoByte)
        return QStringLiteral("il file supera %1 MB").arg(MassimoByte / (1024 * 1024));
    if (QFile file(percorso); !file.open(QIODevice::ReadOnly))
        return QStringLiteral("non si può aprire");
    return {};
}

bool FileIni::Scrivi(const QString &sezione, const QString &chiave, const QString &valore) const
{
    if (HaFineRiga(sezione) || HaFineRiga(chiave) || HaFineRiga(valore))
        return false;

    QString testo;
    QFile vecchio(percorso);
    if (vecchio.exists() || QFileInfo(percorso).isSymLink()) {
        // Something that is no settings file is left as it is.
        if (!FileDiImpostazioni(percorso) || !vecchio.open(QIODevice::ReadOnly))
            return false;
        testo = DaWindows1252(vecchio.readAll());
    }

    const Posizione posizione = Trova(testo, sezione, chiave);
    if (posizione.riga) {
        // The key keeps its spelling and spacing; only the value after the "=" changes.
        qsizetype inizioValore = testo.indexOf(u'=', posizione.riga->inizio) + 1;
        while (inizioValore < posizione.riga->fineTesto && testo.at(inizioValore).isSpace())
            ++inizioValore;
        testo.replace(inizioValore, posizione.riga->fineTesto - inizioValore, valore);
    } else if (posizione.fineSezione >= 0) {
        QString nuova = chiave + u'=' + valore + FineRiga;
        if (testo.at(posizione.fineSezione - 1) != u'\n')
            nuova.prepend(FineRiga);
        testo.insert(posizione.fineSezione, nuova);
    } else {
        if (!testo.isEmpty())
            testo += testo.endsWith(u'\n') ? FineRiga : FineRiga + FineRiga;
        testo += u'[' + sezione + u']' + FineRiga + chiave + u'=' + valore + FineRiga;
    }

    const std::optional<QByteArray> byte = AWindows1252(testo);
    if (!byte)
        return false;
    QSaveFile file(percorso);
    return ScriviPerIntero(file, *byte);
}
