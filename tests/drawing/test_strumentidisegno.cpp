/*
 * Tests the pixel drawing tools on small images written as rows of letters, one letter a pixel,
 * and read back the same way, so each expectation is a picture. It covers flood fill, the pixel
 * rectangle that a shape's stroke occupies, outlined and filled rectangles and ellipses, the
 * eraser with its modifier keys, the airbrush driven by a list of fixed random numbers, dots and
 * segments, and reading one pixel's colour, which gives -1 outside the image. Tests often chain
 * tools: a fill from the corner shows whether an outline is closed.
 */
#include <QTest>

#include <deque>

#include "drawing/riempimento.h"
#include "drawing/strumentidisegno.h"

namespace {

// Small images are written as rows of letters, one a pixel.
constexpr Colore Bianco = RGB(255, 255, 255);
constexpr Colore Nero = RGB(0, 0, 0);
constexpr Colore ColoreRosso = RGB(255, 0, 0);
constexpr Colore ColoreBlu = RGB(0, 0, 255);
// Differs from white in one channel, to show that fills match exact colours only.
constexpr Colore QuasiBianco = RGB(254, 255, 255);
// Maps letters to colours one to one, both when an image is built and when it is read back.
const QList<QPair<QChar, Colore>> lettere{
    {u'.', Bianco}, {u'#', Nero}, {u'r', ColoreRosso}, {u'b', ColoreBlu}, {u'q', QuasiBianco}};

QImage Immagine(const QStringList &righe)
{
    // The width comes from the first row; every row is expected to be as long.
    QImage immagine(int(righe.first().size()), int(righe.size()), FormatoDisegno);
    for (int y = 0; y < righe.size(); ++y)
        for (int x = 0; x < righe[y].size(); ++x)
            for (const auto &[lettera, colore] : lettere)
                if (righe[y][x] == lettera)
                    immagine.setPixel(x, y, AQColor(colore).rgb());
    return immagine;
}

QStringList Righe(const QImage &immagine)
{
    QStringList righe;
    for (int y = 0; y < immagine.height(); ++y) {
        QString riga;
        for (int x = 0; x < immagine.width(); ++x) {
            // A colour outside the table reads as '?', so an unexpected colour shows up in the
            // failure message.
            QChar lettera = u'?';
            for (const auto &[l, colore] : lettere)
                if (ColoreInPunto(immagine, QPoint(x, y)) == colore)
                    lettera = l;
            riga += lettera;
        }
        righe << riga;
    }
    return righe;
}

QImage Bianca(int larghezza, int altezza)
{
    QImage immagine(larghezza, altezza, FormatoDisegno);
    immagine.fill(AQColor(Bianco));
    return immagine;
}

// The smallest rectangle holding every pixel not white.
QRect Disegnato(const QImage &immagine)
{
    // An all-white image gives an empty QRect; each other pixel is united in as a 1 x 1 rectangle.
    QRect area;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (ColoreInPunto(immagine, QPoint(x, y)) != Bianco)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

class TestStrumentiDisegno : public QObject {
    Q_OBJECT
private slots:
    void riempimento_data();
    void riempimento();
    void riempimentoSuAltriFormati();
    void rettangoloFigura_data();
    void rettangoloFigura();
    void rettangolo_data();
    void rettangolo();
    void ellisse_data();
    void ellisse();
    void figuraPienaSenzaBuchi_data();
    void figuraPienaSenzaBuchi();
    void gomma_data();
    void gomma();
    void aerografo_data();
    void aerografo();
    void punto_data();
    void punto();
    void segmento_data();
    void segmento();
    void coloreInPunto();
};

void TestStrumentiDisegno::riempimento_data()
{
    QTest::addColumn<QStringList>("prima");
    QTest::addColumn<QPoint>("punto");
    QTest::addColumn<QStringList>("dopo");

    QTest::newRow("tutta l'immagine") << QStringList{"...", "...", "..."} << QPoint(1, 1)
                                      << QStringList{"rrr", "rrr", "rrr"};
    QTest::newRow("dentro un riquadro chiuso")
        << QStringList{"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"} << QPoint(2, 2)
        << QStringList{"......", ".####.", ".#rr#.", ".#rr#.", ".####.", "......"};
    QTest::newRow("fuori dal riquadro, dagli angoli ai bordi")
        << QStringList{"......", ".####.", ".#..#.", ".####.", "......"} << QPoint(5, 4)
        << QStringList{"rrrrrr", "r####r", "r#..#r", "r####r", "rrrrrr"};
    // The fill spreads only to the four side neighbours: the wall's pixels touch only at corners,
    // yet the right side is never reached.
    QTest::newRow("un varco in diagonale non lascia passare")
        << QStringList{"...#..", "...#..", "..#...", ".#....", "#....."} << QPoint(0, 0)
        << QStringList{"rrr#..", "rrr#..", "rr#...", "r#....", "#....."};
    // 'q' is white but for one unit of red, and it still stops the fill.
    QTest::newRow("solo il colore esatto")
        << QStringList{"..q..", "..q..", "qqqqq", "..b.."} << QPoint(0, 0)
        << QStringList{"rrq..", "rrq..", "qqqqq", "..b.."};
    // Starting on black fills the black pixels connected by their sides, just as for any colour.
    QTest::newRow("il nero si riempie come ogni colore")
        << QStringList{"##.", "#.#", ".##"} << QPoint(0, 0) << QStringList{"rr.", "r.#", ".##"};
    // Filling with the colour already under the point leaves the image as it was.
    QTest::newRow("già del colore: nulla cambia") << QStringList{"rr.", "r#r", ".rr"} << QPoint(0, 0)
                                                  << QStringList{"rr.", "r#r", ".rr"};
    // A point one past the right edge, and one above the top, do nothing.
    QTest::newRow("fuori dall'immagine: nulla cambia") << QStringList{"..", ".."} << QPoint(2, 0)
                                                       << QStringList{"..", ".."};
    QTest::newRow("punto negativo: nulla cambia") << QStringList{"..", ".."} << QPoint(0, -1)
                                                  << QStringList{"..", ".."};
    // Runs that open up again above and below after a wall force seeds on both sides.
    QTest::newRow("spirale")
        << QStringList{"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#.#.#...#", "#.#.#####",
                       "#...#...."}
        << QPoint(3, 3)
        << QStringList{"#########", "#rrrrrrr#", "#r#####r#", "#r#rrr#r#", "#r#r#r#r#", "#r#r#rrr#", "#r#r#####",
                       "#rrr#...."};
    // Starting at the bottom right, the fill must climb into every tooth between the walls.
    QTest::newRow("pettine dal basso")
        << QStringList{".#.#.#.", ".#.#.#.", "......."} << QPoint(6, 2)
        << QStringList{"r#r#r#r", "r#r#r#r", "rrrrrrr"};
    // Down a narrow neck into a wide row, then back up on both sides of the neck.
    QTest::newRow("forchetta dall'alto")
        << QStringList{".#.#.", ".#.#.", ".....", "#####"} << QPoint(2, 0)
        << QStringList{"r#r#r", "r#r#r", "rrrrr", "#####"};
    // Images one pixel tall or one pixel wide.
    QTest::newRow("una riga") << QStringList{"..#.."} << QPoint(4, 0) << QStringList{"..#rr"};
    QTest::newRow("una colonna") << QStringList{".", ".", "#", "."} << QPoint(0, 0) << QStringList{"r", "r", "#", "."};
}

void TestStrumentiDisegno::riempimento()
{
    QFETCH(QStringList, prima);
    QFETCH(QPoint, punto);
    QFETCH(QStringList, dopo);
    QImage immagine = Immagine(prima);
    // Always fills with red; the expected rows show which pixels changed.
    RiempiArea(immagine, punto, ColoreRosso);
    QCOMPARE(Righe(immagine), dopo);
}

void TestStrumentiDisegno::riempimentoSuAltriFormati()
{
    // An image of another format is filled all the same, in the drawing's own format.
    QImage immagine = Immagine({"..#", ".#.", "#.."}).convertToFormat(QImage::Format_RGB888);
    // The image was converted to RGB888 above, so the fill must work on that format too.
    RiempiArea(immagine, QPoint(0, 0), ColoreBlu);
    // RiempiArea leaves the image in FormatoDisegno whatever format it had before.
    QCOMPARE(immagine.format(), FormatoDisegno);
    QCOMPARE(Righe(immagine), (QStringList{"bb#", "b#.", "#.."}));
}

void TestStrumentiDisegno::rettangoloFigura_data()
{
    QTest::addColumn<QRectF>("limiti");
    QTest::addColumn<int>("tratto");
    QTest::addColumn<Rett>("atteso");
    const QRectF limiti(10, 20, 30, 40);
    // Each row compares RettangoloFigura for a growing stroke against fixed values, on the same
    // bounds, 30 x 40 at 10, 20.
    QTest::newRow("tratto 1") << limiti << 1 << Rett{10, 20, 40, 60};
    QTest::newRow("tratto 2") << limiti << 2 << Rett{11, 21, 40, 60};
    QTest::newRow("tratto 5") << limiti << 5 << Rett{12, 22, 39, 59};
    QTest::newRow("tratto 10") << limiti << 10 << Rett{15, 25, 36, 56};
    // Halves go to the even neighbour: 3.5 and 4.5 both give 4, 12.5 gives 12 and 13.5 gives 14.
    QTest::newRow("metà al pari") << QRectF(2.5, 3.5, 10, 10) << 2 << Rett{4, 4, 12, 14};
    // Zero-sized bounds give all four values at their corner, 7.
    QTest::newRow("nessuna ampiezza") << QRectF(7, 7, 0, 0) << 1 << Rett{7, 7, 7, 7};
}

void TestStrumentiDisegno::rettangoloFigura()
{
    QFETCH(QRectF, limiti);
    QFETCH(int, tratto);
    QFETCH(Rett, atteso);
    QCOMPARE(RettangoloFigura(limiti, tratto), atteso);
}

void TestStrumentiDisegno::rettangolo_data()
{
    QTest::addColumn<QRectF>("limiti");
    QTest::addColumn<int>("tratto");
    QTest::addColumn<bool>("pieno");
    QTest::addColumn<QStringList>("atteso");
    // With stroke 1 the bounds 1, 1, 5 x 4 cover pixel columns 1 to 5 and rows 1 to 4, the far
    // edge at left + width - 1; the fill covers only what the stroke leaves inside.
    QTest::newRow("tratto 1, vuoto") << QRectF(1, 1, 5, 4) << 1 << false
                                     << QStringList{"........", ".rrrrr..", ".r...r..", ".r...r..", ".rrrrr..",
                                                    "........"};
    QTest::newRow("tratto 1, pieno") << QRectF(1, 1, 5, 4) << 1 << true
                                     << QStringList{"........", ".rrrrr..", ".rbbbr..", ".rbbbr..", ".rrrrr..",
                                                    "........"};
    // With stroke 2 the two-pixel band stays within columns and rows 1 to 6.
    QTest::newRow("tratto 2, dentro i limiti") << QRectF(1, 1, 6, 6) << 2 << false
                                               << QStringList{"........", ".rrrrrr.", ".rrrrrr.", ".rr..rr.",
                                                              ".rr..rr.", ".rrrrrr.", ".rrrrrr.", "........"};
    // An odd stroke wider than one reaches one pixel past the far edges of the bounds.
    QTest::newRow("tratto 3, un pixel oltre a destra e in basso")
        << QRectF(1, 1, 7, 7) << 3 << true
        << QStringList{"..........", ".rrrrrrrr.", ".rrrrrrrr.", ".rrrrrrrr.", ".rrrbbrrr.", ".rrrbbrrr.",
                       ".rrrrrrrr.", ".rrrrrrrr.", ".rrrrrrrr.", ".........."};
    // When the stroke covers the whole shape, no fill pixel remains.
    QTest::newRow("tratto più largo della figura") << QRectF(1, 1, 3, 3) << 10 << true
                                                   << QStringList{"......", ".rrr..", ".rrr..", ".rrr.."};
    // Bounds at -2, -2 are clipped to the image: the far edges, at -2 + 4 - 1 = 1, are all that
    // remains.
    QTest::newRow("fuori dall'immagine") << QRectF(-2, -2, 4, 4) << 1 << false
                                         << QStringList{".r..", "rr..", "....", "...."};
}

void TestStrumentiDisegno::rettangolo()
{
    QFETCH(QRectF, limiti);
    QFETCH(int, tratto);
    QFETCH(bool, pieno);
    QFETCH(QStringList, atteso);
    // The white image is sized from the expected rows, so every pixel outside the shape must stay
    // white.
    QImage immagine = Bianca(int(atteso.first().size()), int(atteso.size()));
    TracciaFigura(immagine, Figura::Rettangolo, limiti, tratto, ColoreRosso, pieno ? std::optional(ColoreBlu) : std::nullopt);
    QCOMPARE(Righe(immagine), atteso);
}

void TestStrumentiDisegno::ellisse_data()
{
    QTest::addColumn<int>("tratto");
    QTest::addColumn<QRect>("esterno");
    // Bounds 20, 20, 41 x 31; the stroke's outer box follows the rectangle's rule.
    QTest::newRow("tratto 1") << 1 << QRect(20, 20, 41, 31);
    QTest::newRow("tratto 2") << 2 << QRect(20, 20, 41, 31);
    // Stroke 5, odd and wider than one, reaches one pixel past the far edges as on the rectangle;
    // strokes 1, 2 and 10 keep to the bounds.
    QTest::newRow("tratto 5") << 5 << QRect(20, 20, 42, 32);
    QTest::newRow("tratto 10") << 10 << QRect(20, 20, 41, 31);
}

void TestStrumentiDisegno::ellisse()
{
    QFETCH(int, tratto);
    QFETCH(QRect, esterno);
    const QRectF limiti(20, 20, 41, 31);
    QImage vuota = Bianca(80, 70);
    TracciaFigura(vuota, Figura::Ellisse, limiti, tratto, ColoreRosso, std::nullopt);
    QCOMPARE(Disegnato(vuota), esterno);
    // The centre of the outline alone stays white, while the leftmost and lowest points at the
    // centre's height and column are stroked.
    const QPoint centro = esterno.center();
    QCOMPARE(ColoreInPunto(vuota, centro), Bianco);
    QCOMPARE(ColoreInPunto(vuota, QPoint(esterno.left(), centro.y())), ColoreRosso);
    QCOMPARE(ColoreInPunto(vuota, QPoint(centro.x(), esterno.bottom())), ColoreRosso);
    // The box's corner stays white, which a rectangle would not leave.
    QCOMPARE(ColoreInPunto(vuota, esterno.topLeft()), Bianco);

    // The outline is closed: a fill outside it does not reach the inside.
    RiempiArea(vuota, QPoint(0, 0), ColoreBlu);
    QCOMPARE(ColoreInPunto(vuota, centro), Bianco);

    QImage piena = Bianca(80, 70);
    TracciaFigura(piena, Figura::Ellisse, limiti, tratto, ColoreRosso, ColoreBlu);
    QCOMPARE(Disegnato(piena), esterno);
    // The fill reaches the centre while the outline keeps its colour.
    QCOMPARE(ColoreInPunto(piena, centro), ColoreBlu);
    QCOMPARE(ColoreInPunto(piena, QPoint(esterno.left(), centro.y())), ColoreRosso);
}

void TestStrumentiDisegno::figuraPienaSenzaBuchi_data()
{
    QTest::addColumn<int>("figura");
    QTest::addColumn<int>("tratto");
    QTest::addColumn<QRectF>("limiti");
    // 2 shapes by 10 strokes by 3 bounds, 60 rows, some with fractional bounds.
    for (int figura : {int(Figura::Ellisse), int(Figura::Rettangolo)})
        for (int tratto = 1; tratto <= 10; ++tratto)
            for (const QRectF limiti : {QRectF(20, 20, 41, 31), QRectF(7.4, 9.6, 66.3, 52.2), QRectF(30, 12, 24, 55)})
                QTest::addRow("%s, tratto %d, %gx%g", figura == int(Figura::Ellisse) ? "ellisse" : "rettangolo", tratto,
                              limiti.width(), limiti.height())
                    << figura << tratto << limiti;
}

// Every pixel of a filled shape against its mask, the outline drawn alone and all it encloses:
// no pixel of the filled shape is left white inside it (a pinhole no bucket can reach), and its
// edge keeps to the outline's within a pixel.
void TestStrumentiDisegno::figuraPienaSenzaBuchi()
{
    QFETCH(int, figura);
    QFETCH(int, tratto);
    QFETCH(QRectF, limiti);
    QImage maschera = Bianca(90, 80);
    // The mask: the outline drawn alone, then all reachable from the corner painted blue, so
    // pixels not blue are the outline and what it encloses.
    TracciaFigura(maschera, Figura(figura), limiti, tratto, ColoreRosso, std::nullopt);
    RiempiArea(maschera, QPoint(0, 0), ColoreBlu);
    const auto nellaMaschera = [&](int x, int y) { return ColoreInPunto(maschera, QPoint(x, y)) != ColoreBlu; };
    // True when any of the 3 x 3 neighbours inside the image (ColoreInPunto gives -1 outside) is
    // in the mask, when dentro is true, or out of it, when false.
    const auto vicinoAllaMaschera = [&](int x, int y, bool dentro) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ColoreInPunto(maschera, QPoint(x + dx, y + dy)) >= 0 && nellaMaschera(x + dx, y + dy) == dentro)
                    return true;
        return false;
    };
    QImage piena = Bianca(90, 80);
    // Filled with black, so stroke, fill, outside blue and untouched white stay distinct.
    TracciaFigura(piena, Figura(figura), limiti, tratto, ColoreRosso, Nero);
    QImage fuoriPiena = piena;
    // A copy filled from the corner: any white pixel left in it could not be reached, an enclosed
    // pinhole.
    RiempiArea(fuoriPiena, QPoint(0, 0), ColoreBlu);
    QStringList buchi, fuori;
    for (int y = 0; y < piena.height(); ++y)
        for (int x = 0; x < piena.width(); ++x) {
            const Colore colore = ColoreInPunto(piena, QPoint(x, y));
            const QString punto = QStringLiteral("(%1, %2)").arg(x).arg(y);
            // A hole is either such an unreached white pixel, or a white pixel with no neighbour
            // outside the mask, that is, well inside the shape.
            if (ColoreInPunto(fuoriPiena, QPoint(x, y)) == Bianco || (colore == Bianco && !vicinoAllaMaschera(x, y, false)))
                buchi << punto;
            // A painted pixel with no neighbour in the mask lies more than a pixel beyond the
            // outline.
            if (colore != Bianco && !vicinoAllaMaschera(x, y, true))
                fuori << punto;
        }
    QVERIFY2(buchi.isEmpty(), qPrintable(buchi.join(u' ')));
    QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join(u' ')));
}

