#include <QTest>

#include "drawing/adattabase.h"
#include "drawing/immaginebase.h"
#include "support/sorgenti.h"

class TestAdattaBase : public QObject {
    Q_OBJECT
private slots:
    void adatta_data();
    void adatta();
    void metafileComeBase();
};

void TestAdattaBase::adatta_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("immagine");
    QTest::addColumn<QRect>("atteso");
    QTest::newRow("più piccola, centrata in alto") << QSize(800, 500) << QSize(400, 300) << QRect(200, 0, 400, 300);
    QTest::newRow("grande quanto l'area") << QSize(800, 500) << QSize(800, 500) << QRect(0, 0, 800, 500);
    // Halves go to the even neighbour: 233.5 up, 232.5 down.
    QTest::newRow("metà in su") << QSize(800, 500) << QSize(333, 497) << QRect(234, 0, 333, 497);
    QTest::newRow("metà in giù") << QSize(800, 500) << QSize(335, 495) << QRect(232, 0, 335, 495);
    // Larger than the area: equal overflow on both sides.
    QTest::newRow("più grande dell'area") << QSize(600, 400) << QSize(800, 500) << QRect(-100, -50, 800, 500);
    QTest::newRow("più grande, metà") << QSize(600, 400) << QSize(701, 403) << QRect(-50, -2, 701, 403);
    QTest::newRow("nessuna immagine") << QSize(800, 500) << QSize(0, 0) << QRect(400, 0, 0, 0);
    QTest::newRow("più larga, più bassa") << QSize(600, 400) << QSize(800, 300) << QRect(-100, 0, 800, 300);
    QTest::newRow("più alta, più stretta") << QSize(600, 400) << QSize(300, 500) << QRect(150, -50, 300, 500);
}

void TestAdattaBase::adatta()
{
    QFETCH(QSize, area);
    QFETCH(QSize, immagine);
    QFETCH(QRect, atteso);
    const QRect posto = AdattaBase(area, immagine);
    QCOMPARE(posto, atteso);
    if (!immagine.isEmpty()) {
        // Across, the overflow or the margin is the same on both sides, give or take the rounding;
        // down, so is an overflow.
        QVERIFY(qAbs(posto.left() - (area.width() - posto.left() - posto.width())) <= 1);
        if (immagine.height() > area.height())
            QVERIFY(qAbs(posto.top() - (area.height() - posto.top() - posto.height())) <= 1);
    }
}

QTEST_GUILESS_MAIN(TestAdattaBase)
#include "test_adattabase.moc"

// A metafile is a base drawing at its natural size, its unpainted part see-through.
void TestAdattaBase::metafileComeBase()
{
    const QImage base = LeggiImmagineBase(Sorgente(u"tests/data/wmf/quadranti.wmf")).immagine;
    QCOMPARE(base.size(), QSize(384, 384));
    QCOMPARE(base.pixel(191, 191), qRgb(255, 0, 0));
    QCOMPARE(base.pixel(192, 0), qRgb(0, 0, 255));
    QCOMPARE(base.pixel(0, 192), qRgb(0, 128, 0));
    QCOMPARE(qAlpha(base.pixel(192, 192)), 0);
}
