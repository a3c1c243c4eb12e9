#include <QTest>

#include "model/casetessere.h"
#include "model/generatorecasuale.h"
#include "model/lettere.h"

class TestTessere : public QObject {
    Q_OBJECT
private slots:
    void togliAccento_data();
    void togliAccento();
    void invertiTesto_data();
    void invertiTesto();
    void passo_data();
    void passo();
    void casa_data();
    void casa();
    void caseDiUnaScheda();
    void percorso_data();
    void percorso();
    void arrivoVicinoACasa_data();
    void arrivoVicinoACasa();
    void stileCasuale();
};

void TestTessere::togliAccento_data()
{
    QTest::addColumn<QString>("caratteri");
    QTest::addColumn<QChar>("atteso");
    QTest::newRow("a accentate") << QStringLiteral("àáâãäÀÁÂÃÄ") << QChar(u'A');
    QTest::newRow("c cediglia") << QStringLiteral("çÇ") << QChar(u'C');
    QTest::newRow("e accentate") << QStringLiteral("èéêëÈÉÊË") << QChar(u'E');
    QTest::newRow("i accentate") << QStringLiteral("ìíîïÌÍÎÏ") << QChar(u'I');
    QTest::newRow("n tilde") << QStringLiteral("ñÑ") << QChar(u'N');
    QTest::newRow("o accentate") << QStringLiteral("òóôõöÒÓÔÕÖ") << QChar(u'O');
    QTest::newRow("u accentate") << QStringLiteral("ùúûüÙÚÛÜ") << QChar(u'U');
    QTest::newRow("lettera piana piccola") << QStringLiteral("aA") << QChar(u'A');
    QTest::newRow("z") << QStringLiteral("zZ") << QChar(u'Z');
    QTest::newRow("senza voce: ae") << QStringLiteral("æÆ") << QChar(u'Æ');
    QTest::newRow("senza voce: a cerchiata") << QStringLiteral("åÅ") << QChar(u'Å');
    QTest::newRow("senza voce: y acuta") << QStringLiteral("ýÝ") << QChar(u'Ý');
    QTest::newRow("fra ö e ù: o barrata") << QStringLiteral("øØ") << QChar(u'Ø');
    QTest::newRow("fra ï e ñ: eth") << QStringLiteral("ðÐ") << QChar(u'Ð');
    QTest::newRow("divisione") << QStringLiteral("÷") << QChar(u'÷');
    QTest::newRow("oe fuori dal Latin-1") << QStringLiteral("œŒ") << QChar(u'Œ');
    QTest::newRow("y dieresi") << QStringLiteral("ÿŸ") << QChar(u'Ÿ');
    QTest::newRow("ß resta") << QStringLiteral("ß") << QChar(u'ß');
    QTest::newRow("spazio") << QStringLiteral(" ") << QChar(u' ');
    QTest::newRow("parentesi") << QStringLiteral("[") << QChar(u'[');
}

void TestTessere::togliAccento()
{
    QFETCH(QString, caratteri);
    QFETCH(QChar, atteso);
    for (QChar c : caratteri)
        QCOMPARE(TogliAccento(c), atteso);
}

void TestTessere::invertiTesto_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("vuoto") << QString() << QString();
    QTest::newRow("una lettera") << QStringLiteral("A") << QStringLiteral("A");
    QTest::newRow("due parole") << QStringLiteral("CASAALA") << QStringLiteral("ALAASAC");
    QTest::newRow("con spazio e accento") << QStringLiteral("LA CITTÀ") << QStringLiteral("ÀTTIC AL");
}

void TestTessere::invertiTesto()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QCOMPARE(InvertiTesto(testo), atteso);
}

void TestTessere::passo_data()
{
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<double>("scala");
    QTest::addColumn<int>("atteso");
    QTest::newRow("800 a 96 dpi") << 800 << 1.0 << 30;
    QTest::newRow("1024") << 1024 << 1.0 << 39;
    QTest::newRow("1920 a 120 dpi") << 1920 << 1.25 << 73;
    QTest::newRow("30,5 scende al pari") << 803 << 1.0 << 30;
    QTest::newRow("31,5 sale al pari") << 829 << 1.0 << 32;
}

