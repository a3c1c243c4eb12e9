/*
 * Checks the recovery store, where FileRecupero keeps a card and its description together in one
 * folder. Leggi gives both back with an error text, Togli removes them, and Scarta moves a damaged
 * pair aside. Each test starts from an empty Recupero folder inside one temporary directory that
 * lives as long as the test object, and most fill it through ScriviBuona before acting. The
 * description is also passed through CodificaDescrizione and DecodificaDescrizione on its own, and
 * AttesaScrittura is checked as a pure function of a delay and the time since the last write.
 */
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "model/filerecupero.h"
#include "model/lettorescheda.h"
#include "support/contenutofile.h"

class TestFileRecupero : public QObject {
    Q_OBJECT

private:
    // Created once with the test object, so it and gatto.png last across test functions; only the
    // recovery folder is reset between them.
    QTemporaryDir base;
    // Path of Recupero inside base; init removes it before each test, so no test sees files left
    // by another.
    QString cartella;

    // A card of two lines kept in the recovery folder, named after a file the user chose.
    DescrizioneRecupero ScriviBuona() const
    {
        // The 8x8 PNG is saved first so both rows point at an image file that exists; the same
        // icon serves GATTO and ORSO.
        const QString icona = base.filePath(QStringLiteral("gatto.png"));
        QImage(8, 8, QImage::Format_RGB32).save(icona);
        // The title mixes an apostrophe, guillemets and double quotes, which the stored
        // description must keep; the Schede folder in the path is never created.
        const DescrizioneRecupero descrizione{QStringLiteral("L'orso «bruno» è \"qui\""),
                                              base.filePath(QStringLiteral("Schede/animali.crd"))};
        const QString errore = FileRecupero(cartella).Scrivi(
            descrizione, TestataScheda(), {{icona, QStringLiteral("GATTO")}, {icona, QStringLiteral("ORSO")}}, QString(),
            base.path());
        // A failed write gives a default description, and callers detect it by its empty title,
        // which works because the title used here is not empty.
        return errore.isEmpty() ? descrizione : DescrizioneRecupero();
    }

private slots:
    void init()
    {
        QVERIFY(base.isValid());
        cartella = base.filePath(QStringLiteral("Recupero"));
        // removeRecursively also clears any Scartati subfolder left by an earlier test.
        QDir(cartella).removeRecursively();
    }

    void scriveELeggeLaSchedaConLaSuaDescrizione()
    {
        const FileRecupero file(cartella);
        // init has just removed the folder, so nothing exists before the first write.
        QVERIFY(!file.Esiste());
        const DescrizioneRecupero scritta = ScriviBuona();
        QVERIFY(!scritta.titolo.isEmpty());
        QVERIFY(file.Esiste());
        const LetturaRecupero letta = file.Leggi();
        QCOMPARE(letta.errore, QString());
        // The description read back must equal the one written, quotes and all.
        QCOMPARE(letta.descrizione, scritta);
        // The stored card is opened with the ordinary card reader through FileScheda, and its
        // words come back in row order.
        QCOMPARE(LettoreScheda(file.FileScheda()).Leggi().righe.Parole,
                 (QStringList{QStringLiteral("GATTO"), QStringLiteral("ORSO")}));

        // Togli removes the stored pair, after which Esiste reports false.
        file.Togli();
        QVERIFY(!file.Esiste());
    }

    void descrizioneAndataERitorno_data()
    {
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("percorso");
        // An empty path, for a card never saved, must stay empty.
        QTest::newRow("mai salvata") << QStringLiteral("Nuova scheda") << QString();
        // A title ending in a backslash and an absolute path with accents and a space must come
        // back unchanged.
        QTest::newRow("accenti e virgolette") << QStringLiteral("Perché «sì» \"no\"\\") << QStringLiteral("/tmp/à è.crd");
        // An empty title is still a valid description.
        QTest::newRow("titolo vuoto") << QString() << QStringLiteral("/home/maestra/Schede/x.crd");
    }

    void descrizioneAndataERitorno()
    {
        QFETCH(QString, titolo);
        QFETCH(QString, percorso);
        // The round trip needs no file: encoding and decoding are checked directly.
        const LetturaDescrizione letta = DecodificaDescrizione(CodificaDescrizione({titolo, percorso}));
        QCOMPARE(letta.errore, QString());
        QCOMPARE(letta.descrizione, (DescrizioneRecupero{titolo, percorso}));
    }

