/*
 * Checks CodificaTesto, a same-length byte transform keyed by a seed that undoes itself: applying
 * it twice with the same seed gives the text back.
 */
#include <QTest>

#include "model/codificatesto.h"

class TestCodificaTesto : public QObject {
    Q_OBJECT

private slots:
    void RestituisceIlTesto_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QByteArray tutti;
        for (int b = 0; b < 256; ++b)
            tutti.append(char(b));
        QTest::newRow("vuoto") << QByteArray();
        QTest::newRow("parola") << QByteArray("casa");
        QTest::newRow("accenti 1252") << QByteArray("perch\xE9 cos\xEC \x80");
        // Every one of the 256 byte values appears, twice, so each value goes through the
        // transform at two different places in the stream.
        QTest::newRow("ogni byte, due volte") << tutti + tutti;
    }

    void RestituisceIlTesto()
    {
        QFETCH(QByteArray, testo);
        const QByteArray codificato = CodificaTesto(testo, SemeScheda);
        QCOMPARE(codificato.size(), testo.size());
        // Only texts longer than three bytes are required to change.
        if (testo.size() > 3)
            QVERIFY(codificato != testo);
        QCOMPARE(CodificaTesto(codificato, SemeScheda), testo);
    }

    // Cards written by any build must read on every other: the key stream is fixed.
    void ChiaviFisse()
    {
        const QByteArray chiavi = QByteArray::fromHex("a4e6e602159debb8dbc1553b588796fd");
        QCOMPARE(CodificaTesto(QByteArray(16, '\0'), SemeScheda), chiavi);
        // Every text restarts the stream, and a key byte never reaches 255.
        QCOMPARE(CodificaTesto(QByteArray(3, '\xFF'), SemeScheda), QByteArray::fromHex("5b1919"));
        // Encoding zero bytes yields the key stream itself, so 100000 of them check the no-255
        // rule over a long run.
        const QByteArray lunga = CodificaTesto(QByteArray(100000, '\0'), SemeScheda);
        QVERIFY(!lunga.contains('\xFF'));
        // Changing the seed by one gives a different stream.
        QVERIFY(CodificaTesto(QByteArray(16, '\0'), SemeScheda + 1) != chiavi);
    }
};

QTEST_GUILESS_MAIN(TestCodificaTesto)
#include "test_codificatesto.moc"
