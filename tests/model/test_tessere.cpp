/*
 * Checks the letter tiles. TogliAccento maps accented letters to plain capitals and InvertiTesto
 * reverses a text. CaseTessere, built from a screen width and a scale, gives the step Passo, the
 * home place of a character, the places for all characters of a text, and the path a tile follows
 * to its place in each style. OrarioVolo spreads the tiles' starts so the whole flight ends within
 * OrarioVolo::Previsto. Most rows use 800 pixels at scale 1, where the step is 30, column c sits
 * at x = 30 c + 5, and the two rows of places lie at y 45 and 90.
 */
#include <QTest>

#include "formati/testo1252.h"
#include "model/casetessere.h"
#include "model/formatessera.h"
#include "model/generatorecasuale.h"
#include "model/lettere.h"
#include "model/orariovolo.h"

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
    void posti_data();
    void posti();
    void postiMaiSovrapposti_data();
    void postiMaiSovrapposti();
    void percorso_data();
    void percorso();
    void orario_data();
    void orario();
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
    // Letters with no plain base, such as æ, å and ý, map to their own capital rather than to a
    // neighbour.
    QTest::newRow("senza voce: ae") << QStringLiteral("æÆ") << QChar(u'Æ');
    QTest::newRow("senza voce: a cerchiata") << QStringLiteral("åÅ") << QChar(u'Å');
    QTest::newRow("senza voce: y acuta") << QStringLiteral("ýÝ") << QChar(u'Ý');
    // ø and ð sit between accented ranges, so these rows catch a range drawn too wide.
    QTest::newRow("fra ö e ù: o barrata") << QStringLiteral("øØ") << QChar(u'Ø');
    QTest::newRow("fra ï e ñ: eth") << QStringLiteral("ðÐ") << QChar(u'Ð');
    QTest::newRow("divisione") << QStringLiteral("÷") << QChar(u'÷');
    QTest::newRow("oe fuori dal Latin-1") << QStringLiteral("œŒ") << QChar(u'Œ');
    QTest::newRow("y dieresi") << QStringLiteral("ÿŸ") << QChar(u'Ÿ');
    // ß has no capital within Latin-1 and comes back unchanged, as do the space and the bracket
    // below.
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
    // A null QString reverses to a null QString; spaces and accented letters are reversed like any
    // other character.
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
    // Half values round to even: 803 pixels give 30.5, down to 30, and 829 give 31.5, up to 32.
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
    // 800 pixels at 96 dpi: d = 30.
    QTest::newRow("A") << QChar(u'A') << QPoint(5, 45);
    QTest::newRow("a piccola") << QChar(u'a') << QPoint(5, 45);
    QTest::newRow("Z") << QChar(u'Z') << QPoint(755, 45);
    // Accented letters take the column of their plain letter: È goes to E's column 4, x = 125.
    QTest::newRow("È con le E") << QChar(u'È') << QPoint(125, 45);
    QTest::newRow("ç con le C") << QChar(u'ç') << QPoint(65, 45);
}

void TestTessere::casa()
{
    QFETCH(QChar, carattere);
    QFETCH(QPoint, casa);
    QCOMPARE(CaseTessere(800, 1.0).Casa(carattere), casa);
}

void TestTessere::posti_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("caratteri");
    QTest::addColumn<QList<QPoint>>("attesi");
    // 800 pixels at 96 dpi: column c lies at 30 c + 5.
    QTest::newRow("lettere semplici") << QStringLiteral("CASA") << QStringLiteral("ACS")
                                      << QList<QPoint>{{5, 45}, {65, 45}, {545, 45}};
    QTest::newRow("À dove manca la A") << QStringLiteral("CITTÀ") << QStringLiteral("À")
                                       << QList<QPoint>{{5, 45}};
    // When A is present, À takes the next column, x 35, and P keeps its own column 15, x 455.
    QTest::newRow("À accanto alla A") << QStringLiteral("papà") << QStringLiteral("AÀP")
                                      << QList<QPoint>{{5, 45}, {35, 45}, {455, 45}};
    // È goes right of E to column 5 and É left to column 3; the space takes the last column, 25.
    QTest::newRow("È a destra, É a sinistra della E, lo spazio in fondo")
        << QStringLiteral("PERCHÉ È") << QStringLiteral("EÈÉ ") << QList<QPoint>{{125, 45}, {155, 45}, {95, 45}, {755, 45}};
    // With Z in column 25, the space and the apostrophe fill leftward from it, into columns 24 and
    // 23.
    QTest::newRow("segni da destra") << QStringLiteral("L'ALA Z") << QStringLiteral("Z '")
                                     << QList<QPoint>{{755, 45}, {725, 45}, {695, 45}};
    // With all 26 columns of the first row taken, À drops to the second row, y 90, under A.
    QTest::newRow("alfabeto pieno: À sotto la A") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÀ") << QStringLiteral("À")
                                                  << QList<QPoint>{{5, 90}};
}

