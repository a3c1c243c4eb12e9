/*
 * Checks the Windows-1252 text helpers: decoding bytes into a QString, encoding it back, finding
 * the first character that cannot be encoded, and case mapping of single characters and of whole
 * texts. Each data-driven slot reads the columns its _data function fills. The round-trip slots
 * pair DaWindows1252 with AWindows1252, so every byte must decode to one character that encodes
 * back to that same byte. A refused text makes AWindows1252 return a value that tests false, and
 * PrimoCarattereNon1252 then names the character that caused it.
 */
#include <QTest>

#include "formati/testo1252.h"

class TestTesto1252 : public QObject {
    Q_OBJECT
private slots:
    void tuttiIByteTornanoUguali();
    void latinoUnoInvariato();
    void tabella80_data();
    void tabella80();
    void caratteriRifiutati_data();
    void caratteriRifiutati();
    void coppieDiLettere_data();
    void coppieDiLettere();
    void senzaCoppia_data();
    void senzaCoppia();
    void testiInteri_data();
    void testiInteri();
};

void TestTesto1252::tuttiIByteTornanoUguali()
{
    QByteArray tutti;
    // Every byte value from 0 to 255 in order, so the round trip also covers the 0x80–0x9F block.
    for (int b = 0; b < 256; ++b)
        tutti.append(char(b));
    const QString testo = DaWindows1252(tutti);
    // One character per byte: decoding never merges or drops bytes, and no byte becomes a
    // surrogate pair.
    QCOMPARE(testo.size(), 256);
    // A null QChar means every character of the text has a byte; caratteriRifiutati checks the
    // non-null case.
    QVERIFY(PrimoCarattereNon1252(testo).isNull());
    const auto ritorno = AWindows1252(testo);
    QVERIFY(ritorno);
    // The re-encoded bytes must equal the input byte for byte, which makes decoding one-to-one
    // over the whole range.
    QCOMPARE(*ritorno, tutti);
}

void TestTesto1252::latinoUnoInvariato()
{
    for (int b = 0; b < 256; ++b) {
        // In this block Windows-1252 departs from Latin-1; tabella80 checks these 32 codes
        // instead.
        if (b >= 0x80 && b < 0xA0)
            continue;
        // Outside that block a byte decodes to the code point with the same number, for example
        // 0xE9 to U+00E9.
        QCOMPARE(DaWindows1252(QByteArray(1, char(b))), QString(QChar(b)));
    }
}

void TestTesto1252::tabella80_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    // The five codes Windows-1252 leaves unassigned keep their C1 code point.
    const int tabella[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // Row i is byte 0x80 + i, so the row named "0x8A" checks tabella[10].
    for (int i = 0; i < 32; ++i)
        QTest::addRow("0x%X", 0x80 + i) << 0x80 + i << tabella[i];
}

void TestTesto1252::tabella80()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    const QByteArray uno(1, char(byte));
    QCOMPARE(DaWindows1252(uno), QString(QChar(unicode)));
    // The other direction: the expected character must encode back to the single byte.
    const auto ritorno = AWindows1252(QString(QChar(unicode)));
    QVERIFY(ritorno);
    QCOMPARE(*ritorno, uno);
}

void TestTesto1252::caratteriRifiutati_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QChar>("primo");
    QTest::newRow("elle polacca") << QStringLiteral("città łódź") << QChar(u'ł');
    // U+0080 is refused although byte 0x80 exists: that byte decodes to tabella[0], so U+0080
    // itself has no byte.
    QTest::newRow("controllo C1 di 0x80") << QStringLiteral("a\u0080b") << QChar(0x80);
    QTest::newRow("ideogramma") << QStringLiteral("casa 家") << QChar(u'家');
    QTest::newRow("A con macron") << QStringLiteral("\u0100") << QChar(0x100);
    // A character beyond the basic plane is two UTF-16 units, and the reported character is the
    // high surrogate alone, not the whole code point.
    QTest::newRow("fuori dal piano base") << QStringLiteral("gatto \U0001F431") << QChar(0xD83D);
}

void TestTesto1252::caratteriRifiutati()
{
    QFETCH(QString, testo);
    QFETCH(QChar, primo);
    // One refused character makes the whole encoding fail; nothing is replaced or skipped.
    QVERIFY(!AWindows1252(testo));
    // The first refused unit is reported: in "città łódź" the à and ó have bytes, so ł comes
    // before ź.
    QCOMPARE(PrimoCarattereNon1252(testo), primo);
}