void TestStrumentiDisegno::gomma_data()
{
    QTest::addColumn<QRectF>("quadrato");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<QStringList>("atteso");
    // Red with blue pixels at (1, 1) and (2, 2) and a near-white one at (4, 1).
    const QStringList prima{"rrrrrr", "rbrrqr", "rrbrrr", "rrrrrr"};
    QTest::addColumn<QStringList>("prima");
    // Modifier values as the row names give them: 1 Shift, 2 Ctrl, 4 Alt. With no keys the square
    // 1, 0, 4 x 3 whitens columns 1 to 3 and rows 0 to 1, whatever their colour.
    QTest::newRow("senza tasti: riquadro bianco un pixel più corto")
        << QRectF(1, 0, 4, 3) << 0 << QStringList{"r...rr", "r...qr", "rrbrrr", "rrrrrr"} << prima;
    QTest::newRow("con Shift come senza tasti")
        << QRectF(1, 0, 4, 3) << 1 << QStringList{"r...rr", "r...qr", "rrbrrr", "rrrrrr"} << prima;
    // With Ctrl the full square, columns 1 to 4 and rows 0 to 2, is used, and only pixels in the
    // drawing colour, red here, turn white.
    QTest::newRow("Ctrl: solo il colore del disegno diventa bianco")
        << QRectF(1, 0, 4, 3) << 2 << QStringList{"r....r", "rb..qr", "r.b..r", "rrrrrr"} << prima;
    // With Alt the red pixels in the square take the other colour, blue; the near-white one stays.
    QTest::newRow("Alt: solo il colore del disegno prende l'altro colore")
        << QRectF(1, 0, 4, 3) << 4 << QStringList{"rbbbbr", "rbbbqr", "rbbbbr", "rrrrrr"} << prima;
    QTest::newRow("Ctrl e Alt insieme come senza tasti")
        << QRectF(1, 0, 4, 3) << 6 << QStringList{"r...rr", "r...qr", "rrbrrr", "rrrrrr"} << prima;
    // 1.5 goes to 2, 2.5 to 2, 1.5 + 4 - 1 = 4.5 to 4, 2.5 + 2 - 1 = 3.5 to 4.
    QTest::newRow("Ctrl, metà al pari") << QRectF(1.5, 2.5, 4, 2) << 2
                                        << QStringList{"rrrrrr", "rbrrqr", "rrb..r", "rr...r"} << prima;
    // The square covers -2 to 2 and is clipped to columns and rows 0 to 2.
    QTest::newRow("Ctrl sul bordo dell'immagine")
        << QRectF(-2, -2, 5, 5) << 2 << QStringList{"...rrr", ".b.rqr", "..brrr", "rrrrrr"} << prima;
    // Columns 4 to 7 and rows 2 to 5, one shorter than the square, clipped to columns 4 and 5 and
    // rows 2 and 3.
    QTest::newRow("senza tasti sul bordo dell'immagine")
        << QRectF(4, 2, 5, 5) << 0 << QStringList{"rrrrrr", "rbrrqr", "rrbr..", "rrrr.."} << prima;
}

