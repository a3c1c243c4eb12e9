/*
 * Tests the tab strip in two layers: GeometriaTab's arithmetic, which maps tab numbers to pixel
 * edges and points back to tab numbers, and VisualTab, which paints the tabs and a shaded panel
 * into a QImage and changes the selection on a press. Drawing tests build a Striscia, whose
 * constructor names three tabs and calls Init, and then sample single pixels against the ColoriTab
 * colours and the orange stripe. Tabs count from 1, and 0 means no tab was hit.
 */
#include <QImage>
#include <QPalette>
#include <QTest>

#include "settings/visualtab.h"

namespace {
const QList<int> Larghezze = {40, 60, 50};
const ColoriTab Colori{QColor(10, 20, 30), QColor(200, 210, 220), QColor(100, 100, 100), QColor(40, 40, 40)};
const QColor Arancio(255, 200, 60);

// A 258 × 295 strip with three tabs; Init paints into immagine, and every later repaint changes
// it, which the tests below rely on.
struct Striscia {
    Striscia() : immagine(258, 295, QImage::Format_RGB32), tab(QFont(), Qt::black, Colori)
    {
        tab.TabsName({QStringLiteral("Opzioni"), QStringLiteral("Commento"), QStringLiteral("Pixelotto")});
        tab.Init(immagine, 3, 2);
    }
    QImage immagine;
    VisualTab tab;
};

// The panel greys have equal channels, so the red channel stands for the level.
int Grigio(const QImage &immagine, int x, int y) { return immagine.pixelColor(x, y).red(); }
} // namespace