void TestTessere::passo()
{
    QFETCH(int, larghezza);
    QFETCH(double, scala);
    QFETCH(int, atteso);
    QCOMPARE(CaseTessere(larghezza, scala).Passo(), atteso);
}

void TestTessere::casa_data()
{
    QTest::addColumn<QChar>("carattere");
    QTest::addColumn<QPoint>("casa");
    QTest::addColumn<QPoint>("riposo");
    // 800 pixels at 96 dpi: d = 30.
    QTest::newRow("A") << QChar(u'A') << QPoint(5, 45) << QPoint(5, 45);
    QTest::newRow("a piccola") << QChar(u'a') << QPoint(5, 45) << QPoint(5, 45);
    QTest::newRow("Z") << QChar(u'Z') << QPoint(755, 45) << QPoint(755, 45);
    QTest::newRow("È con le E") << QChar(u'È') << QPoint(125, 45) << QPoint(125, 45);
    QTest::newRow("è con le E") << QChar(u'è') << QPoint(125, 45) << QPoint(125, 45);
    QTest::newRow("ç con le C") << QChar(u'ç') << QPoint(65, 45) << QPoint(65, 45);
    QTest::newRow("Æ oltre lo schermo") << QChar(u'Æ') << QPoint(3995, 45) << QPoint(3995, 45);
    QTest::newRow("[ subito dopo Z") << QChar(u'[') << QPoint(785, 45) << QPoint(785, 45);
    QTest::newRow("spazio") << QChar(u' ') << QPoint(-985, 45) << QPoint(7, 90);
    QTest::newRow("cifra") << QChar(u'1') << QPoint(-475, 45) << QPoint(7, 90);
    QTest::newRow("@ appena prima di A") << QChar(u'@') << QPoint(-25, 45) << QPoint(7, 90);
}

void TestTessere::casa()
{
    QFETCH(QChar, carattere);
    QFETCH(QPoint, casa);
    QFETCH(QPoint, riposo);
    const CaseTessere case_(800, 1.0);
    QCOMPARE(case_.Casa(carattere), casa);
    QCOMPARE(CaseTessere::Riposo(case_.Casa(carattere)), riposo);
}

void TestTessere::caseDiUnaScheda()
{
    const CaseTessere case_(800, 1.0);
    const QString testo = InvertiTesto(QStringLiteral("CASA") + QStringLiteral("ALA"));
    QList<int> sinistre;
    for (QChar c : testo)
        sinistre.append(case_.Casa(c).x());
    // Tile 0 is the last A of ALA; the C of CASA has the highest index.
    QCOMPARE(sinistre, QList<int>({5, 335, 5, 5, 545, 5, 65}));
}

