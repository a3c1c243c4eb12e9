/*
 * Checks GeneratoreCasuale, whose seed, set by the constructor or Semina, fixes the sequence of
 * Prossimo, with fractions in [0, 1) that a float holds exactly. NumeroCasuale(a, b) must fall in
 * [a, b + 1) and spread over it. Rimescola must keep the numbers moving when called twice with the
 * same value, and Fissa must make draws independent of when they happen.
 */
#include <QSet>
#include <QTest>

#include "model/generatorecasuale.h"

class TestGeneratoreCasuale : public QObject {
    Q_OBJECT
private slots:
    void stessoSemeStessiNumeri();
    void frazioniInMezzoAperto();
    void rimescolareNonRiparteDaCapo();
    void numeroCasualeNellIntervallo_data();
    void numeroCasualeNellIntervallo();
    void numeroCasualeCambiaAOgniChiamata();
    void fissatoNonSenteLOrologio();
};

void TestGeneratoreCasuale::stessoSemeStessiNumeri()
{
    GeneratoreCasuale uno(7), due(99);
    QList<double> primi;
    for (int i = 0; i < 5; ++i)
        primi.append(uno.Prossimo());
    // Reseeding the second generator with 7 replays the first one's five numbers.
    due.Semina(7);
    for (double r : primi)
        QCOMPARE(due.Prossimo(), r);
    uno.Semina(8);
    due.Semina(7);
    QVERIFY(uno.Prossimo() != due.Prossimo());
}

void TestGeneratoreCasuale::frazioniInMezzoAperto()
{
    GeneratoreCasuale generatore(3);
    QSet<double> visti;
    for (int i = 0; i < 10000; ++i) {
        const double r = generatore.Prossimo();
        QVERIFY(r >= 0.0 && r < 1.0);
        // Each value is exactly a float: the cast never rounds it up to 1, and casting back gives
        // the same double.
        QVERIFY(static_cast<float>(r) < 1.0f);
        QCOMPARE(static_cast<double>(static_cast<float>(r)), r);
        visti.insert(r);
    }
    // More than 9900 distinct values in 10000 draws.
    QVERIFY(visti.size() > 9900);
}

void TestGeneratoreCasuale::rimescolareNonRiparteDaCapo()
{
    GeneratoreCasuale uno(11), due(11);
    // Same seed and same argument give the same next number.
    uno.Rimescola(500);
    due.Rimescola(500);
    const double primo = uno.Prossimo();
    QCOMPARE(due.Prossimo(), primo);
    // The clock reads the same value twice within a second: the numbers must still move on.
    uno.Rimescola(500);
    QVERIFY(uno.Prossimo() != primo);
}

void TestGeneratoreCasuale::numeroCasualeNellIntervallo_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::newRow("colori") << 0.0f << 16777215.0f;
    QTest::newRow("dado") << 1.0f << 6.0f;
    QTest::newRow("negativi") << -10.0f << -5.0f;
    QTest::newRow("un solo intero") << 4.0f << 4.0f;
}

void TestGeneratoreCasuale::numeroCasualeNellIntervallo()
{
    QFETCH(float, a);
    QFETCH(float, b);
    GeneratoreCasuale generatore(5);
    float minimo = b + 1, massimo = a;
    for (int i = 0; i < 2000; ++i) {
        const float n = generatore.NumeroCasuale(a, b);
        // The upper bound b + 1 is excluded: for the die, 1 up to just under 7.
        QVERIFY2(n >= a && n < b + 1, qPrintable(QString::number(n)));
        minimo = std::min(minimo, n);
        massimo = std::max(massimo, n);
    }
    // The draws spread over the interval rather than sticking to one end.
    const float ampiezza = b - a + 1;
    // Both ends must be reached within a tenth of the width: for a = b = 4 the width is 1, so
    // draws must go below 4.1 and above 4.9, which needs non-integer results.
    QVERIFY(minimo < a + ampiezza * 0.1f);
    QVERIFY(massimo > b + 1 - ampiezza * 0.1f);
}

void TestGeneratoreCasuale::numeroCasualeCambiaAOgniChiamata()
{
    GeneratoreCasuale generatore(1);
    QSet<qint32> colori;
    for (int i = 0; i < 20; ++i)
        colori.insert(static_cast<qint32>(generatore.NumeroCasuale(0, 16777215)));
    QCOMPARE(colori.size(), 20);
}

// A fixed generator repeats its numbers whatever the time of the calls.
void TestGeneratoreCasuale::fissatoNonSenteLOrologio()
{
    const auto sequenza = [](int attesa) {
        GeneratoreCasuale generatore(5);
        generatore.Fissa(11);
        QList<float> numeri;
        for (int i = 0; i < 20; ++i) {
            QTest::qSleep(attesa);
            numeri.append(generatore.NumeroCasuale(0, 1000));
        }
        return numeri;
    };
    // Sleeping 3 between draws must not change the sequence.
    QCOMPARE(sequenza(0), sequenza(3));
}

QTEST_GUILESS_MAIN(TestGeneratoreCasuale)
#include "test_generatorecasuale.moc"
