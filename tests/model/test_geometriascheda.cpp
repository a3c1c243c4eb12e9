/*
 * Qt Test checks of CalcolaGeometria, which turns a card area's size and a line height h into the
 * rectangles of a line and answers three questions about it: how many tiles fit in the word area,
 * where tile j sits, and whether the scroll buttons show or hide for n lines. Each test builds a
 * fresh geometry and reads one field or method of it, so the rows fix the arithmetic behind each
 * answer.
 */
#include <QTest>

#include "model/geometriascheda.h"

Q_DECLARE_METATYPE(Rett)

class TestGeometriaScheda : public QObject {
    Q_OBJECT
private slots:
    void rettangoli();
    void capacita_data();
    void capacita();
    void casella_data();
    void casella();
    void pulsantiScorrimento_data();
    void pulsantiScorrimento();
};

void TestGeometriaScheda::rettangoli()
{
    const GeometriaScheda g = CalcolaGeometria(QSize(600, 300), 55);
    QCOMPARE(g.RettScheda, (Rett{2, 2, 594, 296}));
    QCOMPARE(g.RettRiga, (Rett{0, 0, 594, 55}));
    QCOMPARE(g.RettImmagine, (Rett{1, 1, 57, 53}));
    QCOMPARE(g.RettSeparatore, (Rett{2, 2, 61, 53}));
    // Rett reads left, top, right, bottom, as capacita's right minus left shows. The word area
    // starts at h + 10 = 65 and ends at 592, so it is 527 wide, which is 600 - 55 - 18.
    QCOMPARE(g.RettTesto, (Rett{65, 2, 592, 53}));
    QCOMPARE(g.RettTessera, (Rett{0, 0, 35, 40}));
}

void TestGeometriaScheda::capacita_data()
{
    QTest::addColumn<int>("areaParola");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("attesa");
    // Capacity is the word area's width divided by 30 and rounded down: 370 and 360 both give 12,
    // and 359 gives 11. The line height plays no part.
    QTest::newRow("370 pixel, 12 tessere") << 370 << 55 << 12;
    QTest::newRow("esattamente 12 caselle") << 360 << 55 << 12;
    QTest::newRow("un pixel in meno") << 359 << 55 << 11;
    QTest::newRow("altra altezza, stessa area") << 370 << 120 << 12;
    // Less than 30 pixels, or a negative width, gives no tiles rather than a negative count.
    QTest::newRow("meno di una casella") << 29 << 55 << 0;
    QTest::newRow("area rovesciata") << -45 << 55 << 0;
}

void TestGeometriaScheda::capacita()
{
    QFETCH(int, areaParola);
    QFETCH(int, h);
    QFETCH(int, attesa);
    // The word area spans the card area's width less 18 pixels of margins and edges and h.
    const GeometriaScheda g = CalcolaGeometria(QSize(areaParola + h + 18, 300), h);
    QCOMPARE(g.RettTesto.right - g.RettTesto.left, areaParola);
    QCOMPARE(g.CapacitaRiga(), attesa);
}

void TestGeometriaScheda::casella_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("j");
    QTest::addColumn<QPoint>("attesa");
    // A tile's x is the word area's left edge, h + 10, plus 30 for each index. Its y centres a
    // 40-pixel tile in the line at (h - 40) / 2. For example, h 50 and j 2 give (60 + 60, 5), and
    // h 57 and j 11 give (67 + 330, 8).
    QTest::newRow("h 50, prima casella") << 50 << 0 << QPoint(60, 5);
    QTest::newRow("h 50, terza casella") << 50 << 2 << QPoint(120, 5);
    QTest::newRow("h 60") << 60 << 1 << QPoint(100, 10);
    // (h - 40) / 2 lands on a half: to the even neighbour, up or down.
    QTest::newRow("h 55, 7.5 sale a 8") << 55 << 0 << QPoint(65, 8);
    QTest::newRow("h 57, 8.5 scende a 8") << 57 << 11 << QPoint(397, 8);
}

void TestGeometriaScheda::casella()
{
    QFETCH(int, h);
    QFETCH(int, j);
    QFETCH(QPoint, attesa);
    QCOMPARE(CalcolaGeometria(QSize(600, 300), h).PosizioneCasella(j), attesa);
}

void TestGeometriaScheda::pulsantiScorrimento_data()
{
    QTest::addColumn<int>("altezzaArea");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("eccedono");
    QTest::addColumn<bool>("inferiori");
    // Lines overflow when n * h is more than the card area's bottom, which is the area height less
    // 4, and fall short when it is less. Here 5 * 55 = 275 falls short of 296 and 6 * 55 = 330
    // overflows. With height 279 the bottom is 275, exactly 5 * 55.
    QTest::newRow("5 righe da 55 in 300: 275 non supera 296") << 300 << 55 << 5 << false << true;
    QTest::newRow("la sesta mostra i pulsanti") << 300 << 55 << 6 << true << false;
    // Exactly full: the buttons neither show nor hide.
    QTest::newRow("righe che riempiono l'area") << 279 << 55 << 5 << false << false;
    QTest::newRow("scheda vuota") << 300 << 55 << 1 << false << true;
}

void TestGeometriaScheda::pulsantiScorrimento()
{
    QFETCH(int, altezzaArea);
    QFETCH(int, h);
    QFETCH(int, n);
    QFETCH(bool, eccedono);
    QFETCH(bool, inferiori);
    const GeometriaScheda g = CalcolaGeometria(QSize(600, altezzaArea), h);
    QCOMPARE(g.RigheEccedono(n), eccedono);
    QCOMPARE(g.RigheInferiori(n), inferiori);
}

QTEST_GUILESS_MAIN(TestGeometriaScheda)
#include "test_geometriascheda.moc"
