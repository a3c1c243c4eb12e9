/*
 * Checks the window helpers by reading back the mask, position and rendered pixels of plain Qt
 * widgets. RitagliaBordo and RitagliaArrotondato set masks, and CentraFinestra moves a window so
 * its frame is centred on its screen. BordoPiatto gives a widget a one-pixel flat edge, which on a
 * button and a check box takes the palette's Dark colour. A button's inside takes Button, or Mid
 * when it is checked or pressed.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "piattaforma/finestre.h"

namespace {
// Grabs a fresh render on each call, so a pixel read after a state change shows the new look.
QColor Pixel(QWidget &widget, int x, int y) { return widget.grab().toImage().pixelColor(x, y); }

// Sets one role on a copy of the palette and reinstalls it, so the other roles keep their values.
void Colora(QWidget &widget, QPalette::ColorRole ruolo, const QColor &colore)
{
    QPalette tavolozza = widget.palette();
    tavolozza.setColor(ruolo, colore);
    widget.setPalette(tavolozza);
}
} // namespace

class TestFinestre : public QObject {
    Q_OBJECT
private slots:
    void ritagliaBordo_data();
    void ritagliaBordo();
    void ritagliaArrotondato_data();
    void ritagliaArrotondato();
    void angoloZeroERettangolo();
    void centraFinestra_data();
    void centraFinestra();
    void bordoPiattoSuUnPulsante();
    void bordoPiattoSuUnaCasella();
    void bordoPiattoSuUnRiquadro();
};

void TestFinestre::ritagliaBordo_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addColumn<int>("margine");
    QTest::newRow("pulsante") << QSize(40, 20) << 1;
    QTest::newRow("margine largo") << QSize(30, 50) << 4;
}

void TestFinestre::ritagliaBordo()
{
    QFETCH(QSize, dimensione);
    QFETCH(int, margine);
    QWidget finestra;
    finestra.resize(dimensione);
    RitagliaBordo(&finestra, margine);
    const QRegion maschera = finestra.mask();
    // The mask keeps the rectangle inset by the margin on every side: a 40 by 20 window with
    // margin 1 keeps 38 by 18 at 1,1.
    QCOMPARE(maschera, QRegion(margine, margine, dimensione.width() - 2 * margine, dimensione.height() - 2 * margine));
}

void TestFinestre::ritagliaArrotondato_data()
{
    QTest::addColumn<QRect>("rettangolo"); // the shape's pixels; the call passes right and bottom one past them
    QTest::addColumn<bool>("scambiati");
    QTest::newRow("tutta la finestra") << QRect(0, 0, 120, 40) << false;
    QTest::newRow("spostato") << QRect(5, 3, 90, 30) << false;
    QTest::newRow("angoli scambiati") << QRect(5, 3, 90, 30) << true;
}

void TestFinestre::ritagliaArrotondato()
{
    QFETCH(QRect, rettangolo);
    QFETCH(bool, scambiati);
    QWidget finestra;
    finestra.resize(130, 50);
    // Right and bottom are one past the last pixel: for 5,3,90,30 the call gets 95 and 33, while
    // the mask's last pixel is 94,32.
    const int destra = rettangolo.x() + rettangolo.width();
    const int basso = rettangolo.y() + rettangolo.height();
    // Corners passed in reverse order must give the same shape.
    if (scambiati)
        RitagliaArrotondato(&finestra, destra, basso, rettangolo.x(), rettangolo.y(), 13);
    else
        RitagliaArrotondato(&finestra, rettangolo.x(), rettangolo.y(), destra, basso, 13);
    const QRegion maschera = finestra.mask();

    QCOMPARE(maschera.boundingRect(), rettangolo);
    // Seen from each corner of the shape: the corner pixels are cut, the middle of each side is kept.
    const int l = rettangolo.left(), t = rettangolo.top(), r = rettangolo.right(), b = rettangolo.bottom();
    // Each tuple is a corner plus the directions pointing into the shape, so the same offsets
    // probe all four corners.
    for (const auto &[x, y, dx, dy] : {std::tuple(l, t, 1, 1), std::tuple(r, t, -1, 1), std::tuple(l, b, 1, -1),
                                       std::tuple(r, b, -1, -1)}) {
        for (const auto &[px, py] : {std::pair(0, 0), std::pair(1, 0), std::pair(0, 1), std::pair(1, 1), std::pair(2, 0),
                                     std::pair(0, 2)})
            QVERIFY2(!maschera.contains(QPoint(x + dx * px, y + dy * py)), "corner pixel kept");
        QVERIFY2(maschera.contains(QPoint(x + dx * 6, y)), "edge pixel past the corner cut");
        QVERIFY2(maschera.contains(QPoint(x, y + dy * 6)), "edge pixel past the corner cut");
        // With radius 13, the point 3,3 in from a corner already lies inside the arc.
        QVERIFY2(maschera.contains(QPoint(x + dx * 3, y + dy * 3)), "pixel inside the corner arc cut");
    }
    QVERIFY(maschera.contains(rettangolo.center()));
    // The points at right and bottom themselves lie outside, so both bounds are exclusive.
    QVERIFY(!maschera.contains(QPoint(destra, rettangolo.center().y())));
    QVERIFY(!maschera.contains(QPoint(rettangolo.center().x(), basso)));
    // The four corners mirror each other.
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x)
            QCOMPARE(maschera.contains(QPoint(x, y)), maschera.contains(QPoint(l + r - x, t + b - y)));
}

void TestFinestre::angoloZeroERettangolo()
{
    QWidget finestra;
    finestra.resize(60, 30);
    RitagliaArrotondato(&finestra, 2, 2, 58, 28, 0);
    // Radius 0 gives a plain rectangle from 2,2 to 57,27, that is 56 by 26.
    QCOMPARE(finestra.mask(), QRegion(2, 2, 56, 26));
}

void TestFinestre::centraFinestra_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::addColumn<bool>("mostrata");
    QTest::newRow("pari") << QSize(300, 200) << false;
    QTest::newRow("dispari") << QSize(301, 203) << false;
    // A shown window has a real frame, and the expected position is always worked out from the
    // frame size.
    QTest::newRow("mostrata") << QSize(276, 333) << true;
}

void TestFinestre::centraFinestra()
{
    QFETCH(QSize, dimensione);
    QFETCH(bool, mostrata);
    QWidget finestra;
    finestra.resize(dimensione);
    // The window starts away from the centre, so a call that did nothing would fail.
    finestra.move(7, 9);
    if (mostrata) {
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    }
    CentraFinestra(&finestra);
    const QRect schermo = finestra.screen()->geometry();
    const QSize cornice = finestra.frameGeometry().size();
    // Half pixels go to the even neighbour, as every rounding in the program.
    const auto meta = [](int spazio) { return int(std::nearbyint(spazio / 2.0)); };
    QCOMPARE(finestra.pos(), schermo.topLeft() + QPoint(meta(schermo.width() - cornice.width()),
                                                         meta(schermo.height() - cornice.height())));
    // Centring moves the window without resizing it.
    QCOMPARE(finestra.size(), dimensione);
}

void TestFinestre::bordoPiattoSuUnPulsante()
{
    QWidget finestra;
    auto *pulsante = new QPushButton(QStringLiteral("OK"), &finestra);
    pulsante->setGeometry(10, 10, 80, 30);
    pulsante->setCheckable(true);
    BordoPiatto(pulsante);
    // Coloured after the flat edge, as the program recolours buttons at run time.
    Colora(*pulsante, QPalette::Button, Qt::yellow);
    Colora(*pulsante, QPalette::Dark, Qt::darkBlue);
    Colora(*pulsante, QPalette::Mid, Qt::darkGreen);
    finestra.show();

    // The corners and the middle of the top and left sides all take the Dark colour.
    for (const QPoint &bordo : {QPoint(0, 0), QPoint(79, 0), QPoint(0, 29), QPoint(79, 29), QPoint(40, 0), QPoint(0, 15)})
        QCOMPARE(Pixel(*pulsante, bordo.x(), bordo.y()), QColor(Qt::darkBlue));
    QCOMPARE(Pixel(*pulsante, 1, 1), QColor(Qt::yellow));
    // Checked and pressed both switch the inside from Button to Mid.
    pulsante->setChecked(true);
    QCOMPARE(Pixel(*pulsante, 1, 1), QColor(Qt::darkGreen));
    pulsante->setChecked(false);
    pulsante->setDown(true);
    QCOMPARE(Pixel(*pulsante, 1, 1), QColor(Qt::darkGreen));
}

void TestFinestre::bordoPiattoSuUnaCasella()
{
    QWidget finestra;
    auto *casella = new QCheckBox(QStringLiteral("Suoni"), &finestra);
    casella->setGeometry(10, 10, 100, 24);
    BordoPiatto(casella);
    Colora(*casella, QPalette::Dark, Qt::darkBlue);
    finestra.show();
    for (const QPoint &bordo : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 23), QPoint(99, 23), QPoint(0, 12)})
        QCOMPARE(Pixel(*casella, bordo.x(), bordo.y()), QColor(Qt::darkBlue));
}

void TestFinestre::bordoPiattoSuUnRiquadro()
{
    QWidget finestra;
    auto *campione = new QLabel(&finestra);
    campione->setGeometry(10, 10, 40, 30);
    campione->setAutoFillBackground(true);
    // Filled with red first, so the edge drawn by BordoPiatto shows as a change.
    Colora(*campione, QPalette::Window, Qt::red);
    finestra.show();
    QCOMPARE(Pixel(*campione, 0, 0), QColor(Qt::red));
    BordoPiatto(campione);
    QVERIFY(Pixel(*campione, 0, 0) != QColor(Qt::red));
    QVERIFY(Pixel(*campione, 39, 29) != QColor(Qt::red));
    QCOMPARE(Pixel(*campione, 1, 1), QColor(Qt::red));
    // The contents shrink by one pixel on each side to leave room for the edge, so 40 by 30
    // becomes 38 by 28 at 1,1.
    QCOMPARE(campione->contentsRect(), QRect(1, 1, 38, 28));
}

QTEST_MAIN(TestFinestre)
#include "test_finestre.moc"
