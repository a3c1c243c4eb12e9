/*
 * Keeps crash copies of a card and of a drawing in one folder. Scrivi writes the card file through
 * SalvaScheda, then the JSON description. Leggi checks both files. Togli and TogliDisegno delete
 * the copies, while Scarta and ScartaDisegno move them into a folder named by the time under
 * Scartati. AttesaScrittura decides when the next copy is due. Every method rebuilds its paths
 * from cartella, which is the only state an instance holds.
 */
#include "model/filerecupero.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <algorithm>

#include "formati/scritturaintera.h"
#include "model/lettorescheda.h"

namespace {
QString Percorso(const QString &cartella, const QString &nome) { return QDir(cartella).filePath(nome); }

const QString ChiaveTitolo = QStringLiteral("Title");
} // namespace

qint64 AttesaScrittura(int ritardo, std::optional<qint64> trascorso)
{
    constexpr qint64 IntervalloMinimo = 1000;
    // Example: with ritardo 300 and trascorso 200 the wait is max(300, 800) = 800 ms. With
    // trascorso 1500 the floor is -500, so 300 wins. With no earlier write, the delay stands as
    // given.
    return std::max<qint64>(ritardo, trascorso ? IntervalloMinimo - *trascorso : 0);
}

FileRecupero::FileRecupero(QString cartella) : cartella(std::move(cartella)) {}

QString FileRecupero::FileScheda() const { return Percorso(cartella, QStringLiteral("Scheda.crd")); }

QString FileRecupero::FileDescrizione() const { return Percorso(cartella, QStringLiteral("Scheda.json")); }

QString FileRecupero::FileDisegno() const { return Percorso(cartella, QStringLiteral("Disegno.png")); }

// Either file alone counts, so a crash between the card's write and the description's still leaves
// something to report.
bool FileRecupero::Esiste() const { return QFileInfo::exists(FileScheda()) || QFileInfo::exists(FileDescrizione()); }

QString FileRecupero::Scrivi(const DescrizioneRecupero &descrizione, const TestataScheda &testata,
                             const QList<RigaDaSalvare> &righe, const QString &sfondo,
                             const QString &cartellaBase) const
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(cartella))
        return QStringLiteral("Non posso creare la cartella %1.").arg(QDir::toNativeSeparators(cartella));
    // A failing card write returns before the description is touched, so the description is never
    // newer than the card.
    if (QString errore = SalvaScheda(FileScheda(), testata, righe, sfondo, cartellaBase); !errore.isEmpty())
        return errore;
    QSaveFile file(FileDescrizione());
    // On failure, the reason given is the QSaveFile's own error string.
    if (!ScriviPerIntero(file, CodificaDescrizione(descrizione)))
        return file.errorString();
    return {};
}

LetturaRecupero FileRecupero::Leggi() const
{
    QFile file(FileDescrizione());
    const QFileInfo info(FileDescrizione());
    // Checked first: without the description there is no title or path to offer, whatever the card
    // file holds.
    if (!info.exists())
        return {{}, QStringLiteral("Manca la descrizione della scheda recuperata.")};
    // A folder or a FIFO in its place is refused unread, as a card is.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {{}, DescrizioneDanneggiata};
    // One byte past the limit is read so that DecodificaDescrizione sees an oversized file as too
    // large rather than as cut short.
    const LetturaDescrizione descrizione = DecodificaDescrizione(file.read(DimensioneMassimaDescrizione + 1));
    if (!descrizione.errore.isEmpty())
        return {{}, descrizione.errore};
    // The card is read in full only to validate it. Its contents are dropped here and read again
    // when the card is opened.
    if (const LetturaScheda scheda = LettoreScheda(FileScheda()).Leggi(); !scheda.errore.isEmpty())
        return {{}, scheda.errore};
    return {descrizione.descrizione, {}};
}

QString FileRecupero::ScriviDisegno(const QImage &disegno, const QString &titolo) const
{
    if (!QDir().mkpath(cartella))
        return QStringLiteral("Non posso creare la cartella %1.").arg(QDir::toNativeSeparators(cartella));
    // The title is set on a copy, so the caller's image gains no Title text.
    QImage conTitolo = disegno;
    conTitolo.setText(ChiaveTitolo, titolo);
    // The PNG is encoded into memory first, so an encoding failure never reaches the file, and the
    // file receives the complete PNG in one write.
    QByteArray dati;
    QBuffer png(&dati);
    if (!png.open(QIODevice::WriteOnly) || !conTitolo.save(&png, "PNG"))
        return QStringLiteral("Non posso codificare il disegno.");
    QSaveFile file(FileDisegno());
    if (!ScriviPerIntero(file, dati))
        return file.errorString();
    return {};
}

DisegnoRecuperato FileRecupero::LeggiDisegno() const
{
    // Qt's PNG reader reports a cut or damaged file itself, with a null picture.
    QImageReader lettore(FileDisegno(), "png");
    const QImage immagine = lettore.read();
    // Title and time are returned even when the picture is null. lastModified is an invalid
    // QDateTime when the file is missing.
    return {immagine, immagine.text(ChiaveTitolo), QFileInfo(FileDisegno()).lastModified()};
}

// A removal failure, including a file already gone, is ignored.
void FileRecupero::TogliDisegno() const { QFile::remove(FileDisegno()); }

void FileRecupero::Togli() const
{
    // The two removals are not checked, and the second runs even if the first fails.
    QFile::remove(FileScheda());
    QFile::remove(FileDescrizione());
}

QString FileRecupero::Scarta() const { return SpostaInScartati({FileScheda(), FileDescrizione()}); }

QString FileRecupero::ScartaDisegno() const { return SpostaInScartati({FileDisegno()}); }

QString FileRecupero::SpostaInScartati(const QStringList &file) const
{
    // The folder is named after the current time to the second, e.g. "… 14.03.07". A second
    // discard within that second gets " (2)", then " (3)", and so on.
    const QString base = Percorso(Percorso(cartella, QStringLiteral("Scartati")),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")));
    QString destinazione = base;
    // Counting starts at 2 because the bare name counts as the first.
    for (int n = 2; QFileInfo::exists(destinazione); ++n)
        destinazione = QStringLiteral("%1 (%2)").arg(base).arg(n);
    // mkpath creates Scartati itself as well when it is missing.
    if (!QDir().mkpath(destinazione))
        return {};
    // Missing files are skipped, so a card whose description was never written can still be
    // discarded. A failed rename returns "" at once, possibly after earlier files were already
    // moved.
    for (const QString &spostato : file)
        if (QFileInfo::exists(spostato) && !QDir().rename(spostato, Percorso(destinazione, QFileInfo(spostato).fileName())))
            return {};
    return destinazione;
}
