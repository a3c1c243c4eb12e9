/*
 * Serialises a card's header and line lists to the card byte layout and parses them back.
 * Scrittore and Lettore wrap a little-endian QDataStream. Every fault is thrown as an Errore from
 * deep inside and caught once, in CodificaScheda or DecodificaScheda, which turn it into a
 * message. Fields are written and read in one fixed order, so the two functions must change
 * together. Title, comment, background path and every array entry are scrambled with
 * CodificaTesto; the third and fourth texts are stored plain.
 */
#include "model/formatoscheda.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>

#include "formati/testo1252.h"
#include "model/codificatesto.h"

namespace {
const QString NonRiconosciuto = QStringLiteral("File non riconosciuto oppure corrotto.");
const QString VersionePrecedente = QStringLiteral("La scheda è di una versione precedente.");
const QString FuoriIntervallo = QStringLiteral("Indice non compreso nell'intervallo.");
const QString FineFile = QStringLiteral("Input oltre la fine del file.");

// The single exception type used here; its text is the message the caller finally receives.
struct Errore {
    QString descrizione;
};

Errore ErroreSalvataggio(const QString &motivo)
{
    return {QStringLiteral("Impossibile salvare la scheda: ") + motivo};
}

// Throws when the text holds a character outside Windows-1252, naming the field, the whole text,
// the character and its code point.
QByteArray Byte1252(const QString &testo, const QString &nome)
{
    if (const auto byte = AWindows1252(testo))
        return *byte;
    const QChar primo = PrimoCarattereNon1252(testo);
    // A high surrogate takes two UTF-16 units, so a character above U+FFFF is shown whole with its
    // true code point.
    const QString carattere = testo.mid(testo.indexOf(primo), primo.isHighSurrogate() ? 2 : 1);
    // The code point is printed in capital hex, padded to four digits: 0x3A9 becomes 03A9.
    throw ErroreSalvataggio(QStringLiteral("%1 («%2») contiene il carattere «%3» (U+%4), che una scheda non può contenere.")
                                .arg(nome, testo, carattere,
                                     QString::number(carattere.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0')));
}

class Scrittore {
public:
    Scrittore() { flusso.setByteOrder(QDataStream::LittleEndian); }

    template <typename T> void Numero(T valore) { flusso << valore; }
    // Raw bytes carry no length prefix, unlike Testo.
    void Byte(const QByteArray &byte) { flusso.writeRawData(byte.constData(), int(byte.size())); }

    void Testo(const QString &testo, bool codificato, const QString &nome, int massimo = MaxLunghezzaTesto)
    {
        const QByteArray byte = Byte1252(testo, nome);
        // The limit counts encoded bytes, one per character in Windows-1252, and keeps the length
        // within the signed 16-bit prefix.
        if (byte.size() > massimo)
            throw ErroreSalvataggio(QStringLiteral("%1 supera i %2 caratteri.").arg(nome).arg(massimo));
        Numero(qint16(byte.size()));
        // The prefix gives the plain length. Scrambling XORs each byte in place, so the size does
        // not change.
        Byte(codificato ? CodificaTesto(byte, SemeScheda) : byte);
    }

    // nome holds %1 for the 1-based line number.
    void Elenco(const QStringList &testi, const QString &nome, int massimo)
    {
        // Writes the (1, N, 0) descriptor: one dimension, N entries, first index 0.
        // Lettore::Elenco accepts only exactly these values.
        Numero(qint16(1));
        Numero(qint32(testi.size()));
        Numero(qint32(0));
        for (qsizetype i = 0; i < testi.size(); ++i)
            Testo(testi[i], true, nome.arg(i + 1), massimo);
    }

    QByteArray dati;

private:
    // Writes into dati, which is declared before flusso and so is constructed first.
    QDataStream flusso{&dati, QIODevice::WriteOnly};
};

class Lettore {
public:
    explicit Lettore(const QByteArray &dati) : flusso(dati) { flusso.setByteOrder(QDataStream::LittleEndian); }

    template <typename T> T Numero()
    {
        T valore;
        flusso >> valore;
        // A short read sets the stream's status, and any short read is reported as reading past
        // the end of the file.
        if (flusso.status() != QDataStream::Ok)
            throw Errore{FineFile};
        return valore;
    }

    QByteArray Byte(int quanti)
    {
        QByteArray byte(quanti, Qt::Uninitialized);
        // quanti is either 3 or a length already checked to be non-negative.
        if (flusso.readRawData(byte.data(), quanti) != quanti)
            throw Errore{FineFile};
        return byte;
    }

    QString Testo(bool codificato, int massimo = MaxLunghezzaTesto)
    {
        const auto lunghezza = Numero<qint16>();
        // A negative or over-long length means the bytes are not a card, not that the file was
        // cut.
        if (lunghezza < 0 || lunghezza > massimo)
            throw Errore{NonRiconosciuto};
        const QByteArray byte = Byte(lunghezza);
        return DaWindows1252(codificato ? CodificaTesto(byte, SemeScheda) : byte);
    }

    QStringList Elenco(int quanti, int massimo)
    {
        const auto dimensioni = Numero<qint16>();
        const auto elementi = Numero<qint32>();
        const auto primo = Numero<qint32>();
        // Example: for 3 lines the descriptor must read exactly 1, 3, 0. Anything else throws
        // before any string is read.
        if (dimensioni != 1 || elementi != quanti || primo != 0)
            throw Errore{NonRiconosciuto};
        QStringList testi;
        for (int i = 0; i < quanti; ++i)
            testi.append(Testo(true, massimo));
        return testi;
    }

private:
    QDataStream flusso;
};
} // namespace

QByteArray CodificaScheda(const TestataScheda &testata, const RigheScheda &righe, QString *errore)
{
    try {
        const qsizetype quante = righe.Immagini.size();
        // Both lists are written as two arrays sharing one count, so their sizes must match.
        if (righe.Parole.size() != quante)
            throw ErroreSalvataggio(QStringLiteral("le immagini (%1) non sono tante quante le parole (%2).")
                                        .arg(quante)
                                        .arg(righe.Parole.size()));
        if (quante < 1 || quante > MaxRigheFile)
            throw ErroreSalvataggio(QStringLiteral("una scheda può avere da 1 a %1 righe, non %2.").arg(MaxRigheFile).arg(quante));

        Scrittore scrittore;
        // A fixed-length field: cut or padded with spaces to its three bytes.
        scrittore.Byte(Byte1252(testata.Firma, QStringLiteral("la firma")).leftJustified(3, ' ', true));
        scrittore.Numero(quint8(testata.Versione));
        scrittore.Testo(testata.Testi[0], true, QStringLiteral("il titolo"));
        scrittore.Testo(testata.Testi[1], true, QStringLiteral("il commento"));
        scrittore.Testo(testata.Testi[2], false, QStringLiteral("il terzo testo"));
        scrittore.Testo(testata.Testi[3], false, QStringLiteral("il quarto testo"));
        // True is stored as -1 and false as 0. Reading treats any nonzero value as true.
        scrittore.Numero(qint16(testata.AnimaApertura ? -1 : 0));
        // Colours follow CampiColori's order, each as a signed 32-bit word.
        for (const CampoColore &colore : CampiColori)
            scrittore.Numero(qint32(testata.Colori.*colore.campo));
        // The height is written unclamped; only reading brings it into range.
        scrittore.Numero(qint16(testata.AltezzaRighe));
        scrittore.Testo(testata.ImmagineSfondo, true, QStringLiteral("il percorso dello sfondo"));
        // The count comes from the lists, not from testata.NumeroRighe.
        scrittore.Numero(qint16(quante));
        scrittore.Numero(qint32(testata.MaiuscoloScheda));
        scrittore.Elenco(righe.Immagini, QStringLiteral("l'immagine della riga %1"), MaxLunghezzaTesto);
        scrittore.Elenco(righe.Parole, QStringLiteral("la parola della riga %1"), MaxLunghezzaParola);
        // errore may be null. On success it is cleared, so no earlier message lingers.
        if (errore)
            errore->clear();
        return scrittore.dati;
    } catch (const Errore &e) {
        if (errore)
            *errore = e.descrizione;
        // An empty array is the failure result.
        return {};
    }
}

LetturaScheda DecodificaScheda(const QByteArray &dati)
{
    LetturaScheda lettura;
    TestataScheda &testata = lettura.testata;
    try {
        // Signature and version are checked as soon as they are read, so that a short
        // file of another kind is reported as not recognised rather than as truncated.
        if (!dati.startsWith("CRD"))
            throw Errore{NonRiconosciuto};
        // The stream runs over the same bytes from the start, so the signature is read again as
        // the first field.
        Lettore lettore(dati);
        testata.Firma = DaWindows1252(lettore.Byte(3));
        testata.Versione = lettore.Numero<quint8>();
        // Any version other than VersioneProgramma is refused with the earlier-version message.
        if (testata.Versione != TestataScheda::VersioneProgramma)
            throw Errore{VersionePrecedente};
        testata.Testi[0] = lettore.Testo(true);
        testata.Testi[1] = lettore.Testo(true);
        testata.Testi[2] = lettore.Testo(false);
        testata.Testi[3] = lettore.Testo(false);
        testata.AnimaApertura = lettore.Numero<qint16>() != 0;
        for (const CampoColore &colore : CampiColori)
            testata.Colori.*colore.campo = lettore.Numero<qint32>();
        // Every line's pictures and tiles are made for this height: a height from a file,
        // say 32767, must not cost hundreds of megabytes a line, nor 0 make the card vanish.
        testata.AltezzaRighe = std::clamp<int>(lettore.Numero<qint16>(), AltezzaRigheMinima, AltezzaRigheMassima);
        testata.ImmagineSfondo = lettore.Testo(true);
        testata.NumeroRighe = lettore.Numero<qint16>();
        testata.MaiuscoloScheda = lettore.Numero<qint32>();
        // Checked before the lists, which take NumeroRighe as their expected count.
        if (testata.NumeroRighe < 1 || testata.NumeroRighe > MaxRigheFile)
            throw Errore{FuoriIntervallo};
        lettura.righe.Immagini = lettore.Elenco(testata.NumeroRighe, MaxLunghezzaTesto);
        lettura.righe.Parole = lettore.Elenco(testata.NumeroRighe, MaxLunghezzaParola);
    } catch (const Errore &e) {
        // Whatever was already read is dropped: the result holds only the message and default
        // records.
        return {e.descrizione, {}, {}};
    }
    return lettura;
}
