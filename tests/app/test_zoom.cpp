#include <QScreen>
#include <QTest>
#include <QWidget>

#include "app/zoom.h"

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void voluto_data()
    {
        QTest::addColumn<int>("impostazione");
        QTest::addColumn<QSize>("schermo");
        QTest::addColumn<double>("desktop");
        QTest::addColumn<double>("atteso");
        QTest::newRow("design size") << -1 << QSize(1024, 768) << 1.0 << 1.0;
        QTest::newRow("small screens never shrink") << -1 << QSize(800, 600) << 1.0 << 1.0;
        QTest::newRow("1366 x 768") << -1 << QSize(1366, 768) << 1.0 << 1.0;
        QTest::newRow("full HD follows the height") << -1 << QSize(1920, 1080) << 1.0 << 1080.0 / 768;
        QTest::newRow("4K") << -1 << QSize(3840, 2160) << 1.0 << 2160.0 / 768;
        QTest::newRow("portrait follows the width") << -1 << QSize(1080, 1920) << 1.0 << 1080.0 / 1024;
        QTest::newRow("desktop scaling above the screen's zoom is kept") << -1 << QSize(1920, 1080) << 1.5 << 1.5;
        QTest::newRow("desktop scaling below it is not multiplied") << -1 << QSize(3840, 2160) << 2.0 << 2160.0 / 768;
        QTest::newRow("fixed percentage") << 150 << QSize(3840, 2160) << 1.0 << 1.5;
        QTest::newRow("fixed 100 on a big screen") << 100 << QSize(3840, 2160) << 1.0 << 1.0;
        QTest::newRow("fixed 300") << 300 << QSize(800, 600) << 1.0 << 3.0;
        QTest::newRow("fixed, but the desktop is larger") << 125 << QSize(1920, 1080) << 2.0 << 2.0;
        QTest::newRow("out of range is automatic") << 301 << QSize(1920, 1080) << 1.0 << 1080.0 / 768;
        QTest::newRow("0 is automatic") << 0 << QSize(1024, 768) << 1.0 << 1.0;
    }
    void voluto()
    {
        QFETCH(int, impostazione);
        QFETCH(QSize, schermo);
        QFETCH(double, desktop);
        QTEST(Zoom::Voluto(impostazione, schermo, desktop), "atteso");
    }

    void valido_data()
    {
        QTest::addColumn<int>("impostazione");
        QTest::addColumn<int>("atteso");
        QTest::newRow("automatic") << -1 << -1;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("300") << 300 << 300;
        QTest::newRow("99") << 99 << -1;
        QTest::newRow("301") << 301 << -1;
        QTest::newRow("-2") << -2 << -1;
    }
    void valido()
    {
        QFETCH(int, impostazione);
        QTEST(Zoom::Valido(impostazione), "atteso");
    }

    // The real thing: windows made after Applica are drawn at the chosen zoom, on a screen that
    // keeps its size in logical pixels smaller by as much.
    void applica()
    {
        QScreen *schermo = QGuiApplication::primaryScreen();
        const QSize prima = schermo->geometry().size();
        Zoom::Applica(200);
        QWidget finestra;
        finestra.resize(100, 50);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QCOMPARE(finestra.devicePixelRatioF(), 2.0);
        QCOMPARE(schermo->geometry().size(), prima / 2);
        QCOMPARE(finestra.grab().size(), QSize(200, 100));
    }
};

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
