/*
 * Tests DisegnaBordo by painting into small images and reading the pixels back. Disegnato fills
 * the picture with a green background, paints one border with the palette's Light and Dark roles
 * set to red and blue, and turns each row into text, writing '?' for any pixel that matches none
 * of the three, so blending or a wrong palette role shows up as a mismatch. The second test stacks
 * seven boxes at fractional device pixel ratios and checks that every light and dark line comes
 * out the same whole number of pixels thick.
 */
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <cmath>

#include "aspetto/bordi.h"

// Lets TipoBordo be a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(TipoBordo)

// Edges drawn on an 8 x 6 picture around the rectangle (1, 1, 7, 5); each row of the
// expected picture reads '.' for untouched, 'L' for light and 'D' for shadow.
class TestBordi : public QObject {
    Q_OBJECT
private slots:
    void bordo_data();
    void bordo();
    void spessoreUgualeAdOgniZoom_data();
    void spessoreUgualeAdOgniZoom();
};

namespace {
const QColor Fondo(0, 200, 0), Luce(255, 0, 0), Ombra(0, 0, 255);

QStringList Disegnato(TipoBordo tipo, int lati)
{
    // A format without alpha, so pixelColor compares exactly with the three colours.
    QImage immagine(8, 6, QImage::Format_RGB32);
    immagine.fill(Fondo);
    QPalette tavolozza;
    tavolozza.setColor(QPalette::Light, Luce);
    tavolozza.setColor(QPalette::Dark, Ombra);
    QPainter pittore(&immagine);
    DisegnaBordo(pittore, Rett{1, 1, 7, 5}, tipo, lati, tavolozza);
    // Ending the painter before reading makes sure every stroke is in the image.
    pittore.end();

    QStringList righe;
    for (int y = 0; y < immagine.height(); ++y) {
        QString riga;
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            // Any colour other than the three becomes '?', failing the comparison.
            riga += c == Luce ? u'L' : c == Ombra ? u'D' : c == Fondo ? u'.' : u'?';
        }
        righe << riga;
    }
    return righe;
}
} // namespace

void TestBordi::bordo_data()
{
    QTest::addColumn<TipoBordo>("tipo");
    QTest::addColumn<int>("lati");
    QTest::addColumn<QStringList>("atteso");

    // The bottom and right sides own the bottom-left and top-right corners.
    QTest::newRow("rialzato, tutti i lati") << TipoBordo::RialzatoInterno << int(TuttiILati)
                                            << QStringList{"........", ".LLLLLD.", ".L....D.",
                                                           ".L....D.", ".DDDDDD.", "........"};
    // Rett{1, 1, 7, 5} spans x 1 to 6 and y 1 to 4, right and bottom being one past the last
    // pixel, so the right side alone is a dark column at x 6 from y 1 to y 4.
    QTest::newRow("rialzato, solo destra") << TipoBordo::RialzatoInterno << int(LatoDestro)
                                           << QStringList{"........", "......D.", "......D.",
                                                          "......D.", "......D.", "........"};
    // With neither right nor bottom drawn, the top runs the full width to x 6 and the left runs
    // down to y 4.
    QTest::newRow("rialzato, sinistra e alto") << TipoBordo::RialzatoInterno << (LatoSinistro | LatoAlto)
                                               << QStringList{"........", ".LLLLLL.", ".L......",
                                                              ".L......", ".L......", "........"};
    // The inner ring steps in at the corners and its bottom and right own its corners too.
    QTest::newRow("inciso, tutti i lati") << TipoBordo::Inciso << int(TuttiILati)
                                          << QStringList{"........", ".DDDDDL.", ".DLLLDL.",
                                                         ".DDDDDL.", ".LLLLLL.", "........"};
    QTest::newRow("inciso, solo destra") << TipoBordo::Inciso << int(LatoDestro)
                                         << QStringList{"........", ".....DL.", ".....DL.",
                                                        ".....DL.", ".....DL.", "........"};
    // No two adjacent sides: the inner ring runs the full length.
    QTest::newRow("inciso, alto e basso") << TipoBordo::Inciso << (LatoAlto | LatoBasso)
                                          << QStringList{"........", ".DDDDDD.", ".LLLLLL.",
                                                         ".DDDDDD.", ".LLLLLL.", "........"};
    QTest::newRow("inciso, sinistra e basso") << TipoBordo::Inciso << (LatoSinistro | LatoBasso)
                                              << QStringList{"........", ".DL.....", ".DL.....",
                                                             ".DDDDDD.", ".LLLLLL.", "........"};
    // No sides drawn leaves every pixel untouched.
    QTest::newRow("nessun lato") << TipoBordo::Inciso << 0
                                 << QStringList{"........", "........", "........",
                                                "........", "........", "........"};
}

void TestBordi::bordo()
{
    QFETCH(TipoBordo, tipo);
    QFETCH(int, lati);
    QFETCH(QStringList, atteso);
    QCOMPARE(Disegnato(tipo, lati), atteso);
}

void TestBordi::spessoreUgualeAdOgniZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("spessore");
    // At these ratios the 55-unit boxes start at fractional device pixels, 55 × 1.40625 being
    // about 77.3, so each outline falls at a different offset on the grid.
    QTest::newRow("1.4") << 1.40625 << 1;
    QTest::newRow("1.5") << 1.5 << 1;
    QTest::newRow("2.8") << 2.8125 << 2;
}

// Stacked boxes, as the card's lines are: each outline is the same number of screen pixels
// thick wherever its box falls on the screen's grid.
void TestBordi::spessoreUgualeAdOgniZoom()
{
    QFETCH(double, zoom);
    QFETCH(int, spessore);
    // Sized in device pixels: 40 × 400 units times the ratio, rounded up so that the 385-unit
    // stack fits.
    QImage immagine(int(std::ceil(40 * zoom)), int(std::ceil(400 * zoom)), QImage::Format_RGB32);
    immagine.setDevicePixelRatio(zoom);
    immagine.fill(Qt::white);
    QPalette tavolozza;
    tavolozza.setColor(QPalette::Light, Qt::yellow);
    tavolozza.setColor(QPalette::Dark, Qt::blue);
    QPainter pittore(&immagine);
    // Each box starts where the previous one ends, at i × 55, so one box's light top lies right
    // below the previous box's dark bottom.
    for (int i = 0; i < 7; ++i)
        DisegnaBordo(pittore, Rett{0, i * 55, 40, i * 55 + 55}, TipoBordo::RialzatoInterno, TuttiILati, tavolozza);
    pittore.end();
    // Down the middle column: runs of each colour.
    QList<int> gialle, blu;
    // Starting from black, never yellow or blue, so the first coloured pixel always opens a new
    // run.
    QRgb prima = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        const QRgb p = immagine.pixel(immagine.width() / 2, y);
        QList<int> *corse = p == qRgb(255, 255, 0) ? &gialle : p == qRgb(0, 0, 255) ? &blu : nullptr;
        // A run grows only while the same colour repeats; white or any other colour in between
        // ends it, since prima follows every pixel.
        if (corse && p == prima)
            ++corse->last();
        else if (corse)
            corse->append(1);
        prima = p;
    }
    // The middle column crosses each box's light top and dark bottom once, giving seven runs of
    // each.
    QCOMPARE(gialle.size(), 7);
    QCOMPARE(blu.size(), 7);
    for (int corsa : gialle + blu)
        QCOMPARE(corsa, spessore);
}

QTEST_MAIN(TestBordi)
#include "test_bordi.moc"
