/*
 * Packs a card and the pictures it names into one ZIP archive, and unpacks such an archive into
 * the base folder. CreaPacchetto copies each readable picture into Icone/ or Disegni/, rewrites
 * the card's paths to point there, and adds a manifest with each entry's size and SHA-256.
 * ApriPacchetto runs Controlla over the whole archive, picks a destination for each entry,
 * rewrites the card's paths to match, and stages every file in a temporary folder before moving
 * any into place.
 */
#include "pacchetto/pacchettoscheda.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include "piattaforma/percorsolibero.h"
#include "model/formatoscheda.h"
#include "model/lettorescheda.h"
#include "model/maschereimmagini.h"
#include "model/percorsiimmagine.h"
#include "pacchetto/archiviozip.h"

namespace {
// Written into every manifest; an archive whose manifest holds another value is refused.
constexpr int FormatoPacchetto = 1;
constexpr qsizetype VociMassime = 200;
// 64 << 20 is 67,108,864 bytes; Controlla applies it to each declared size and to their running
// sum.
constexpr qint64 DimensioneMassima = 64 << 20; // an entry, and all of them together
constexpr qint64 RapportoMassimo = 100;
const QString Manifesto = QStringLiteral("manifest.json");
// Entry prefixes with their trailing slash; Relativo drops that slash when building a card path.
const QString Schede = QStringLiteral("Schede/"), Icone = QStringLiteral("Icone/"), Disegni = QStringLiteral("Disegni/");

QString Sha256(const QByteArray &dati)
{
    return QString::fromLatin1(QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex());
}

bool Immagine(const QString &nome)
{
    for (const QString &maschera : MaschereImmagini())
        if (nome.endsWith(maschera.mid(1), Qt::CaseInsensitive))
            return true;
    return false;
}

// One file name, the same on every system: no separator, drive, device or hidden-file trick.
bool NomeSemplice(const QString &nome)
{
    if (nome.isEmpty() || nome.size() > 200 || nome == u'.' || nome == QStringLiteral("..") || nome.startsWith(u'.')
        || nome.endsWith(u'.') || nome.endsWith(u' ') || nome.startsWith(u' '))
        return false;
    // Control characters, DEL and the nine listed characters are refused, so a "/" can never add a
    // subfolder.
    for (const QChar c : nome)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    return true;
}

// manifest.json, Schede/<card>.crd, Icone/<picture> or Disegni/<page>.
bool NomePermesso(const QString &nome)
{
    if (nome == Manifesto)
        return true;
    // Only the first matching folder is judged: "Icone/a/b.png" fails because "a/b.png" contains
    // "/", and "Schede/x.png" fails for lacking ".crd".
    for (const QString &cartella : {Schede, Icone, Disegni})
        if (nome.startsWith(cartella)) {
            const QString file = nome.mid(cartella.size());
            return NomeSemplice(file) && (cartella == Schede ? file.endsWith(QStringLiteral(".crd"), Qt::CaseInsensitive)
                                                              : Immagine(file));
        }
    return false;
}

QString NonValido(const QString &motivo)
{
    return QStringLiteral("Pacchetto non valido: %1.").arg(motivo);
}

// A picture's path as a card stores it, with "\" whatever the system.
QString Relativo(const QString &cartella, const QString &file)
{
    // For folder "Icone/" and file "x.png" this gives "..\Icone\x.png".
    return QStringLiteral("..\\") + cartella.chopped(1) + u'\\' + file;
}

// The package entry a card's path names, when it names one ("..\Icone\x.png" or "../Icone/x.png").
QString VoceDelPercorso(QString testo)
{
    // A path not starting with "../" after the swap yields "", which riscrivi leaves alone because
    // it starts with no folder prefix.
    testo.replace(u'\\', u'/');
    return testo.startsWith(QStringLiteral("../")) ? testo.mid(3) : QString();
}

// A name for `nome` in the package, unique there, with the picture's own extension.
QString NomeNelPacchetto(const QString &cartella, const QString &file, QSet<QString> &usati)
{
    const QFileInfo info(file);
    const QString base = NomeDiFile(info.completeBaseName().left(100), QStringLiteral("immagine"));
    const QString estensione = info.suffix().toLower();
    QString nome = base + u'.' + estensione;
    // Collisions are checked on folder and name case-folded together: a second picture giving base
    // "gatto" and extension "png" becomes "gatto (2).png", a third "gatto (3).png".
    for (int n = 2; usati.contains((cartella + nome).toCaseFolded()); ++n)
        nome = QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(estensione);
    usati.insert((cartella + nome).toCaseFolded());
    return nome;
}

std::optional<QByteArray> LeggiFile(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
} // namespace

QStringList ImmaginiMancanti(const QString &percorsoScheda, const QString &cartellaBase)
{
    // The read's error is not checked: only the pictures and background in the returned lines and
    // header are looked at.
    const LetturaScheda lettura = LettoreScheda(percorsoScheda).Leggi();
    QStringList mancanti;
    QStringList nominate = lettura.righe.Immagini;
    nominate.append(lettura.testata.ImmagineSfondo);
    // Each non-empty name whose resolved path is not a file is listed once, by its text as the
    // card holds it, line pictures first and the background last.
    for (const QString &testo : nominate)
        if (!testo.isEmpty() && !QFileInfo(ImmagineLetta(testo, cartellaBase)).isFile() && !mancanti.contains(testo))
            mancanti.append(testo);
    return mancanti;
}

QString CreaPacchetto(const QString &percorsoScheda, const QString &cartellaBase, const QString &uscita)
{
    LetturaScheda lettura = LettoreScheda(percorsoScheda).Leggi();
    if (!lettura.errore.isEmpty())
        return lettura.errore;

    QList<std::pair<QString, QByteArray>> voci;
    QSet<QString> usati;
    QHash<QString, QString> giaMessi; // a picture's absolute path → its path in the card
    // Returns the path the card should hold for a picture: its old text when the file cannot be
    // packed, else "..\<folder>\<name>".
    const auto metti = [&](const QString &cartella, const QString &testo) -> QString {
        const QString percorso = QFileInfo(ImmagineLetta(testo, cartellaBase)).absoluteFilePath();
        // The key joins folder and absolute path: a picture used by several lines is packed once,
        // but one also used as background goes into Disegni/ too.
        if (const auto trovato = giaMessi.constFind(cartella + percorso); trovato != giaMessi.constEnd())
            return *trovato;
        // Only an existing file with a picture extension is read; anything else keeps the card's
        // original text and adds no entry.
        const std::optional<QByteArray> dati = QFileInfo(percorso).isFile() && Immagine(percorso) ? LeggiFile(percorso)
                                                                                                  : std::nullopt;
        if (!dati)
            return testo;
        const QString nome = NomeNelPacchetto(cartella, percorso, usati);
        voci.append({cartella + nome, *dati});
        return *giaMessi.insert(cartella + percorso, Relativo(cartella, nome));
    };
    for (QString &testo : lettura.righe.Immagini)
        if (!testo.isEmpty())
            testo = metti(Icone, testo);
    if (!lettura.testata.ImmagineSfondo.isEmpty())
        lettura.testata.ImmagineSfondo = metti(Disegni, lettura.testata.ImmagineSfondo);

    QString errore;
    // The card is encoded after its paths are rewritten, so the packed card points at the packed
    // pictures.
    const QByteArray scheda = CodificaScheda(lettura.testata, lettura.righe, &errore);
    if (!errore.isEmpty())
        return errore;
    const QString nomeScheda = Schede + NomeDiFile(QFileInfo(percorsoScheda).completeBaseName().left(100), QStringLiteral("scheda")) + QStringLiteral(".crd");
    // Prepending puts the card before the pictures, and the manifest, added later, before both.
    voci.prepend({nomeScheda, scheda});

    // The manifest lists every entry but itself, which is the count Controlla expects.
    QJsonArray file;
    for (const auto &[nome, dati] : voci)
        file.append(QJsonObject{{QStringLiteral("nome"), nome},
                                {QStringLiteral("dimensione"), double(dati.size())},
                                {QStringLiteral("sha256"), Sha256(dati)}});
    const QJsonObject manifesto{{QStringLiteral("formato"), FormatoPacchetto},
                                {QStringLiteral("programma"), QStringLiteral(VELUMBO_VERSIONE)},
                                {QStringLiteral("titolo"), lettura.testata.Testi[0]},
                                {QStringLiteral("file"), file}};
    voci.prepend({Manifesto, QJsonDocument(manifesto).toJson()});
    return ScriviZip(uscita, voci);
}

namespace {
// Filled by Controlla: every entry's bytes once its size has been checked, and which entry is the
// card.
struct Contenuto {
    QHash<QString, QByteArray> voci; // by name
    QString scheda;                  // the card's entry
};

// Every check, before anything is written: "" when the package may be unpacked.
QString Controlla(const QString &pacchetto, Contenuto &contenuto)
{
    const LetturaZip zip(pacchetto);
    if (!zip.Errore().isEmpty())
        return zip.Errore() == QStringLiteral("non è un archivio ZIP") ? QStringLiteral("non è un pacchetto di schede")
                                                                       : zip.Errore();
    if (zip.Voci().size() > VociMassime)
        return QStringLiteral("più di %1 voci").arg(VociMassime);
    // This loop trusts only the central directory, so every limit is checked before a single byte
    // is decompressed.
    QSet<QString> visti;
    qint64 totale = 0;
    for (const VoceZip &voce : zip.Voci()) {
        if (!voce.fileNormale)
            return QStringLiteral("«%1» non è un file").arg(voce.nome);
        if (voce.nomeAntico)
            return QStringLiteral("«%1» ha un nome in una codifica antica").arg(voce.nome);
        if (!NomePermesso(voce.nome))
            return QStringLiteral("nome non permesso «%1»").arg(voce.nome);
        if (visti.contains(voce.nome.toCaseFolded()))
            return QStringLiteral("«%1» ripetuto").arg(voce.nome);
        visti.insert(voce.nome.toCaseFolded());
        if (voce.dimensione > DimensioneMassima)
            return QStringLiteral("«%1» supera 64 MB").arg(voce.nome);
        totale += voce.dimensione;
        if (totale > DimensioneMassima)
            return QStringLiteral("il contenuto supera 64 MB");
        // Example: 10,485,760 bytes declared from 51,200 compressed exceeds 100 × 51,200 =
        // 5,120,000 and is refused; a compressed size of 0 counts as 1.
        if (voce.dimensione > RapportoMassimo * std::max<qint64>(voce.compressa, 1))
            return QStringLiteral("«%1» è compresso più di 100 volte").arg(voce.nome);
    }
    for (qsizetype i = 0; i < zip.Voci().size(); ++i) {
        const VoceZip &voce = zip.Voci()[i];
        // The limit is the declared size, so an entry that decompresses to more stops early, and
        // one that decompresses to less fails the equality.
        const std::optional<QByteArray> dati = zip.Leggi(i, voce.dimensione);
        if (!dati || dati->size() != voce.dimensione)
            return QStringLiteral("«%1» è danneggiato").arg(voce.nome);
        contenuto.voci.insert(voce.nome, *dati);
        if (voce.nome.startsWith(Schede)) {
            if (!contenuto.scheda.isEmpty())
                return QStringLiteral("contiene più di una scheda");
            contenuto.scheda = voce.nome;
        }
    }
    if (contenuto.scheda.isEmpty())
        return QStringLiteral("non contiene una scheda");

    if (!contenuto.voci.contains(Manifesto))
        return QStringLiteral("manca %1").arg(Manifesto);
    const QJsonDocument documento = QJsonDocument::fromJson(contenuto.voci.value(Manifesto));
    const QJsonObject manifesto = documento.object();
    // Unreadable JSON gives an empty object, whose missing "formato" reads as 0 and fails this
    // check.
    if (manifesto.value(QStringLiteral("formato")).toInt() != FormatoPacchetto)
        return QStringLiteral("%1 illeggibile o di un formato sconosciuto").arg(Manifesto);
    QSet<QString> elencati;
    for (const QJsonValue &valore : manifesto.value(QStringLiteral("file")).toArray()) {
        const QJsonObject file = valore.toObject();
        const QString nome = file.value(QStringLiteral("nome")).toString();
        const auto dati = contenuto.voci.constFind(nome);
        // Each listing must name a held entry other than the manifest, only once, with matching
        // size and hash; a missing size reads as -1 and never matches.
        if (nome == Manifesto || dati == contenuto.voci.constEnd() || elencati.contains(nome)
            || file.value(QStringLiteral("dimensione")).toDouble(-1) != double(dati->size())
            || file.value(QStringLiteral("sha256")).toString() != Sha256(*dati))
            return QStringLiteral("%1 non corrisponde a «%2»").arg(Manifesto, nome);
        elencati.insert(nome);
    }
    // Since every listed name is distinct, present and not the manifest, equal counts mean every
    // other entry is listed.
    if (elencati.size() != contenuto.voci.size() - 1)
        return QStringLiteral("%1 non elenca tutti i file").arg(Manifesto);
    return {};
}

// Where a file from the package goes in `cartella`: the file there with the same content, or a
// name no file has and no other file of this package takes.
QString Destinazione(const QDir &cartella, const QString &nome, const QByteArray &dati, QSet<QString> &prese)
{
    const QFileInfo info(nome);
    QString percorso = cartella.filePath(nome);
    // Each round tries one name: free and absent ends the search; free and present with identical
    // bytes is reused; otherwise "name (n).ext" is tried, n from 2.
    for (int n = 2;; ++n) {
        const bool preso = prese.contains(percorso.toCaseFolded());
        if (!preso && !QFileInfo::exists(percorso))
            break;
        // A reused file is not reserved in prese, since nothing will be written there; the caller
        // sees that it exists and skips it.
        if (!preso && LeggiFile(percorso) == dati)
            return percorso;
        percorso = cartella.filePath(QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    }
    prese.insert(percorso.toCaseFolded());
    return percorso;
}
} // namespace

PacchettoAperto ApriPacchetto(const QString &pacchetto, const QString &cartellaBase)
{
    Contenuto contenuto;
    if (const QString motivo = Controlla(pacchetto, contenuto); !motivo.isEmpty())
        return {NonValido(motivo), {}};
    LetturaScheda lettura = DecodificaScheda(contenuto.voci.value(contenuto.scheda));
    if (!lettura.errore.isEmpty())
        return {NonValido(QStringLiteral("la scheda è illeggibile")), {}};

    // Where each file goes; files already there with the same content are not written again.
    const QDir base(cartellaBase);
    // Pictures go into a subfolder of Icone named from the card's own title; backgrounds go
    // straight into Disegni.
    const QString titolo = NomeDiFile(lettura.testata.Testi[0], QStringLiteral("Scheda"));
    const QDir icone(base.filePath(QStringLiteral("Icone/") + titolo)), disegni(base.filePath(QStringLiteral("Disegni")));
    QSet<QString> prese;
    QList<std::pair<QString, QByteArray>> daScrivere;
    QHash<QString, QString> poste; // entry → its final path
    // Gives each entry one final path shared by all its uses, and queues its bytes only when that
    // path does not already exist.
    const auto poni = [&](const QDir &cartella, const QString &voce) {
        if (const auto trovata = poste.constFind(voce); trovata != poste.constEnd())
            return *trovata;
        const QByteArray &dati = contenuto.voci[voce];
        const QString percorso = Destinazione(cartella, QFileInfo(voce).fileName(), dati, prese);
        if (!QFileInfo::exists(percorso))
            daScrivere.append({percorso, dati});
        return *poste.insert(voce, percorso);
    };
    // A path is rewritten only when it names an entry of the expected folder that the package
    // holds; anything else keeps its text.
    const auto riscrivi = [&](QString &testo, const QString &cartella, const QDir &dove) {
        const QString voce = VoceDelPercorso(testo);
        if (voce.startsWith(cartella) && contenuto.voci.contains(voce))
            testo = ImmagineDaSalvare(poni(dove, voce), cartellaBase);
    };
    for (QString &testo : lettura.righe.Immagini)
        riscrivi(testo, Icone, icone);
    riscrivi(lettura.testata.ImmagineSfondo, Disegni, disegni);
    QString errore;
    // Re-encoded with the new paths; these bytes are what the card's Destinazione compares with an
    // existing card.
    const QByteArray scheda = CodificaScheda(lettura.testata, lettura.righe, &errore);
    if (!errore.isEmpty())
        return {NonValido(QStringLiteral("la scheda è illeggibile")), {}};
    const QString percorsoScheda =
        Destinazione(QDir(base.filePath(QStringLiteral("Schede"))), QFileInfo(contenuto.scheda).fileName(), scheda, prese);
    if (!QFileInfo::exists(percorsoScheda))
        daScrivere.append({percorsoScheda, scheda});

    // Everything is written first into a folder of its own beside, then moved into place: a
    // failure leaves nothing half written.
    QDir().mkpath(cartellaBase);
    // The temporary folder lives inside the base folder and is deleted, with any files left in it,
    // when this function returns.
    QTemporaryDir provvisoria(base.filePath(QStringLiteral(".pacchetto-XXXXXX")));
    const QString impossibile = QStringLiteral("Impossibile aprire il pacchetto: la cartella %1 non è scrivibile.");
    if (!provvisoria.isValid())
        return {impossibile.arg(QDir::toNativeSeparators(cartellaBase)), {}};
    QList<std::pair<QString, QString>> spostamenti;
    for (qsizetype i = 0; i < daScrivere.size(); ++i) {
        const QString temporaneo = provvisoria.filePath(QString::number(i));
        QFile file(temporaneo);
        // Each file is staged under its index; a failed open, short write or failed flush aborts
        // before anything reaches its place.
        if (!file.open(QIODevice::WriteOnly) || file.write(daScrivere[i].second) != daScrivere[i].second.size() || !file.flush())
            return {impossibile.arg(QDir::toNativeSeparators(cartellaBase)), {}};
        spostamenti.append({temporaneo, daScrivere[i].first});
    }
    QStringList spostati;
    for (const auto &[da, a] : spostamenti) {
        // Files already moved are removed again when a folder cannot be made or a rename fails,
        // and the message names that folder.
        if (!QDir().mkpath(QFileInfo(a).absolutePath()) || !QFile::rename(da, a)) {
            for (const QString &fatto : spostati)
                QFile::remove(fatto);
            return {impossibile.arg(QDir::toNativeSeparators(QFileInfo(a).absolutePath())), {}};
        }
        spostati.append(a);
    }
    return {{}, percorsoScheda};
}
