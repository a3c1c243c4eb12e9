#include <QTest>

#include "drawing/impaginazionestampa.h"

class TestImpaginazioneStampa : public QObject {
    Q_OBJECT
private slots:
    void disegno_data();
    void disegno();
    void troppoGrande_data();
    void troppoGrande();
    void titolo_data();
    void titolo();
    void righe();
    void messaggio();
};

void TestImpaginazioneStampa::disegno_data()
{
    QTest::addColumn<QSize>("pixel");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QRectF>("atteso");
    // 600 x 400 pixels at 96 per inch: 158.75 x 105.83 mm, so 159 x 106; 41 / 2 and 181 / 2 leave
    // half millimetres, and the far corners keep the whole part of 179.5 and 196.5.
    QTest::newRow("600 pixel, 159 mm") << QSize(600, 400) << QSizeF(200, 287) << QRectF(QPointF(20.5, 90.5), QPointF(179, 196));
    QTest::newRow("pari") << QSize(378, 378) << QSizeF(200, 280) << QRectF(QPointF(50, 90), QPointF(150, 190));
    // The differences are rounded before halving: 203.2 - 159 = 44.2 gives 44, so 22.
    QTest::newRow("area non intera") << QSize(600, 400) << QSizeF(203.2, 289.6) << QRectF(QPointF(22, 92), QPointF(181, 198));
    // As high as the page allows beside the title and the lines: 858 pixels are 227.01 mm.
    QTest::newRow("altezza massima") << QSize(100, 858) << QSizeF(200, 287) << QRectF(QPointF(87, 30), QPointF(113, 257));
    QTest::newRow("larghezza massima") << QSize(756, 100) << QSizeF(200, 287) << QRectF(QPointF(0, 130.5), QPointF(200, 156));
}

void TestImpaginazioneStampa::disegno()
{
    QFETCH(QSize, pixel);
    QFETCH(QSizeF, area);
    QFETCH(QRectF, atteso);
    const std::optional<ImpaginazioneStampa> pagina = ImpaginaStampa(pixel, QStringLiteral("/d/mare.gif"), area);
    QVERIFY(pagina);
    QCOMPARE(pagina->disegno, atteso);
    QCOMPARE(pagina->larghezza, area.width());
}

void TestImpaginazioneStampa::troppoGrande_data()
{
    QTest::addColumn<QSize>("pixel");
    QTest::addColumn<QSizeF>("area");
    // 860 pixels are 228 mm: it would fit the 287 mm page, but not beside the title and the lines.
    QTest::newRow("troppo alto per il titolo") << QSize(100, 860) << QSizeF(200, 287);
    QTest::newRow("troppo largo") << QSize(760, 100) << QSizeF(200, 287);
    QTest::newRow("foglio minuscolo") << QSize(100, 100) << QSizeF(20, 80);
}

void TestImpaginazioneStampa::troppoGrande()
{
    QFETCH(QSize, pixel);
    QFETCH(QSizeF, area);
    QVERIFY(!ImpaginaStampa(pixel, QStringLiteral("/d/mare.gif"), area));
}

void TestImpaginazioneStampa::titolo_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("atteso");
    // An Italian title: only its first letter is made a capital.
    QTest::newRow("due parole") << "/home/a/Disegni/gatto nero.gif" << "Gatto nero";
    QTest::newRow("maiuscole") << "/home/a/Disegni/CASA.BMP" << "CASA";
    QTest::newRow("percorso Windows") << "C:\\Disegni\\la fattoria.bmp" << "La fattoria";
    QTest::newRow("accenti") << "/d/èla città.png" << "Èla città";
    QTest::newRow("nessun disegno") << "" << "";
}

void TestImpaginazioneStampa::titolo()
{
    QFETCH(QString, percorso);
    QFETCH(QString, atteso);
    const std::optional<ImpaginazioneStampa> pagina = ImpaginaStampa(QSize(400, 300), percorso, QSizeF(200, 287));
    QVERIFY(pagina);
    QCOMPARE(pagina->titolo, atteso);
    QCOMPARE(pagina->XTitolo(40), 80.0);
}

// Five lines two text rows (of 1/6 inch) apart, the last one row above the foot of the area.
void TestImpaginazioneStampa::righe()
{
    const std::optional<ImpaginazioneStampa> pagina = ImpaginaStampa(QSize(400, 300), QStringLiteral("a.gif"), QSizeF(200, 287));
    QVERIFY(pagina);
    const double riga = 25.4 / 6;
    const QList<double> attese{287 - 9 * riga, 287 - 7 * riga, 287 - 5 * riga, 287 - 3 * riga, 287 - riga};
    QCOMPARE(pagina->righe.size(), attese.size());
    for (qsizetype i = 0; i < attese.size(); ++i)
        QVERIFY2(qAbs(pagina->righe[i] - attese[i]) < 1e-9, qPrintable(QString::number(pagina->righe[i])));
}

void TestImpaginazioneStampa::messaggio()
{
    QCOMPARE(MessaggioFogliPiccoli(QStringLiteral("Laser")),
             QStringLiteral("I fogli della stampante Laser sono più piccoli del disegno.\nSi consigliano fogli di formato A4"));
}

QTEST_GUILESS_MAIN(TestImpaginazioneStampa)
#include "test_impaginazionestampa.moc"
