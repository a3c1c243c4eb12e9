/*
 * Checks how Zoom picks the interface scale. The scale is worked out from a 1024×768 design size,
 * from an automatic or hand-set percentage and from the desktop's own scaling factor. The tests
 * also cover the percentages offered for a screen, the range check on a stored setting, and, last,
 * Applica on the test's screen. Voluto, Scelte and Valido are tested on sizes and values passed
 * in. Only applica reads the real primary screen and the windows drawn on it.
 */
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "aspetto/zoom.h"

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void voluto_data()
    {
        QTest::addColumn<int>("impostazione");
        QTest::addColumn<QSize>("schermo");
        QTest::addColumn<double>("desktop");
        QTest::addColumn<double>("atteso");
        // -1 is automatic: the factor is the smaller of height/768 and width/1024, never below 1;
        // for 1920×1080 that is 1080/768 = 1.406 against 1920/1024 = 1.875, so the height decides.
        QTest::newRow("design size") << -1 << QSize(1024, 768) << 1.0 << 1.0;
        // 600/768 would be 0.78, but the factor is held at 1.0.
        QTest::newRow("small screens never shrink") << -1 << QSize(800, 600) << 1.0 << 1.0;
        // 1366/1024 = 1.33, but 768/768 = 1 decides.
        QTest::newRow("1366 x 768") << -1 << QSize(1366, 768) << 1.0 << 1.0;
        QTest::newRow("full HD follows the height") << -1 << QSize(1920, 1080) << 1.0 << 1080.0 / 768;
        QTest::newRow("4K") << -1 << QSize(3840, 2160) << 1.0 << 2160.0 / 768;
        // On a portrait screen the width decides: 1080/1024 ≈ 1.055 is less than 1920/768 = 2.5.
        QTest::newRow("portrait follows the width") << -1 << QSize(1080, 1920) << 1.0 << 1080.0 / 1024;
        // The result is the larger of the desktop factor and the screen's zoom: 1.5 beats 1.406.
        QTest::newRow("desktop scaling above the screen's zoom is kept") << -1 << QSize(1920, 1080) << 1.5 << 1.5;
        // 2.0 is less than 2160/768 = 2.8125, and the two are never multiplied together.
        QTest::newRow("desktop scaling below it is not multiplied") << -1 << QSize(3840, 2160) << 2.0 << 2160.0 / 768;
        // A hand-set percentage becomes its factor, 150 → 1.5, as long as the screen holds it (1.5
        // ≤ 2.8125).
        QTest::newRow("fixed percentage") << 150 << QSize(3840, 2160) << 1.0 << 1.5;
        QTest::newRow("fixed 100 on a big screen") << 100 << QSize(3840, 2160) << 1.0 << 1.0;
        // 300 is cut to what the screen holds, but never below 1.0, even where 600/768 is smaller.
        QTest::newRow("fixed 300 on a small screen: the design size") << 300 << QSize(800, 600) << 1.0 << 1.0;
        QTest::newRow("fixed 300 on full HD: what the height holds") << 300 << QSize(1920, 1080) << 1.0 << 1080.0 / 768;
        QTest::newRow("fixed 300 on 4K: what the height holds") << 300 << QSize(3840, 2160) << 1.0 << 2160.0 / 768;
        QTest::newRow("fixed 250 on 4K") << 250 << QSize(3840, 2160) << 1.0 << 2.5;
        QTest::newRow("fixed 200 on a portrait screen: what the width holds") << 200 << QSize(1080, 1920) << 1.0 << 1080.0 / 1024;
        // A hand-set 125 loses to a desktop factor of 2.0, as the larger one is used.
        QTest::newRow("fixed, but the desktop is larger") << 125 << QSize(1920, 1080) << 2.0 << 2.0;
        // A setting outside 100–300 acts like -1, the same range Valido keeps.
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

    // Only what the screen holds is offered; a hand-set percentage in its place, if it fits.
    void scelte_data()
    {
        QTest::addColumn<QSize>("schermo");
        QTest::addColumn<int>("impostazione");
        QTest::addColumn<QList<int>>("attese");
        // The list starts with -1 and 100, then adds each of 125, 150, 175, 200, 250, 300 that the
        // screen holds.
        QTest::newRow("800 x 600") << QSize(800, 600) << -1 << QList<int>{-1, 100};
        QTest::newRow("design size") << QSize(1024, 768) << 300 << QList<int>{-1, 100};
        QTest::newRow("full HD") << QSize(1920, 1080) << -1 << QList<int>{-1, 100, 125};
        // A hand-set 140 fits under 1080/768 × 100 = 140.625 and goes in its place in order; 141
        // does not fit.
        QTest::newRow("full HD, 140 by hand") << QSize(1920, 1080) << 140 << QList<int>{-1, 100, 125, 140};
        QTest::newRow("full HD, 141 by hand does not fit") << QSize(1920, 1080) << 141 << QList<int>{-1, 100, 125};
        // 1536/768 and 2048/1024 are both exactly 2, so the limit is inclusive and 200 is offered.
        QTest::newRow("2048 x 1536 holds 200 exactly") << QSize(2048, 1536) << -1 << QList<int>{-1, 100, 125, 150, 175, 200};
        // 4K holds 281.25 %: 250 is offered, but 300 is not, even as the current setting.
        QTest::newRow("4K") << QSize(3840, 2160) << 300 << QList<int>{-1, 100, 125, 150, 175, 200, 250};
        // 280 ≤ 281.25, so the hand-set value is added after 250.
        QTest::newRow("4K, 280 by hand") << QSize(3840, 2160) << 280 << QList<int>{-1, 100, 125, 150, 175, 200, 250, 280};
        // 2880/768 = 3.75 and 5120/1024 = 5, so every step up to 300 fits.
        QTest::newRow("5K holds them all") << QSize(5120, 2880) << -1 << QList<int>{-1, 100, 125, 150, 175, 200, 250, 300};
    }
    void scelte()
    {
        QFETCH(QSize, schermo);
        QFETCH(int, impostazione);
        QTEST(Zoom::Scelte(schermo, impostazione), "attese");
    }

    void valido_data()
    {
        QTest::addColumn<int>("impostazione");
        QTest::addColumn<int>("atteso");
        QTest::newRow("automatic") << -1 << -1;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("300") << 300 << 300;
        // Only -1 and 100–300 inclusive survive; every other value turns into -1.
        QTest::newRow("99") << 99 << -1;
        QTest::newRow("301") << 301 << -1;
        QTest::newRow("-2") << -2 << -1;
    }
    void valido()
    {
        QFETCH(int, impostazione);
        QTEST(Zoom::Valido(impostazione), "atteso");
    }

    // The real thing, on the test's 4K screen: windows made after Applica are drawn at the zoom
    // the screen holds, 300 % held to 281.25 %, on a screen smaller by as much in logical pixels.
    void applica()
    {
        QScreen *schermo = QGuiApplication::primaryScreen();
        // The slot only runs on a 3840×2160 primary screen and stops here on any other.
        QCOMPARE(schermo->geometry().size(), QSize(3840, 2160));
        Zoom::Applica(300);
        QWidget finestra;
        finestra.resize(1024, 768);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        // 2160/768 = 2.8125 becomes the device pixel ratio.
        QCOMPARE(finestra.devicePixelRatioF(), 2.8125);
        // The logical height is the physical one divided by the ratio: 2160/2.8125 = 768.
        QCOMPARE(schermo->geometry().height(), 768);
        // PixelSchermo still reports physical pixels after the scaling.
        QCOMPARE(Zoom::PixelSchermo(*schermo), QSize(3840, 2160));
        // 1024×768 logical pixels at 2.8125 make 2880×2160 device pixels.
        QCOMPARE(finestra.grab().size(), QSize(2880, 2160));
    }
};

// Unlike the text tests, applica needs a full application with a screen and widgets.
QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
