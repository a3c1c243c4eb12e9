/*
 * Checks SequenzaCasuale, which hands out every integer of a range once per round in a scrambled
 * order, built on a GeneratoreCasuale. As the shifted-range check shows, each step computes the
 * next offset from the lower bound as (A x + C) mod m, where m is the range size. The tests read
 * back A and C. They check that m calls cover the range and the next m calls repeat it in the same
 * order. They also check that a change of size sets up new parameters while a same-size shifted
 * range carries on.
 */
#include <QSet>
#include <QTest>

#include "model/generatorecasuale.h"
#include "model/sequenzacasuale.h"

class TestSequenzaCasuale : public QObject {
    Q_OBJECT
private slots:
    void daUnoACinqueUnaVoltaCiascuno();
    void parametri_data();
    void parametri();
    void periodoPieno_data();
    void periodoPieno();
    void altraAmpiezzaRicomincia();
    void partenzaCasuale();
    void intervalloVuoto();
};

void TestSequenzaCasuale::daUnoACinqueUnaVoltaCiascuno()
{
    GeneratoreCasuale generatore;
    SequenzaCasuale sequenza(generatore);
    QList<qint32> valori;
    for (int i = 0; i < 5; ++i)
        valori.append(sequenza.Shuffle(1, 5));
    std::sort(valori.begin(), valori.end());
    QCOMPARE(valori, QList<qint32>({1, 2, 3, 4, 5}));
}

void TestSequenzaCasuale::parametri_data()
{
    QTest::addColumn<qint32>("inferiore");
    QTest::addColumn<qint32>("superiore");
    QTest::addColumn<qint32>("moltiplicatore");
    QTest::addColumn<qint32>("incremento");
    // In every row A - 1 is the product of m's distinct prime factors, doubled when 4 divides m:
    // for m 36 that is 2 × 3 = 6, doubled to 12, so A is 13. C shares no factor with m, which
    // together with this A gives a full period.
    QTest::newRow("m 1: nessun fattore") << 0 << 0 << 2 << 0;
    QTest::newRow("m 2") << 0 << 1 << 3 << 1;
    QTest::newRow("m 4: raddoppiato, C pari scende") << 0 << 3 << 5 << 1;
    QTest::newRow("m 5: primo") << 1 << 5 << 6 << 3;
    QTest::newRow("m 12") << 1 << 12 << 13 << 7;
    QTest::newRow("m 36: fattore ripetuto contato una volta") << 0 << 35 << 13 << 23;
    QTest::newRow("m 100: C scende anche per A") << 0 << 99 << 21 << 61;
}

void TestSequenzaCasuale::parametri()
{
    QFETCH(qint32, inferiore);
    QFETCH(qint32, superiore);
    QFETCH(qint32, moltiplicatore);
    QFETCH(qint32, incremento);
    GeneratoreCasuale generatore;
    SequenzaCasuale sequenza(generatore);
    const qint32 primo = sequenza.Shuffle(inferiore, superiore);
    QCOMPARE(sequenza.Moltiplicatore(), moltiplicatore);
    QCOMPARE(sequenza.Incremento(), incremento);
    QVERIFY(primo >= inferiore && primo <= superiore);
}

void TestSequenzaCasuale::periodoPieno_data()
{
    QTest::addColumn<qint32>("inferiore");
    QTest::addColumn<qint32>("m");
    for (qint32 m : {1, 2, 4, 12, 20, 36, 100})
        QTest::addRow("m %d", m) << 3 << m;
    QTest::newRow("inizio negativo") << -7 << 30;
}

void TestSequenzaCasuale::periodoPieno()
{
    QFETCH(qint32, inferiore);
    QFETCH(qint32, m);
    GeneratoreCasuale generatore;
    SequenzaCasuale sequenza(generatore);
    QList<int> volte(m, 0);
    QList<qint32> giro;
    for (int i = 0; i < m; ++i) {
        // Offsets v - inferiore index the counts, so each value must come up exactly once in m
        // calls.
        const qint32 v = sequenza.Shuffle(inferiore, inferiore + m - 1);
        QVERIFY(v >= inferiore && v < inferiore + m);
        ++volte[v - inferiore];
        giro.append(v);
    }
    QCOMPARE(volte, QList<int>(m, 1));
    // The next round repeats the first in the same order.
    for (qint32 v : giro)
        QCOMPARE(sequenza.Shuffle(inferiore, inferiore + m - 1), v);
}

void TestSequenzaCasuale::altraAmpiezzaRicomincia()
{
    GeneratoreCasuale generatore;
    SequenzaCasuale sequenza(generatore);
    sequenza.Shuffle(0, 3);
    sequenza.Shuffle(0, 3);
    sequenza.Shuffle(0, 4);
    QCOMPARE(sequenza.Moltiplicatore(), 6);
    // m 4 again: A 5, C 1 set up anew.
    const qint32 ripreso = sequenza.Shuffle(0, 3);
    QCOMPARE(sequenza.Moltiplicatore(), 5);
    QCOMPARE(sequenza.Incremento(), 1);
    QVERIFY2(ripreso >= 0 && ripreso <= 3, qPrintable(QString::number(ripreso)));
    // A shifted range of the same size goes on with the same sequence.
    QCOMPARE(sequenza.Shuffle(10, 13), 10 + (5 * ripreso + 1) % 4);
}

void TestSequenzaCasuale::partenzaCasuale()
{
    // A sequence may start anywhere in its range: name cards would otherwise always draw
    // one of two sets of pictures.
    GeneratoreCasuale generatore;
    QSet<qint32> primi;
    // Each pass builds a fresh sequence on the same generator and keeps only its first value.
    for (int i = 0; i < 200; ++i)
        primi.insert(SequenzaCasuale(generatore).Shuffle(0, 19));
    QVERIFY2(primi.size() > 10, qPrintable(QString::number(primi.size())));
}

void TestSequenzaCasuale::intervalloVuoto()
{
    GeneratoreCasuale generatore;
    SequenzaCasuale sequenza(generatore);
    // An upper bound below the lower one gives the lower bound.
    QCOMPARE(sequenza.Shuffle(1, 0), 1);
    // For 0..1 the two calls of one round return 0 and 1 in some order, so their sum is 1.
    QCOMPARE(sequenza.Shuffle(0, 1) + sequenza.Shuffle(0, 1), 1);
}

QTEST_GUILESS_MAIN(TestSequenzaCasuale)
#include "test_sequenzacasuale.moc"
