/*
 * Checks the path helpers: whether a path names an existing file or folder, joining a folder and a
 * name with a single separator, taking the base name and extension out of a path, and a
 * case-insensitive text replacement with an optional limit. initTestCase builds the temporary
 * folder that the esisteFile rows point into, so it has to run before them. Each other helper is
 * driven only by its data rows.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "formati/percorsi.h"

class TestPercorsi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void esisteFile_data();
    void esisteFile();
    void unisciPercorso_data();
    void unisciPercorso();
    void parteDelPercorso_data();
    void parteDelPercorso();
    void sostituisciTesto_data();
    void sostituisciTesto();

private:
    // The folder lives as long as the test object, so what initTestCase creates stays on disk for
    // every esisteFile row and is removed when the object is destroyed.
    QTemporaryDir cartella;
};

void TestPercorsi::initTestCase()
{
    QVERIFY(cartella.isValid());
    // Opening for writing creates an empty gatto.ico. Only the file's existence matters, and the
    // file object closes when it goes out of scope.
    QFile file(cartella.filePath(QStringLiteral("gatto.ico")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("Schede")));
}

void TestPercorsi::esisteFile_data()
{
    QTest::addColumn<QString>("nome"); // relative to the temporary folder; "" is the empty path itself
    QTest::addColumn<bool>("atteso");
    QTest::newRow("file") << "gatto.ico" << true;
    QTest::newRow("cartella") << "Schede" << true;
    QTest::newRow("cartella con separatore finale") << "Schede/" << true;
    QTest::newRow("mancante") << "cane.ico" << false;
    QTest::newRow("dentro una cartella mancante") << "Icone/gatto.ico" << false;
    QTest::newRow("vuoto") << "" << false;
    // A trailing NUL character must not let the name resolve to gatto.ico.
    QTest::newRow("nome con NUL") << QStringLiteral("gatto.ico") + QChar(0) << false;
}

void TestPercorsi::esisteFile()
{
    QFETCH(QString, nome);
    QFETCH(bool, atteso);
    // Failures are answered quietly.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Only non-empty names are joined to the folder, so the empty row tests a truly empty path.
    QCOMPARE(EsisteFile(nome.isEmpty() ? nome : cartella.filePath(nome)), atteso);
}

void TestPercorsi::unisciPercorso_data()
{
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("senza separatori") << "/base" << "Schede" << "/base/Schede";
    QTest::newRow("cartella con separatore") << "/base/" << "Schede" << "/base/Schede";
    QTest::newRow("nome con separatore") << "/base" << "/Schede" << "/base/Schede";
    QTest::newRow("entrambi con separatore") << "/base/" << "/Schede" << "/base/Schede";
    // A leading backslash on the name is dropped in favour of a forward slash, while a folder that
    // ends in a backslash keeps it as the only separator.
    QTest::newRow("nome con barra rovescia") << "/base" << "\\Schede" << "/base/Schede";
    QTest::newRow("cartella con barra rovescia") << "C:\\base\\" << "Schede" << "C:\\base\\Schede";
    // Root folders already end in their separator, so none is added, and a trailing separator on
    // the name is kept as it is.
    QTest::newRow("radice") << "/" << "Icone/" << "/Icone/";
    QTest::newRow("radice di unità") << "C:\\" << "Icone\\" << "C:\\Icone\\";
    QTest::newRow("nome di cartella") << "/base" << "Schede/" << "/base/Schede/";
}

void TestPercorsi::unisciPercorso()
{
    QFETCH(QString, cartella);
    QFETCH(QString, nome);
    QFETCH(QString, atteso);
    QCOMPARE(UnisciPercorso(cartella, nome), atteso);
}

void TestPercorsi::parteDelPercorso_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("estensione");
    QTest::newRow("percorso completo") << "/base/Icone/gatto.ico" << "gatto" << "ico";
    QTest::newRow("percorso di Windows") << "C:\\Velumbo\\Icone\\Gatto.ICO" << "Gatto" << "ICO";
    QTest::newRow("separatori misti") << "/base\\Icone/sub\\cane.bmp" << "cane" << "bmp";
    QTest::newRow("nessun separatore") << "casa.crd" << "casa" << "crd";
    // Without a dot, the whole last component is returned as the extension and the base is empty.
    QTest::newRow("nessun punto") << "/base/LEGGIMI" << "" << "LEGGIMI";
    QTest::newRow("nessun punto né separatore") << "LEGGIMI" << "" << "LEGGIMI";
    // With several dots, the base stops at the first dot and the extension starts after the last
    // one, so "foto.della.casa.jpg" gives "foto" and "jpg".
    QTest::newRow("due punti") << "/base/foto.della.casa.jpg" << "foto" << "jpg";
    // Only the last path component is examined, so a dot in a folder name has no effect.
    QTest::newRow("punto solo nella cartella") << "/base.old/LEGGIMI" << "" << "LEGGIMI";
    QTest::newRow("nome che inizia col punto") << "/base/.nascosto" << "" << "nascosto";
    // A trailing separator leaves an empty last component, so both parts come back empty.
    QTest::newRow("separatore finale") << "/base/Schede/" << "" << "";
    QTest::newRow("vuoto") << "" << "" << "";
}

void TestPercorsi::parteDelPercorso()
{
    QFETCH(QString, percorso);
    QFETCH(QString, base);
    QFETCH(QString, estensione);
    QCOMPARE(ParteDelPercorso(percorso, NomeBase), base);
    QCOMPARE(ParteDelPercorso(percorso, Estensione), estensione);
}

void TestPercorsi::sostituisciTesto_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("cerca");
    QTest::addColumn<QString>("sostituto");
    QTest::addColumn<int>("conteggio");
    QTest::addColumn<QString>("atteso");
    // A count of 0 replaces every occurrence, and a positive count replaces only that many,
    // starting from the left.
    QTest::newRow("percorso di una scheda") << "..\\Icone\\gatto.ico" << ".." << "/base" << 0 << "/base\\Icone\\gatto.ico";
    QTest::newRow("tutte e tre") << "a-a-a" << "a" << "bb" << 0 << "bb-bb-bb";
    QTest::newRow("solo la prima") << "a-a-a" << "a" << "bb" << 1 << "bb-a-a";
    QTest::newRow("le prime due") << "a-a-a" << "a" << "bb" << 2 << "bb-bb-a";
    QTest::newRow("nessuna occorrenza") << "casa" << "x" << "y" << 0 << "casa";
    // Matching ignores case, including accented letters such as "É" and "é".
    QTest::newRow("senza badare alle maiuscole") << "Gatto GATTO gatto" << "gAtTo" << "cane" << 0 << "cane cane cane";
    QTest::newRow("lettere accentate") << "PERCHÉ perché" << "é" << "e" << 0 << "PERCHe perche";
    // Replaced text is not searched again. For example, "...." with ".." replaced by "." matches
    // twice and gives "..", not ".".
    QTest::newRow("il sostituto contiene la ricerca") << "aXa" << "a" << "aa" << 0 << "aaXaa";
    QTest::newRow("il sostituto ricrea la ricerca") << "...." << ".." << "." << 0 << "..";
    // An empty search string leaves the text unchanged rather than matching between every
    // character.
    QTest::newRow("ricerca vuota") << "casa" << "" << "x" << 0 << "casa";
}

void TestPercorsi::sostituisciTesto()
{
    QFETCH(QString, testo);
    QFETCH(QString, cerca);
    QFETCH(QString, sostituto);
    QFETCH(int, conteggio);
    QFETCH(QString, atteso);
    QCOMPARE(SostituisciTesto(testo, cerca, sostituto, conteggio), atteso);
}

// These tests need no GUI, so QTEST_GUILESS_MAIN creates only a core application.
QTEST_GUILESS_MAIN(TestPercorsi)
#include "test_percorsi.moc"