void TestTessere::posti()
{
    QFETCH(QString, testo);
    QFETCH(QString, caratteri);
    QFETCH(QList<QPoint>, attesi);
    const QHash<QChar, QPoint> posti = CaseTessere(800, 1.0).Posti(testo);
    // A missing character reads as (-1, -1), so it fails the comparison instead of matching a
    // default point.
    for (qsizetype i = 0; i < caratteri.size(); ++i)
        QCOMPARE(posti.value(caratteri[i], {-1, -1}), attesi[i]);
}

void TestTessere::postiMaiSovrapposti_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("larghezza");
    const QStringList testi = {QStringLiteral("AÀEÈÉIÌOÒÓUÙ"), QStringLiteral("aàeèéiìoòóuù"),
                               QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ ÀÈÉÌÒÓÙ'ÆÇÑ1"),
                               QStringLiteral("PERCHÉ CAFFÈ LUNEDÌ PAPÀ L'ALBERO")};
    // 800 x 600 at zoom 1, 1024 x 768, 3840 x 2160 at zoom 2.8.
    for (int larghezza : {800, 1024, 1371})
        for (const QString &testo : testi)
            QTest::addRow("%s a %d", qPrintable(testo), larghezza) << testo << larghezza;
}

void TestTessere::postiMaiSovrapposti()
{
    QFETCH(QString, testo);
    QFETCH(int, larghezza);
    // Places are keyed by capital, so each character is looked up through Maiuscola1252. Then
    // every tile outline, RegioneTessera moved to its place, must lie inside the width and meet no
    // other.
    const QHash<QChar, QPoint> posti = CaseTessere(larghezza, 1.0).Posti(testo);
    for (QChar c : testo)
        QVERIFY(posti.contains(Maiuscola1252(c)));
    const QList<QPoint> punti = posti.values();
    for (qsizetype i = 0; i < punti.size(); ++i) {
        const QRegion forma = RegioneTessera().translated(punti[i]);
        QVERIFY(forma.boundingRect().left() >= 0 && forma.boundingRect().right() < larghezza);
        for (qsizetype j = i + 1; j < punti.size(); ++j)
            QVERIFY2(!forma.intersects(RegioneTessera().translated(punti[j])),
                     qPrintable(QStringLiteral("%1 e %2").arg(posti.key(punti[i]), posti.key(punti[j]))));
    }
}

void TestTessere::caseDiUnaScheda()
{
    const CaseTessere case_(800, 1.0);
    // CASA followed by ALA is reversed to ALAASAC.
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
    QTest::addColumn<double>("scala");
    QTest::addColumn<QChar>("carattere");
    QTest::addColumn<QPoint>("casa");
    QTest::addColumn<QPoint>("primo");
    QTest::addColumn<int>("passi");
    // 800 pixels wide; every way ends at the place itself.
    QTest::newRow("caduta Z") << 0 << 1.0 << QChar(u'Z') << QPoint(755, 45) << QPoint(755, -50) << 20;
    // At scale 1.25 the start is -62.5, rounded to even -62; 21 steps of 5 reach 43, and a last
    // step of 2 lands on 45, 23 points in all.
    QTest::newRow("caduta da -62,5 al pari") << 0 << 1.25 << QChar(u'A') << QPoint(5, 45) << QPoint(5, -62) << 23;
    QTest::newRow("caduta nella seconda fila") << 0 << 1.0 << QChar(u'À') << QPoint(5, 90) << QPoint(5, -50) << 29;
    QTest::newRow("da destra Z") << 1 << 1.0 << QChar(u'Z') << QPoint(755, 45) << QPoint(800, 45) << 6;
    // From x 800, steps of -10 reach 10 after 79 steps, and a last step of 5 lands on A's x 5: 81
    // points.
    QTest::newRow("da destra A") << 1 << 1.0 << QChar(u'A') << QPoint(5, 45) << QPoint(800, 45) << 81;
    QTest::newRow("da destra nella seconda fila") << 1 << 1.0 << QChar(u'È') << QPoint(125, 90) << QPoint(800, 90) << 69;
    QTest::newRow("dai lati A da sinistra") << 2 << 1.0 << QChar(u'A') << QPoint(5, 45) << QPoint(-50, 45) << 7;
    QTest::newRow("dai lati M da sinistra") << 2 << 1.0 << QChar(u'M') << QPoint(365, 45) << QPoint(-50, 45) << 43;
    QTest::newRow("dai lati è da sinistra") << 2 << 1.0 << QChar(u'è') << QPoint(155, 45) << QPoint(-50, 45) << 22;
    // N starts at the right edge, 800, while the other rows of this style start on the left at
    // -50.
    QTest::newRow("dai lati N da destra") << 2 << 1.0 << QChar(u'N') << QPoint(395, 45) << QPoint(800, 45) << 42;
    QTest::newRow("dai lati spazio da sinistra") << 2 << 1.0 << QChar(u' ') << QPoint(755, 45) << QPoint(-50, 45) << 82;
}

