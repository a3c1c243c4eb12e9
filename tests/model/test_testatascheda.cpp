/*
 * Checks that CaricaValori resets a filled-in card header to the new-card defaults, keeping only
 * the fourth text, the two reserved colour slots and the background picture.
 */
#include <QTest>

#include "model/testatascheda.h"

class TestTestataScheda : public QObject {
    Q_OBJECT

private slots:
    void CaricaValoriTieneIRiservati()
    {
        TestataScheda testata;
        testata.Firma = QStringLiteral("XYZ");
        testata.Versione = 9;
        testata.Testi = {QStringLiteral("titolo"), QStringLiteral("commento"), QStringLiteral("due"), QStringLiteral("tre")};
        testata.AnimaApertura = false;
        // Seven values fill every colour slot; the expected header shows that the sixth and
        // seventh are the two reserved ones.
        testata.Colori = {1, 2, 3, 4, 5, 6, 7};
        testata.AltezzaRighe = 120;
        testata.ImmagineSfondo = QStringLiteral("/sfondo.bmp");
        testata.NumeroRighe = 8;
        testata.MaiuscoloScheda = 0;

        CaricaValori(testata);

        TestataScheda attesa;
        attesa.Testi[3] = QStringLiteral("tre");
        attesa.Colori.Riservato1 = 6;
        attesa.Colori.Riservato2 = 7;
        attesa.ImmagineSfondo = QStringLiteral("/sfondo.bmp");
        // A default header with only the kept fields copied in, so any other field left unreset
        // makes the comparison fail.
        QVERIFY(testata == attesa);
        QCOMPARE(testata.Testi[0], QStringLiteral("Nuova scheda"));
        QCOMPARE(testata.Colori.ColoreSfondo, 14804710);
    }
};

QTEST_GUILESS_MAIN(TestTestataScheda)
#include "test_testatascheda.moc"