void TestStrumentiDisegno::gomma()
{
    QFETCH(QRectF, quadrato);
    QFETCH(int, modificatori);
    QFETCH(QStringList, atteso);
    QFETCH(QStringList, prima);
    QImage immagine = Immagine(prima);
    // Red is the drawing colour and blue the other colour.
    PassoGomma(immagine, quadrato, modificatori, ColoreRosso, ColoreBlu);
    QCOMPARE(Righe(immagine), atteso);
}

void TestStrumentiDisegno::aerografo_data()
{
    QTest::addColumn<int>("tratto");
    QTest::addColumn<QPoint>("centro");
    QTest::addColumn<bool>("soloSuBlu");
    QTest::addColumn<QList<double>>("casuali");
    QTest::addColumn<QStringList>("atteso");

    // Tratto 1: offsets floor(r x 10) - 5, so 0 gives -5, 0.99 gives 4 and 0.55 gives 0.
    const QList<double> dieci{0.0, 0.0, 0.99, 0.99, 0.55, 0.55, 0.0, 0.99, 0.99, 0.0,
                              0.55, 0.0, 0.55, 0.99, 0.0, 0.55, 0.99, 0.55, 0.55, 0.55};
    // Two values a dot give offsets -5, 0 and 4 in every pairing, plus the centre twice, so around
    // (5, 5) dots land on columns and rows 0, 5 and 9.
    QTest::newRow("tratto 1, ogni punto")
        << 1 << QPoint(5, 5) << false << dieci
        << QStringList{"r....r...r", "..........", "..........", "..........", "..........", "r....r...r",
                       "..........", "..........", "..........", "r....r...r"};
    // Around (1, 1) the offsets give -4, 1 and 5; only 1 and 5 fall inside, and the dots at -4 are
    // dropped.
    QTest::newRow("tratto 1, vicino al bordo i punti fuori si perdono")
        << 1 << QPoint(1, 1) << false << dieci
        << QStringList{"..........", ".r...r....", "..........", "..........", "..........", ".r...r....",
                       "..........", "..........", "..........", ".........."};
    // Tratto 2: 20 dots with offsets floor(r x 20) - 10; all at the centre but one at -10, -10.
    QList<double> venti(40, 0.5);
    venti[0] = venti[1] = 0.0;
    QTest::newRow("tratto 2") << 2 << QPoint(10, 10) << false << venti
                              << [] {
                                     QStringList righe(12, QString(12, u'.'));
                                     righe[0][0] = u'r';
                                     righe[10][10] = u'r';
                                     return righe;
                                 }();
    // Only the blue pixels among the dots turn red; the blue one off the dots stays.
    QTest::newRow("solo sull'altro colore") << 1 << QPoint(5, 5) << true << dieci
                                            << QStringList{"r...b.....", "..........", "..........", "..........",
                                                           "..........", ".....r....", "..........", "..........",
                                                           "..........", ".........r"};
}

