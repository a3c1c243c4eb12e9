/*
 * Checks the word rules with Qt's data-driven tests: each _data slot declares typed columns and
 * adds named rows, and QTest then runs the slot of the same name once per row, where QFETCH pulls
 * each value by column name. AccettaCarattere is tried in two modes. PulisciParola reports both
 * the cleaned text and whether anything was dropped. InputCheck turns a picture path into a word
 * cut to a given length, and ParolaConfermata gives the final form of a typed word.
 */
#include <QTest>

#include "model/regoleparola.h"

class TestRegoleParola : public QObject {
    Q_OBJECT
private slots:
    void accettaCarattere_data();
    void accettaCarattere();
    void pulisciParola_data();
    void pulisciParola();
    void inputCheck_data();
    void inputCheck();
    void parolaConfermata_data();
    void parolaConfermata();
};

// The second argument of AccettaCarattere selects the mode: inParola holds the expected answer
// with false and inTitolo the answer with true. In these rows the title mode refuses only ł, the
// ideogram and the surrogate half.
void TestRegoleParola::accettaCarattere_data()
{
    QTest::addColumn<QChar>("carattere");
    QTest::addColumn<bool>("inParola");
    QTest::addColumn<bool>("inTitolo");

    QTest::newRow("a") << QChar(u'a') << true << true;
    QTest::newRow("Z") << QChar(u'Z') << true << true;
    QTest::newRow("cifra") << QChar(u'5') << false << true;
    QTest::newRow("punto interrogativo") << QChar(u'?') << false << true;
    // These four rows sit one code beyond each end of A..Z and a..z, so a bound that is off by one
    // fails here.
    QTest::newRow("@ prima di A") << QChar(u'@') << false << true;
    QTest::newRow("[ dopo Z") << QChar(u'[') << false << true;
    QTest::newRow("` prima di a") << QChar(u'`') << false << true;
    QTest::newRow("{ dopo z") << QChar(u'{') << false << true;
    QTest::newRow("spazio") << QChar(u' ') << true << true;
    // Codes 8 and 13 are the only control characters in these rows, and both modes accept them.
    QTest::newRow("backspace") << QChar(8) << true << true;
    QTest::newRow("invio") << QChar(13) << true << true;
    QTest::newRow("! primo dopo lo spazio") << QChar(u'!') << false << true;
    // The accented ranges and the six codes that break them.
    QTest::newRow("À 192") << QChar(0xC0) << true << true;
    QTest::newRow("Ö 214") << QChar(0xD6) << true << true;
    // 215 and 216 split the capitals into 192..214 and 217..221, and 247 and 248 split the small
    // letters the same way into 224..246 and 249..253.
    QTest::newRow("× 215") << QChar(0xD7) << false << true;
    QTest::newRow("Ø 216") << QChar(0xD8) << false << true;
    QTest::newRow("Ù 217") << QChar(0xD9) << true << true;
    QTest::newRow("Ý 221") << QChar(0xDD) << true << true;
    QTest::newRow("Þ 222") << QChar(0xDE) << false << true;
    QTest::newRow("ß 223") << QChar(0xDF) << false << true;
    QTest::newRow("à 224") << QChar(0xE0) << true << true;
    QTest::newRow("ö 246") << QChar(0xF6) << true << true;
    QTest::newRow("÷ 247") << QChar(0xF7) << false << true;
    QTest::newRow("ø 248") << QChar(0xF8) << false << true;
    QTest::newRow("ù 249") << QChar(0xF9) << true << true;
    QTest::newRow("ý 253") << QChar(0xFD) << true << true;
    QTest::newRow("þ 254") << QChar(0xFE) << false << true;
    QTest::newRow("ÿ 255") << QChar(0xFF) << false << true;
    // The non-breaking space is refused in a word even though the plain space is accepted.
    QTest::newRow("spazio unificatore 160") << QChar(0xA0) << false << true;
    // Letters Windows-1252 holds among 128..159 are outside the letter ranges.
    QTest::newRow("Š 138") << QChar(0x160) << false << true;
    QTest::newRow("euro 128") << QChar(0x20AC) << false << true;
    // Not in Windows-1252 at all: a card could not be saved with it.
    QTest::newRow("ł") << QChar(0x142) << false << false;
    QTest::newRow("ideogramma") << QChar(0x4E2D) << false << false;
    QTest::newRow("metà di una coppia surrogata") << QChar(0xD83D) << false << false;
}

