/*
 * Tests the colour helpers on Colore values made with RGB: VariaColore, which shifts every channel
 * by one amount and clamps the result to 0..255, and CalcolaSfumatura, which returns n + 1 entries
 * stepping from a towards b and one step past it. Each case is a table row whose whole result is
 * compared with QCOMPARE; no widgets are involved, so QTEST_APPLESS_MAIN runs the tests without an
 * application object.
 */
#include <QTest>

#include "aspetto/colori.h"

class TestColori : public QObject {
    Q_OBJECT
private slots:
    void variaColore_data();
    void variaColore();
    void sfumatura_data();
    void sfumatura();
    void sfumaturaDiUnColoreASeStesso_data();
    void sfumaturaDiUnColoreASeStesso();
};

void TestColori::variaColore_data()
{
    QTest::addColumn<Colore>("colore");
    QTest::addColumn<int>("quantita");
    QTest::addColumn<Colore>("atteso");
    QTest::newRow("bianco schiarito resta bianco") << RGB(255, 255, 255) << 60 << RGB(255, 255, 255);
    QTest::newRow("nero scurito resta nero") << RGB(0, 0, 0) << -60 << RGB(0, 0, 0);
    // Channels clamp one by one: 250 + 20 stops at 255 while 10 and 200 simply become 30 and 220.
    QTest::newRow("blu si ferma a 255") << RGB(10, 200, 250) << 20 << RGB(30, 220, 255);
    QTest::newRow("rosso si ferma a 0") << RGB(10, 200, 250) << -20 << RGB(0, 180, 230);
    QTest::newRow("canali indipendenti") << RGB(1, 128, 254) << -60 << RGB(0, 68, 194);
    // The largest int added to any channel still gives white, and the smallest gives black, so the
    // sum must not overflow.
    QTest::newRow("quantità enorme") << RGB(1, 2, 3) << std::numeric_limits<int>::max() << RGB(255, 255, 255);
    QTest::newRow("quantità minima") << RGB(250, 251, 252) << std::numeric_limits<int>::min() << RGB(0, 0, 0);
}

void TestColori::variaColore()
{
    QFETCH(Colore, colore);
    QFETCH(int, quantita);
    QFETCH(Colore, atteso);
    QCOMPARE(VariaColore(colore, quantita), atteso);
}

void TestColori::sfumatura_data()
{
    QTest::addColumn<Colore>("a");
    QTest::addColumn<Colore>("b");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("inizio");
    QTest::addColumn<QList<Colore>>("attesa");

    QList<Colore> grigi;
    for (int k = 1; k <= 12; ++k)
        grigi << RGB(10 * k, 10 * k, 10 * k);
    // Entry i holds a + (i - inizio + 1) × (b - a) / n per channel: 110 / 11 is 10 a step, so the
    // entries run from grey 10 to grey 120, the last one step beyond b.
    QTest::newRow("nero verso grigio, un passo oltre") << RGB(0, 0, 0) << RGB(110, 110, 110) << 11 << 0 << grigi;

    // Steps of 2.5 land on halves, which go to the even neighbour.
    QTest::newRow("metà al pari") << RGB(0, 0, 0) << RGB(5, 5, 5) << 2 << 0
                                  << QList<Colore>{RGB(2, 2, 2), RGB(5, 5, 5), RGB(8, 8, 8)};
    QTest::newRow("canali separati") << RGB(0, 100, 50) << RGB(20, 80, 50) << 2 << 0
                                     << QList<Colore>{RGB(10, 90, 50), RGB(20, 80, 50), RGB(30, 70, 50)};
    // Red climbs 20 a step and green falls 20 a step; the last entry would reach 275 and -20, and
    // is clamped to 255 and 0.
    QTest::newRow("oltre b si ferma ai limiti") << RGB(35, 220, 0) << RGB(255, 0, 0) << 11 << 0
                                                << QList<Colore>{RGB(55, 200, 0), RGB(75, 180, 0), RGB(95, 160, 0),
                                                                 RGB(115, 140, 0), RGB(135, 120, 0), RGB(155, 100, 0),
                                                                 RGB(175, 80, 0), RGB(195, 60, 0), RGB(215, 40, 0),
                                                                 RGB(235, 20, 0), RGB(255, 0, 0), RGB(255, 0, 0)};
    // With zero steps the result is a single entry, a itself.
    QTest::newRow("nessun passo") << RGB(1, 2, 3) << RGB(4, 5, 6) << 0 << 0 << QList<Colore>{RGB(1, 2, 3)};
    // Entries before inizio stay 0 and counting restarts there: entry 2 holds the first step, 10,
    // and entry 4 holds 30.
    QTest::newRow("voci prima dell'inizio vuote") << RGB(0, 0, 0) << RGB(40, 40, 40) << 4 << 2
                                                  << QList<Colore>{0, 0, RGB(10, 10, 10), RGB(20, 20, 20),
                                                                   RGB(30, 30, 30)};
}

void TestColori::sfumatura()
{
    QFETCH(Colore, a);
    QFETCH(Colore, b);
    QFETCH(int, n);
    QFETCH(int, inizio);
    QFETCH(QList<Colore>, attesa);
    QCOMPARE(CalcolaSfumatura(a, b, n, inizio), attesa);
}

void TestColori::sfumaturaDiUnColoreASeStesso_data()
{
    QTest::addColumn<Colore>("colore");
    QTest::addColumn<int>("n");
    QTest::newRow("righe, 11 passi") << RGB(173, 216, 230) << 11;
    QTest::newRow("tessere, 30 passi") << RGB(255, 0, 128) << 30;
}

void TestColori::sfumaturaDiUnColoreASeStesso()
{
    QFETCH(Colore, colore);
    QFETCH(int, n);
    // A colour blended to itself gives n + 1 identical entries, checked at 11 and 30 steps.
    QCOMPARE(CalcolaSfumatura(colore, colore, n, 0), QList<Colore>(n + 1, colore));
}

QTEST_APPLESS_MAIN(TestColori)
#include "test_colori.moc"