void TestTesto1252::coppieDiLettere_data()
{
    QTest::addColumn<QChar>("piccola");
    QTest::addColumn<QChar>("grande");
    QTest::newRow("a") << QChar(u'a') << QChar(u'A');
    QTest::newRow("z") << QChar(u'z') << QChar(u'Z');
    QTest::newRow("à") << QChar(u'à') << QChar(u'À');
    QTest::newRow("é") << QChar(u'é') << QChar(u'É');
    QTest::newRow("ø") << QChar(u'ø') << QChar(u'Ø');
    QTest::newRow("þ") << QChar(u'þ') << QChar(u'Þ');
    QTest::newRow("š") << QChar(u'š') << QChar(u'Š');
    QTest::newRow("œ") << QChar(u'œ') << QChar(u'Œ');
    QTest::newRow("ž") << QChar(u'ž') << QChar(u'Ž');
    QTest::newRow("ÿ") << QChar(u'ÿ') << QChar(u'Ÿ');
    // Case pairs are not limited to Windows-1252: ł and Ł still map to each other.
    QTest::newRow("ł, fuori da Windows-1252") << QChar(u'ł') << QChar(u'Ł');
}

void TestTesto1252::coppieDiLettere()
{
    QFETCH(QChar, piccola);
    QFETCH(QChar, grande);
    QCOMPARE(Maiuscola1252(piccola), grande);
    QCOMPARE(Minuscola1252(grande), piccola);
    // Both mappings leave a letter that is already in the target case unchanged.
    QCOMPARE(Maiuscola1252(grande), grande);
    QCOMPARE(Minuscola1252(piccola), piccola);
}

void TestTesto1252::senzaCoppia_data()
{
    QTest::addColumn<QChar>("carattere");
    // Characters with no one-character partner: both mappings must return them as they are.
    QTest::newRow("ß") << QChar(u'ß');
    QTest::newRow("µ") << QChar(u'µ');
    QTest::newRow("×") << QChar(u'×');
    QTest::newRow("÷") << QChar(u'÷');
    QTest::newRow("ƒ") << QChar(u'ƒ');
    QTest::newRow("ª") << QChar(u'ª');
    QTest::newRow("€") << QChar(u'€');
    QTest::newRow("cifra") << QChar(u'7');
}

void TestTesto1252::senzaCoppia()
{
    QFETCH(QChar, carattere);
    QCOMPARE(Maiuscola1252(carattere), carattere);
    QCOMPARE(Minuscola1252(carattere), carattere);
}

void TestTesto1252::testiInteri_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("maiuscole");
    QTest::addColumn<QString>("minuscole");
    QTest::addColumn<QString>("primaMaiuscola");
    QTest::newRow("parole semplici") << "la mia casa" << "LA MIA CASA" << "la mia casa" << "La mia casa";
    // PrimaMaiuscola1252 only raises the first letter and never lowers the rest, so "PERCHÉ no"
    // comes back unchanged.
    QTest::newRow("accento e maiuscole") << "PERCHÉ no" << "PERCHÉ NO" << "perché no" << "PERCHÉ no";
    // Leading blanks are kept, and the first letter after them is raised.
    QTest::newRow("spazi ripetuti") << "  due  spazi " << "  DUE  SPAZI " << "  due  spazi " << "  Due  spazi ";
    QTest::newRow("tabulazione e a capo") << "uno\tdue\ntre" << "UNO\tDUE\nTRE" << "uno\tdue\ntre" << "Uno\tdue\ntre";
    // The capital of ÿ is one of the characters of the 0x80–0x9F block, so uppercasing can leave
    // Latin-1.
    QTest::newRow("iniziale accentata") << "àncora ÿves" << "ÀNCORA ŸVES" << "àncora ÿves" << "Àncora ÿves";
    QTest::newRow("apostrofo") << "l'albero" << "L'ALBERO" << "l'albero" << "L'albero";
    // The first letter is raised, not the first character: the digit and the space are passed
    // over, so "gatti" becomes "Gatti".
    QTest::newRow("cifre prima") << "3 gatti" << "3 GATTI" << "3 gatti" << "3 Gatti";
    // ß stays one character in uppercase, so the text keeps its length.
    QTest::newRow("ß resta") << "straße" << "STRAßE" << "straße" << "Straße";
}

void TestTesto1252::testiInteri()
{
    QFETCH(QString, testo);
    QFETCH(QString, maiuscole);
    QFETCH(QString, minuscole);
    QFETCH(QString, primaMaiuscola);
    QCOMPARE(Maiuscole1252(testo), maiuscole);
    QCOMPARE(Minuscole1252(testo), minuscole);
    QCOMPARE(PrimaMaiuscola1252(testo), primaMaiuscola);
}

// No QApplication is created, because these functions need no GUI.
QTEST_APPLESS_MAIN(TestTesto1252)
#include "test_testo1252.moc"