void TestStrumentiDisegno::aerografo()
{
    QFETCH(int, tratto);
    QFETCH(QPoint, centro);
    QFETCH(bool, soloSuBlu);
    QFETCH(QList<double>, casuali);
    QFETCH(QStringList, atteso);
    QImage immagine = Bianca(int(atteso.first().size()), int(atteso.size()));
    if (soloSuBlu)
        immagine = Immagine({"b...b.....", "..........", "..........", "..........", "..........", ".....b....",
                             "..........", "..........", "..........", ".........b"});
    // The random source hands out the row's values in order.
    std::deque<double> coda(casuali.cbegin(), casuali.cend());
    SpruzzoAerografo(immagine, centro, tratto, ColoreRosso, soloSuBlu ? std::optional(ColoreBlu) : std::nullopt, [&] {
        const double r = coda.front();
        coda.pop_front();
        return r;
    });
    // Exactly the supplied values must be used, two a dot.
    QVERIFY(coda.empty());
    QCOMPARE(Righe(immagine), atteso);
}

void TestStrumentiDisegno::punto_data()
{
    QTest::addColumn<int>("tratto");
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<QRect>("area");
    QTest::newRow("tratto 1, un pixel") << 1 << QPointF(5, 6) << QRect(5, 6, 1, 1);
    // Halves go to the even neighbour: 4.5 gives 4 and 5.5 gives 6.
    QTest::newRow("tratto 1, metà al pari") << 1 << QPointF(4.5, 5.5) << QRect(4, 6, 1, 1);
    QTest::newRow("tratto 3") << 3 << QPointF(10, 10) << QRect(9, 9, 3, 3);
    QTest::newRow("tratto 5") << 5 << QPointF(10, 10) << QRect(8, 8, 5, 5);
    // An even stroke is not centred: stroke 2 at 10 covers 9 and 10, and stroke 10 covers 5 to 14.
    QTest::newRow("tratto 2") << 2 << QPointF(10, 10) << QRect(9, 9, 2, 2);
    QTest::newRow("tratto 10") << 10 << QPointF(10, 10) << QRect(5, 5, 10, 10);
}