void TestTessere::percorso()
{
    QFETCH(int, stile);
    QFETCH(double, scala);
    QFETCH(QChar, carattere);
    QFETCH(QPoint, casa);
    QFETCH(QPoint, primo);
    QFETCH(int, passi);
    const QList<QPoint> percorso = CaseTessere(800, scala).Percorso(static_cast<CaseTessere::Stile>(stile), carattere, casa);
    QCOMPARE(percorso.size(), passi);
    // Every path starts at its row's first point and ends exactly on the place passed in.
    QCOMPARE(percorso.first(), primo);
    QCOMPARE(percorso.last(), casa);
    // Even steps of 5 down or 10 across, then the last, shorter one onto the place.
    const QPoint passo = percorso[1] - percorso[0];
    QVERIFY(passo == QPoint(0, 5) || passo == QPoint(10, 0) || passo == QPoint(-10, 0));
    for (qsizetype i = 1; i + 1 < percorso.size(); ++i)
        QCOMPARE(percorso[i] - percorso[i - 1], passo);
    const QPoint ultimo = percorso.last() - percorso[percorso.size() - 2];
    QVERIFY(ultimo.manhattanLength() > 0 && ultimo.manhattanLength() <= passo.manhattanLength());
    // A positive dot product means the last step keeps the direction of the others.
    QCOMPARE(QPoint::dotProduct(ultimo, passo) > 0, true);
}

void TestTessere::orario_data()
{
    QTest::addColumn<int>("tessere");
    QTest::addColumn<double>("voloMs");
    QTest::addColumn<bool>("unaDopoLAltra");
    QTest::newRow("una") << 1 << 300.0 << true;
    QTest::newRow("sei in fila") << 6 << 300.0 << true;
    QTest::newRow("sette in onda") << 7 << 300.0 << false;
    QTest::newRow("diciotto, in onda") << 18 << 300.0 << false;
    QTest::newRow("una lentissima") << 1 << 5000.0 << false;
    QTest::newRow("venti parole di 255 lettere") << 5100 << 800.0 << false;
    QTest::newRow("senza animazione") << 40 << 0.0 << true;
}

void TestTessere::orario()
{
    QFETCH(int, tessere);
    QFETCH(double, voloMs);
    QFETCH(bool, unaDopoLAltra);
    const OrarioVolo orario(tessere, voloMs);
    // Previsto is a cap: in the sei in fila row Fine must equal 1800 and stay within it, so
    // Previsto is at least 1800 ms.
    QVERIFY(orario.Fine() <= OrarioVolo::Previsto + 1e-6);
    // Only when tiles go one after another is the end the plain sum, for example 6 × 300 = 1800
    // ms.
    if (unaDopoLAltra)
        QCOMPARE(orario.Fine(), tessere * voloMs);
    for (int i = 0; i < tessere; ++i) {
        const double partenza = orario.Partenza(i);
        if (unaDopoLAltra && i > 0)
            QCOMPARE(partenza, orario.Partenza(i - 1) + orario.Durata());
        // Avanzamento is 0 before a tile's start and 1 at its end. It is checked to be 0.5 halfway
        // only when Durata is positive.
        QCOMPARE(orario.Avanzamento(i, partenza - 1), 0.0);
        QCOMPARE(orario.Avanzamento(i, partenza + orario.Durata()), 1.0);
        if (orario.Durata() > 0)
            QCOMPARE(orario.Avanzamento(i, partenza + orario.Durata() / 2), 0.5);
    }
}

void TestTessere::stileCasuale()
{
    // 300 draws must give each of the three styles more than 60 times, against an expected 100, so
    // no style is starved.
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
