/*
 * Checks the card file reader and writer against a committed three-line card: reading it must give
 * TreRighe, and writing TreRighe must reproduce it byte for byte. Each failure must return its own
 * message. Failed writes are also checked for side effects, by listing the folder before and after
 * with hidden entries included and by comparing the bytes of the card already there.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/contenutofile.h"
#include "support/limitefile.h"
#include "support/sorgenti.h"

#include "model/lettorescheda.h"
#include "model/scrittorescheda.h"

namespace {
// The committed card is only read; every write goes to a temporary folder.
const QString Fixture = Sorgente(u"tests/data/schede/tre_righe.crd");


// Writes raw bytes for setup; a QVERIFY failure here returns from this helper only, though the
// failure is still recorded for the running test.
void Scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(dati), dati.size());
}

// The committed card tre_righe.crd holds exactly these records.
LetturaScheda TreRighe()
{
    LetturaScheda scheda;
    // The title, then the comment with a # part, then two empty texts.
    scheda.testata.Testi = {QStringLiteral("tre righe"), QStringLiteral("Ciao bambini!#preparata per la classe prima"), {}, {}};
    scheda.testata.AltezzaRighe = 60;
    scheda.testata.Colori.ColoreTitolo = 10070188; // the pale grey new cards had when it was made
    scheda.testata.ImmagineSfondo = QStringLiteral("/home/maestra/Disegni/fiore.bmp");
    scheda.testata.NumeroRighe = 3;
    scheda.testata.MaiuscoloScheda = -1;
    // Paths are kept exactly as stored, Windows backslashes included; reading converts nothing.
    scheda.righe.Immagini = QStringList{QStringLiteral("..\\Icone\\casa.ico"), QStringLiteral("..\\Icone\\gatto.ico"),
                                        QStringLiteral("/home/maestra/Immagini/città.ico")};
    scheda.righe.Parole = QStringList{QStringLiteral("casa"), QStringLiteral("gatto"), QStringLiteral("città")};
    return scheda;
}
} // namespace

class TestFileScheda : public QObject {
    Q_OBJECT

private slots:
    void LeggeLaSchedaDiProva()
    {
        const LetturaScheda lettura = LettoreScheda(Fixture).Leggi();
        QCOMPARE(lettura.errore, QString());
        // The structures are compared with == under QVERIFY, so a mismatch reports only that the
        // expression was false.
        QVERIFY(lettura.testata == TreRighe().testata);
        QVERIFY(lettura.righe == TreRighe().righe);
    }

    void ScriveLaSchedaDiProva()
    {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString percorso = cartella.filePath(QStringLiteral("tre.crd"));
        // An existing file is put there first so the writer must replace it whole; the full-byte
        // comparison then catches any leftover.
        Scrivi(percorso, "vecchio contenuto, più lungo di quello nuovo? no, ma va sostituito per intero");
        QCOMPARE(ScrittoreScheda(percorso).Scrivi(TreRighe().testata, TreRighe().righe), QString());
        // Hex with spaces lets a mismatch show which byte differs.
        QCOMPARE(Contenuto(percorso).toHex(' '), Contenuto(Fixture).toHex(' '));
    }

    void ErroriDiLettura_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("errore");
        QTest::newRow("file mancante") << "manca.crd" << "Impossibile trovare il file.";
        // A missing parent folder gives a message different from a missing file.
        QTest::newRow("cartella mancante") << "manca/scheda.crd" << "Impossibile trovare il percorso.";
        QTest::newRow("una cartella") << "cartella" << "Non è un file: cartella.";
        QTest::newRow("un testo") << "testo.crd" << "File non riconosciuto oppure corrotto.";
    }

    void ErroriDiLettura()
    {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        QFETCH(QString, nome);
        QFETCH(QString, errore);
        // Every row gets the same setup, a subfolder to open as a card and a plain text file, so
        // each error has a distinct cause.
        QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("cartella")));
        Scrivi(cartella.filePath(QStringLiteral("testo.crd")), "Caro diario,\n");
        QCOMPARE(LettoreScheda(cartella.filePath(nome)).Leggi().errore, errore);
    }

    // A failed write reports why and leaves the folder as it was: no new file, no debris.
    void ScritturaFallita_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("parola");
        QTest::addColumn<QString>("errore");
        QTest::newRow("una cartella") << "cartella" << "casa" << "Errore di accesso al percorso/file.";
        QTest::newRow("cartella mancante") << "manca/scheda.crd" << "casa" << "Impossibile trovare il percorso.";
        // € exists in Windows-1252 and passes; the snowman does not, and the message names it, its
        // code point and the row counted from 1.
        QTest::newRow("carattere non ammesso") << "vecchia.crd" << "€☃"
            << "Impossibile salvare la scheda: la parola della riga 1 («€☃») contiene il carattere «☃» (U+2603), "
               "che una scheda non può contenere.";
    }

    void ScritturaFallita()
    {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        QFETCH(QString, nome);
        QFETCH(QString, parola);
        QFETCH(QString, errore);
        QDir radice(cartella.path());
        QVERIFY(radice.mkdir(QStringLiteral("cartella")));
        const QByteArray vecchia = Contenuto(Fixture);
        Scrivi(cartella.filePath(QStringLiteral("vecchia.crd")), vecchia);
        // Hidden entries are listed too, so a temporary file left by the writer would change the
        // list.
        const QStringList prima = radice.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        // One row with an empty image; only the word and the target path vary.
        QCOMPARE(ScrittoreScheda(cartella.filePath(nome)).Scrivi(TestataScheda(), {{QString()}, {parola}}), errore);
        QCOMPARE(radice.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), prima);
        // Writing onto the folder's own path must leave nothing inside it.
        QVERIFY(QDir(cartella.filePath(QStringLiteral("cartella"))).isEmpty());
        // The card already there is untouched when the new one is refused.
        QCOMPARE(Contenuto(cartella.filePath(QStringLiteral("vecchia.crd"))), vecchia);
    }

#ifdef Q_OS_UNIX
    // The disk refuses the bytes half-way (a file size limit stands in for a full disk,
    // and holds even for root): the card already there keeps every byte.
    void DiscoCheRifiuta()
    {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString percorso = cartella.filePath(QStringLiteral("scheda.crd"));
        const QByteArray vecchia = Contenuto(Fixture);
        Scrivi(percorso, vecchia);
        // Fifty long image paths make the card far larger than the 64-byte limit.
        RigheScheda lunghe{QStringList(50, QStringLiteral("..\\Icone\\casa.ico")), QStringList(50, QStringLiteral("casa"))};

        QString errore;
        {
            // The limit lasts only for this block, so the checks below run without it.
            const LimiteFile limite(64);
            QVERIFY(limite.Attivo());
            errore = ScrittoreScheda(percorso).Scrivi(TestataScheda(), lunghe);
        }
        // The refused bytes surface as an I/O error text from Scrivi.
        QCOMPARE(errore, QStringLiteral("Errore di I/O della periferica."));
        QCOMPARE(Contenuto(percorso), vecchia);
        // Only the original card remains; no temporary file is left beside it.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("scheda.crd")});
    }
#endif
};

QTEST_GUILESS_MAIN(TestFileScheda)
#include "test_filescheda.moc"