class TestVisualTab : public QObject {
    Q_OBJECT
private slots:
    void bordi_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("inizio");
        QTest::addColumn<int>("fine");
        // Each tab ends 56 pixels after its start (its width plus 16), and the next tab starts 2
        // pixels later: 3 + 56 = 59, 61 + 76 = 137, 139 + 66 = 205.
        QTest::newRow("primo") << 1 << 3 << 59;
        QTest::newRow("secondo") << 2 << 61 << 137;
        QTest::newRow("terzo") << 3 << 139 << 205;
    }
    void bordi()
    {
        QFETCH(int, tab);
        QFETCH(int, inizio);
        QFETCH(int, fine);
        QCOMPARE(GeometriaTab::Inizio(Larghezze, tab), inizio);
        QCOMPARE(GeometriaTab::Fine(Larghezze, tab), fine);
    }

    void colpito_data()
    {
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<int>("tab");
        // A point left of the first tab, or in the gap after a tab, counts as that tab; only past
        // x 206, or outside rows 3 to 21, is no tab hit.
        QTest::newRow("a sinistra del primo") << QPoint(0, 10) << 1;
        QTest::newRow("bordo destro del primo") << QPoint(59, 10) << 1;
        QTest::newRow("spazio dopo il primo") << QPoint(60, 10) << 1;
        QTest::newRow("bordo sinistro del secondo") << QPoint(61, 10) << 2;
        QTest::newRow("spazio dopo l'ultimo") << QPoint(206, 10) << 3;
        QTest::newRow("a destra dell'ultimo") << QPoint(207, 10) << 0;
        QTest::newRow("sopra la riga") << QPoint(100, 2) << 0;
        QTest::newRow("cima della riga") << QPoint(100, 3) << 2;
        QTest::newRow("base della riga") << QPoint(100, 21) << 2;
        QTest::newRow("sotto la riga") << QPoint(100, 22) << 0;
    }
    void colpito()
    {
        QFETCH(QPoint, punto);
        QFETCH(int, tab);
        QCOMPARE(GeometriaTab::Colpito(Larghezze, punto), tab);
    }

    // The panel darkens from the near-white 252 by 0.03 a row, from row 21 down.
    void sfumaturaPannello_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("grigio");
        // From 251 at row 21 to 243 at row 294: 273 rows at 0.03 each take about 8.2 levels off.
        QTest::newRow("cima") << 21 << 251;
        QTest::newRow("riga 100") << 100 << 249;
        QTest::newRow("fondo") << 294 << 243;
    }
    void sfumaturaPannello()
    {
        QFETCH(int, y);
        QFETCH(int, grigio);
        QImage immagine(50, 295, QImage::Format_RGB32);
        immagine.fill(Qt::black);
        FadeBar(immagine, 0xFCFCFC, 0.03);
        QCOMPARE(immagine.pixelColor(0, y), QColor(grigio, grigio, grigio));
        // Every pixel of a row has the same grey, and row 20 above the panel keeps its fill.
        QCOMPARE(immagine.pixelColor(49, y), immagine.pixelColor(0, y));
        QCOMPARE(immagine.pixelColor(0, 20), QColor(Qt::black));
    }

    void initSelezionaIlPredefinito()
    {
        Striscia s;
        QCOMPARE(s.tab.SelectedTab(), 2);
    }

    // The selected tab is white under an orange stripe, wider by 3 pixels on each side; the
    // others are flat in 3-D light below the row's top.
    void disegnoDellaSelezione()
    {
        Striscia s;
        const QFontMetrics metriche{QFont()};
        // The strip measures its names with the default font, so these same widths locate its tabs
        // here.
        const QList<int> larghezze = {metriche.horizontalAdvance(QStringLiteral("Opzioni")),
                                      metriche.horizontalAdvance(QStringLiteral("Commento")),
                                      metriche.horizontalAdvance(QStringLiteral("Pixelotto"))};
        const int sinistra = GeometriaTab::Inizio(larghezze, 2) - 3, destra = GeometriaTab::Fine(larghezze, 2) + 3;
        QCOMPARE(s.immagine.pixelColor(sinistra + 1, 2), Arancio);
        QCOMPARE(s.immagine.pixelColor(destra - 2, 3), Arancio);
        QCOMPARE(s.immagine.pixelColor(sinistra + 2, 21), QColor(Qt::white)); // opens into the panel
        QCOMPARE(s.immagine.pixelColor(destra, 10), Colori.ombraPulsante);
        const int primo = GeometriaTab::Fine(larghezze, 1);
        // Unselected tabs show the 3-D light at row 20 but the background at row 2, above the
        // row's top.
        QCOMPARE(s.immagine.pixelColor(primo - 2, 20), Colori.luce3D);
        QCOMPARE(s.immagine.pixelColor(GeometriaTab::Fine(larghezze, 3), 10), Colori.ombraPulsante);
        QCOMPARE(s.immagine.pixelColor(primo - 2, 2), Colori.sfondo);
        QCOMPARE(s.immagine.pixelColor(0, 100), Colori.ombraPulsante);   // panel's left border
        QCOMPARE(s.immagine.pixelColor(100, 294), Colori.ombraScura);    // and its bottom
        QCOMPARE(s.immagine.pixelColor(100, 293), Colori.luce3D);
        QCOMPARE(Grigio(s.immagine, 100, 100), 249);
    }

    void selezioneConPressione()
    {
        Striscia s;
        // A press on a tab returns true, selects that tab and repaints the image.
        QVERIFY(s.tab.Premuto(QPoint(0, 10)));
        QCOMPARE(s.tab.SelectedTab(), 1);
        // Tab 1 starts at x = 3, so its stripe begins at the image's left edge; x = 1 is the same
        // sinistra + 1 offset checked for tab 2.
        QCOMPARE(s.immagine.pixelColor(1, 2), Arancio);
        QCOMPARE(s.immagine.pixelColor(0, 10), Colori.ombraPulsante); // the first tab continues the border
    }

    void pressioneFuoriNonCambiaNulla_data()
    {
        QTest::addColumn<QPoint>("punto");
        QTest::newRow("sopra") << QPoint(10, 2);
        QTest::newRow("sotto") << QPoint(10, 22);
        QTest::newRow("a destra dell'ultimo") << QPoint(257, 10);
    }
    void pressioneFuoriNonCambiaNulla()
    {
        QFETCH(QPoint, punto);
        Striscia s;
        s.immagine.setPixelColor(250, 250, Qt::red); // a mark any repaint would wipe
        const QImage prima = s.immagine;
        QVERIFY(!s.tab.Premuto(punto));
        QCOMPARE(s.tab.SelectedTab(), 2);
        // Whole-image equality proves that no repaint happened, not only that the selection held.
        QCOMPARE(s.immagine, prima);
    }

    void selectTab()
    {
        Striscia s;
        s.tab.SelectTab(3);
        QCOMPARE(s.tab.SelectedTab(), 3);
        // A number beyond the three tabs is ignored and the selection stays.
        s.tab.SelectTab(4);
        QCOMPARE(s.tab.SelectedTab(), 3);
    }

    // Tabs that do not fit are cut at the box's right edge, not shrunk.
    void tabLunghiTagliati()
    {
        QImage immagine(120, 100, QImage::Format_RGB32);
        VisualTab tab(QFont(), Qt::black, Colori);
        tab.TabsName({QString(40, u'M'), QStringLiteral("B")});
        tab.Init(immagine, 2, 2);
        QCOMPARE(tab.SelectedTab(), 2);
        // Any width fits "B" here, because the second tab's start depends only on the first tab's
        // width.
        QVERIFY(GeometriaTab::Inizio({QFontMetrics(QFont()).horizontalAdvance(QString(40, u'M')), 5}, 2) > 120);
        // The last visible column belongs to the cut first tab, so the press selects that tab.
        QVERIFY(tab.Premuto(QPoint(119, 10)));
        QCOMPARE(tab.SelectedTab(), 1);
    }
};

QTEST_MAIN(TestVisualTab)
#include "test_visualtab.moc"