void TestRegoleParola::accettaCarattere()
{
    QFETCH(QChar, carattere);
    QFETCH(bool, inParola);
    QFETCH(bool, inTitolo);
    QCOMPARE(AccettaCarattere(carattere, false), inParola);
    QCOMPARE(AccettaCarattere(carattere, true), inTitolo);
}

void TestRegoleParola::pulisciParola_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    QTest::addColumn<bool>("tolti");

    // Turning small letters into capitals removes nothing.
    QTest::newRow("casa") << "casa" << "CASA" << false;
    QTest::newRow("spazi tenuti") << " orso bruno " << " ORSO BRUNO " << false;
    // Cleaning drops accented letters rather than mapping them to plain ones, so perché ends as
    // PERCH and caratteriTolti turns true.
    QTest::newRow("accento tolto") << "perché" << "PERCH" << true;
    QTest::newRow("accento maiuscolo tolto") << "CITTÀ" << "CITT" << true;
    QTest::newRow("cifre e punteggiatura") << "a1b?c" << "ABC" << true;
    QTest::newRow("tabulazione") << "a\tb" << "AB" << true;
    QTest::newRow("vuoto") << "" << "" << false;
}

void TestRegoleParola::pulisciParola()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QFETCH(bool, tolti);
    const ParolaPulita pulita = PulisciParola(testo);
    QCOMPARE(pulita.testo, atteso);
    QCOMPARE(pulita.caratteriTolti, tolti);
}

void TestRegoleParola::inputCheck_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("atteso");

    // The word is the file name after the last slash or backslash, up to its first dot, in
    // capitals with non-letters dropped, then cut to c characters.
    QTest::newRow("gatto.ico") << "/home/a/Icone/gatto.ico" << 12 << "GATTO";
    QTest::newRow("perché.ico") << "/home/a/Icone/perché.ico" << 12 << "PERCH";
    QTest::newRow("orso bruno.gif") << "/home/a/Icone/orso bruno.gif" << 12 << "ORSO BRUNO";
    QTest::newRow("percorso Windows") << "C:\\Icone\\Cane.ico" << 12 << "CANE";
    QTest::newRow("due punti: fino al primo") << "/x/due.punti.bmp" << 12 << "DUE";
    // A name with no dot gives an empty word, and so does a dot found only in a folder name.
    QTest::newRow("senza estensione") << "/home/a/Icone/gatto" << 12 << "";
    QTest::newRow("punto solo nella cartella") << "/home/a/icone.d/gatto" << 12 << "";
    QTest::newRow("tagliato a c") << "/x/ippopotamo marino.jpg" << 12 << "IPPOPOTAMO M";
    QTest::newRow("c più corto") << "/x/gatto.ico" << 3 << "GAT";
    // c4n3 lupo loses its digits first, giving CN LUPO, and only then is cut to 4 characters: CN
    // L.
    QTest::newRow("cifre tolte prima del taglio") << "/x/c4n3 lupo.ico" << 4 << "CN L";
    QTest::newRow("nessuna casella") << "/x/gatto.ico" << 0 << "";
}

void TestRegoleParola::inputCheck()
{
    QFETCH(QString, percorso);
    QFETCH(int, c);
    QFETCH(QString, atteso);
    QCOMPARE(InputCheck(percorso, c), atteso);
}

void TestRegoleParola::parolaConfermata_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    // ParolaConfermata puts letters in capitals with their accents kept, and inner spaces stay.
    QTest::newRow("spazi intorno") << "  casa  " << "CASA";
    QTest::newRow("spazio interno tenuto") << " orso bruno" << "ORSO BRUNO";
    QTest::newRow("accento in maiuscolo") << "città" << "CITTÀ";
    // The capital of ÿ is U+0178, outside the 0..255 range the other rows stay in.
    QTest::newRow("ÿ diventa Ÿ") << "ÿ" << QString(QChar(0x178));
    // Only blanks are trimmed.
    QTest::newRow("tabulazione resta") << "\tcasa " << "\tCASA";
    QTest::newRow("solo spazi") << "   " << "";
}

void TestRegoleParola::parolaConfermata()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QCOMPARE(ParolaConfermata(testo), atteso);
}

// Runs the slots under a QCoreApplication with no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRegoleParola)
#include "test_regoleparola.moc"