void TestTessere::percorso_data()
{
    QTest::addColumn<int>("stile");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<double>("scala");
    QTest::addColumn<QChar>("carattere");
    QTest::addColumn<QPoint>("primo");
    QTest::addColumn<QPoint>("ultimo");
    QTest::addColumn<int>("passi");
    QTest::newRow("caduta Z") << 0 << 800 << 1.0 << QChar(u'Z') << QPoint(755, -50) << QPoint(755, 45) << 20;
    QTest::newRow("caduta -62,5 al pari, supera 45") << 0 << 800 << 1.25 << QChar(u'A') << QPoint(5, -62) << QPoint(5, 48) << 23;
    QTest::newRow("caduta da -75") << 0 << 800 << 1.5 << QChar(u'B') << QPoint(35, -75) << QPoint(35, 45) << 25;
    QTest::newRow("da destra Z") << 1 << 800 << 1.0 << QChar(u'Z') << QPoint(800, 45) << QPoint(760, 45) << 5;
    QTest::newRow("da destra A") << 1 << 800 << 1.0 << QChar(u'A') << QPoint(800, 45) << QPoint(10, 45) << 80;
    QTest::newRow("da destra A, 10 oltre casa") << 1 << 805 << 1.0 << QChar(u'A') << QPoint(805, 45) << QPoint(15, 45) << 80;
    QTest::newRow("da destra spazio") << 1 << 800 << 1.0 << QChar(u' ') << QPoint(800, 45) << QPoint(-980, 45) << 179;
    QTest::newRow("da destra Æ") << 1 << 800 << 1.0 << QChar(u'Æ') << QPoint(800, 45) << QPoint(800, 45) << 1;
    QTest::newRow("dai lati A da sinistra") << 2 << 800 << 1.0 << QChar(u'A') << QPoint(-50, 45) << QPoint(10, 45) << 7;
    QTest::newRow("dai lati M da sinistra") << 2 << 800 << 1.0 << QChar(u'M') << QPoint(-50, 45) << QPoint(370, 45) << 43;
    QTest::newRow("dai lati è da sinistra") << 2 << 800 << 1.0 << QChar(u'è') << QPoint(-50, 45) << QPoint(130, 45) << 19;
    QTest::newRow("dai lati N da destra") << 2 << 800 << 1.0 << QChar(u'N') << QPoint(800, 45) << QPoint(400, 45) << 41;
    QTest::newRow("dai lati ñ da destra") << 2 << 800 << 1.0 << QChar(u'ñ') << QPoint(800, 45) << QPoint(400, 45) << 41;
    QTest::newRow("dai lati spazio") << 2 << 800 << 1.0 << QChar(u' ') << QPoint(-50, 45) << QPoint(-50, 45) << 1;
}

void TestTessere::percorso()
{
    QFETCH(int, stile);
    QFETCH(int, larghezza);
    QFETCH(double, scala);
    QFETCH(QChar, carattere);
    QFETCH(QPoint, primo);
    QFETCH(QPoint, ultimo);
    QFETCH(int, passi);
    const QList<QPoint> percorso = CaseTessere(larghezza, scala).Percorso(static_cast<CaseTessere::Stile>(stile), carattere);
    QCOMPARE(percorso.size(), passi);
    QCOMPARE(percorso.first(), primo);
    QCOMPARE(percorso.last(), ultimo);
    const QPoint passo = passi > 1 ? percorso[1] - percorso[0] : QPoint();
    QVERIFY(passo == QPoint(0, 5) || passo == QPoint(10, 0) || passo == QPoint(-10, 0) || passi == 1);
    for (qsizetype i = 1; i < percorso.size(); ++i)
        QCOMPARE(percorso[i] - percorso[i - 1], passo);
}

void TestTessere::arrivoVicinoACasa_data()
{
    QTest::addColumn<int>("larghezza");
    QTest::newRow("800") << 800;
    QTest::newRow("805") << 805;
    QTest::newRow("1024") << 1024;
    QTest::newRow("1366") << 1366;
}

void TestTessere::arrivoVicinoACasa()
{
    QFETCH(int, larghezza);
    const CaseTessere case_(larghezza, 1.0);
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        const int casa = case_.Casa(QChar(c)).x();
        const auto scarto = [&](CaseTessere::Stile stile) { return case_.Percorso(stile, QChar(c)).last().x() - casa; };
        QCOMPARE(scarto(CaseTessere::Caduta), 0);
        QVERIFY(scarto(CaseTessere::DaDestra) > 0 && scarto(CaseTessere::DaDestra) <= 10);
        if (c <= u'M')
            QVERIFY(scarto(CaseTessere::DaiLati) >= 5 && scarto(CaseTessere::DaiLati) <= 14);
        else
            QCOMPARE(scarto(CaseTessere::DaiLati), scarto(CaseTessere::DaDestra));
    }
}

void TestTessere::stileCasuale()
{
    GeneratoreCasuale generatore(2);
    QList<int> volte(3, 0);
    for (int i = 0; i < 300; ++i) {
        const int stile = CaseTessere::StileCasuale(generatore);
        QVERIFY(stile >= 0 && stile <= 2);
        ++volte[stile];
    }
    for (int v : volte)
        QVERIFY(v > 60);
}

QTEST_GUILESS_MAIN(TestTessere)
#include "test_tessere.moc"