void TestStrumentiDisegno::punto()
{
    QFETCH(int, tratto);
    QFETCH(QPointF, punto);
    QFETCH(QRect, area);
    QImage immagine = Bianca(21, 21);
    TracciaPunto(immagine, punto, tratto, ColoreRosso);
    QCOMPARE(Disegnato(immagine), area);
    QCOMPARE(ColoreInPunto(immagine, area.center()), ColoreRosso);
    if (tratto >= 5)
        QCOMPARE(ColoreInPunto(immagine, area.topLeft()), Bianco); // round, not square
}

void TestStrumentiDisegno::segmento_data()
{
    QTest::addColumn<int>("tratto");
    QTest::addColumn<QPointF>("da");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QRect>("area");
    // Both ends are drawn: 3 to 12 is ten pixels.
    QTest::newRow("orizzontale, entrambi gli estremi") << 1 << QPointF(3, 4) << QPointF(12, 4) << QRect(3, 4, 10, 1);
    // Drawn from the lower end up, 2 to 15 is fourteen rows.
    QTest::newRow("verticale all'indietro") << 1 << QPointF(6, 15) << QPointF(6, 2) << QRect(6, 2, 1, 14);
    QTest::newRow("diagonale") << 1 << QPointF(2, 2) << QPointF(9, 9) << QRect(2, 2, 8, 8);
    // Round ends reach half the stroke past each end: 5 - 2 = 3 to 15 + 2 = 17, fifteen pixels,
    // over rows 8 to 12.
    QTest::newRow("tratto 5, estremi tondi") << 5 << QPointF(5, 10) << QPointF(15, 10) << QRect(3, 8, 15, 5);
    // 3 to 16 over rows 8 to 11: the even stroke reaches one pixel further toward lower
    // coordinates, as the even dot does.
    QTest::newRow("tratto 4, estremi tondi") << 4 << QPointF(5, 10) << QPointF(15, 10) << QRect(3, 8, 14, 4);
    QTest::newRow("un solo punto") << 1 << QPointF(7, 7) << QPointF(7, 7) << QRect(7, 7, 1, 1);
    // Clipped to the image: columns 0 to 20, all 21.
    QTest::newRow("oltre il bordo") << 1 << QPointF(-5, 3) << QPointF(30, 3) << QRect(0, 3, 21, 1);
}