    // One of the two files damaged (a null content: the file is gone); the reason told, and
    // both files set aside in Scartati, never deleted.
    void fileDanneggiati_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("errore");
        const QString danneggiata = QStringLiteral("La descrizione della scheda recuperata è danneggiata.");
        const QString json = QStringLiteral("Scheda.json");
        const QString crd = QStringLiteral("Scheda.crd");
        // A removed Scheda.json gives its own message; every other damage to it gives the single
        // danneggiata text.
        QTest::newRow("descrizione mancante") << json << QByteArray()
                                              << QStringLiteral("Manca la descrizione della scheda recuperata.");
        QTest::newRow("descrizione vuota") << json << QByteArray("") << danneggiata;
        QTest::newRow("non JSON") << json << QByteArray("titolo=Animali\r\n") << danneggiata;
        QTest::newRow("troncata") << json << QByteArray("{\"titolo\": \"Anim") << danneggiata;
        QTest::newRow("un elenco") << json << QByteArray("[\"Animali\", \"\"]") << danneggiata;
        // titolo must be a JSON string; a number counts as damage even in well-formed JSON.
        QTest::newRow("titolo numero") << json << QByteArray("{\"titolo\": 3, \"percorso\": \"\"}") << danneggiata;
        // percorso is required even though it may be empty.
        QTest::newRow("senza percorso") << json << QByteArray("{\"titolo\": \"Animali\"}") << danneggiata;
        // Only an empty or absolute path appears among the accepted rows; a relative one is
        // refused.
        QTest::newRow("percorso relativo") << json << QByteArray("{\"titolo\": \"A\", \"percorso\": \"../../.bashrc\"}")
                                           << danneggiata;
        // About 70 KB of title is refused even though it is valid JSON.
        QTest::newRow("troppo grande") << json
                                       << "{\"titolo\": \"" + QByteArray(70000, 'a') + "\", \"percorso\": \"\"}"
                                       << danneggiata;
        // The explicit length keeps the leading NUL byte, which a plain literal would cut off.
        QTest::newRow("byte a caso") << json << QByteArray("\x00\xff\xfe{\x01", 5) << danneggiata;
        // Card damage gives the same texts the card reader gives for a missing file and for an
        // unrecognised one.
        QTest::newRow("scheda mancante") << crd << QByteArray() << QStringLiteral("Impossibile trovare il file.");
        QTest::newRow("scheda vuota") << crd << QByteArray("") << QStringLiteral("File non riconosciuto oppure corrotto.");
        QTest::newRow("scheda rotta") << crd << QByteArray("crd\x01 non una scheda")
                                      << QStringLiteral("File non riconosciuto oppure corrotto.");
    }

    void fileDanneggiati()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, errore);
        // A good pair is written first, then one of its two files is removed or overwritten.
        QVERIFY(!ScriviBuona().titolo.isEmpty());
        const QString danneggiato = QDir(cartella).filePath(nome);
        // A null QByteArray marks removal; QByteArray("") is empty but not null, so it writes a
        // zero-length file instead.
        if (contenuto.isNull())
            QVERIFY(QFile::remove(danneggiato));
        else
            QVERIFY(ScriviContenuto(danneggiato, contenuto));

        const FileRecupero file(cartella);
        // Esiste stays true with only one of the two files left, so a half-lost pair is still
        // found and reported.
        QVERIFY(file.Esiste());
        QCOMPARE(file.Leggi().errore, errore);

        // Scarta returns the folder the files went to, which must be a subfolder directly under
        // Recupero/Scartati.
        const QString scartati = file.Scarta();
        QVERIFY(!scartati.isEmpty());
        QVERIFY(!file.Esiste());
        QCOMPARE(QFileInfo(scartati).dir(), QDir(QDir(cartella).filePath(QStringLiteral("Scartati"))));
        if (!contenuto.isNull())
            QCOMPARE(Contenuto(QDir(scartati).filePath(nome)), contenuto);
        // One file when the damaged one had been removed, two otherwise.
        QCOMPARE(QDir(scartati).entryList(QDir::Files).size(), contenuto.isNull() ? 1 : 2);
    }

    void attesaScrittura_data()
    {
        QTest::addColumn<int>("ritardo");
        QTest::addColumn<qint64>("trascorso"); // -1: nothing written yet
        QTest::addColumn<qint64>("attesa");
        // With no previous write the wait is just the delay.
        QTest::newRow("prima scrittura") << 3000 << qint64(-1) << qint64(3000);
        QTest::newRow("ritardo breve, prima scrittura") << 50 << qint64(-1) << qint64(50);
        // The expected values keep writes at least 1000 apart: 200 elapsed leaves 800 to wait,
        // more than the delay of 50.
        QTest::newRow("ritardo breve, appena scritto") << 50 << qint64(200) << qint64(800);
        // Once 1000 or more has passed, the delay alone counts.
        QTest::newRow("ritardo breve, scritto da tempo") << 50 << qint64(5000) << qint64(50);
        // A delay of 3000 already exceeds the gap, so 10 elapsed changes nothing.
        QTest::newRow("ritardo lungo, appena scritto") << 3000 << qint64(10) << qint64(3000);
    }

    void attesaScrittura()
    {
        QFETCH(int, ritardo);
        QFETCH(qint64, trascorso);
        QFETCH(qint64, attesa);
        // A -1 in the data becomes an empty optional, the nothing-written-yet case.
        QCOMPARE(AttesaScrittura(ritardo, trascorso < 0 ? std::nullopt : std::optional(trascorso)), attesa);
    }

    void dueScartiNonSiSovrappongono()
    {
        const FileRecupero file(cartella);
        QVERIFY(!ScriviBuona().titolo.isEmpty());
        const QString primo = file.Scarta();
        QVERIFY(!ScriviBuona().titolo.isEmpty());
        // A second pair discarded right after the first must not land in the first folder.
        const QString secondo = file.Scarta();
        QVERIFY(!primo.isEmpty() && !secondo.isEmpty());
        QVERIFY(primo != secondo);
        // Each folder holds exactly its own two files.
        QCOMPARE(QDir(primo).entryList(QDir::Files).size(), 2);
        QCOMPARE(QDir(secondo).entryList(QDir::Files).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestFileRecupero)
#include "test_filerecupero.moc"
