/*
 * Checks that CalcolaColoreGriglia stores in ColoreGriglia the complement of a colour, each
 * channel subtracted from 255, so (85, 106, 142) gives (170, 149, 113).
 */
#include <QTest>

#include "model/coloregriglia.h"
#include "model/statoprogramma.h"

class TestColoreGriglia : public QObject {
    Q_OBJECT
private slots:
    void complemento_data()
    {
        QTest::addColumn<Colore>("colore");
        QTest::addColumn<Colore>("griglia");
        QTest::newRow("nero") << RGB(0, 0, 0) << RGB(255, 255, 255);
        QTest::newRow("bianco") << RGB(255, 255, 255) << RGB(0, 0, 0);
        QTest::newRow("trasparente predefinito") << RGB(85, 106, 142) << RGB(170, 149, 113);
        QTest::newRow("canali distinti") << RGB(1, 128, 254) << RGB(254, 127, 1);
    }
    void complemento()
    {
        QFETCH(Colore, colore);
        QFETCH(Colore, griglia);
        StatoProgramma stato;
        CalcolaColoreGriglia(stato, colore);
        QCOMPARE(stato.ColoreGriglia, griglia);
    }
    // The grid starts as the complement of the transparent colour the program starts with.
    void statoIniziale()
    {
        // atteso is computed from a fresh state's transparent colour, so the check holds whatever
        // that starting colour is.
        StatoProgramma stato, atteso;
        CalcolaColoreGriglia(atteso, stato.ColoreTrasparente);
        QCOMPARE(stato.ColoreGriglia, atteso.ColoreGriglia);
    }
};

QTEST_GUILESS_MAIN(TestColoreGriglia)
#include "test_coloregriglia.moc"