void TestStrumentiDisegno::segmento()
{
    QFETCH(int, tratto);
    QFETCH(QPointF, da);
    QFETCH(QPointF, a);
    QFETCH(QRect, area);
    QImage immagine = Bianca(21, 21);
    TracciaSegmento(immagine, da, a, tratto, ColoreRosso);
    QCOMPARE(Disegnato(immagine), area);
    // An end inside the image must itself be drawn; ends outside it are skipped.
    for (const QPointF estremo : {da, a})
        if (immagine.rect().contains(estremo.toPoint()))
            QCOMPARE(ColoreInPunto(immagine, estremo.toPoint()), ColoreRosso);
}

void TestStrumentiDisegno::coloreInPunto()
{
    const QImage immagine = Immagine({".r", "b#"});
    QCOMPARE(ColoreInPunto(immagine, QPoint(1, 0)), ColoreRosso);
    QCOMPARE(ColoreInPunto(immagine, QPoint(0, 1)), ColoreBlu);
    // Outside the image, on either side, the colour read is -1.
    QCOMPARE(ColoreInPunto(immagine, QPoint(2, 0)), -1);
    QCOMPARE(ColoreInPunto(immagine, QPoint(0, -1)), -1);
}

QTEST_GUILESS_MAIN(TestStrumentiDisegno)
#include "test_strumentidisegno.moc"
