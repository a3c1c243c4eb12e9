/*
 * Checks the drawing tools on a raster and the press, move and release gestures that drive them
 * through the editor. Direct tests paint ink on a background raster and read back the set of inked
 * cells with Dipinti. They then check counts, bounding boxes, ends and symmetry. Gesture tests
 * feed pointer points in widget pixels, built with Centro for 15-pixel cells. They check the
 * painted cells, the size text while the button is held, and that one whole gesture adds one
 * history step.
 */
#include <QTest>
#include <set>

#include "model/statodisegno.h"
#include "iconeditor/editoricona.h"
#include "iconeditor/strumentiicona.h"
#include "model/statoprogramma.h"

namespace {
constexpr Colore Fondo = RGB(85, 106, 142);
constexpr Colore Inchiostro = RGB(255, 0, 0);

// Collects the cells of one colour into an ordered set, so count() serves as a membership test and
// size() as the number of cells painted.
std::set<std::pair<int, int>> Dipinti(const RasterIcona &raster, Colore colore = Inchiostro)
{
    std::set<std::pair<int, int>> punti;
    for (int y = 0; y < LatoIcona; ++y)
        for (int x = 0; x < LatoIcona; ++x)
            if (raster.Punto({x, y}) == colore)
                punti.insert({x, y});
    return punti;
}

// With 15-pixel cells, the centre of cell (2, 2) is (37.5, 37.5), well inside the cell whatever
// rounding is applied.
QPointF Centro(int x, int y) { return CentroCella({x, y}, 15, 15); }
} // namespace

class TestStrumentiIcona : public QObject {
    Q_OBJECT
private slots:
    void gomma_data();
    void gomma();
    void linea_data();
    void linea();
    void rettangolo_data();
    void rettangolo();
    void ellisse_data();
    void ellisse();
    void secchielloNonPassaIGiuntiDiagonali();
    void gesti_data();
    void gesti();
    void rettangoloOltreLaVista();
    void penna();
    void secchielloSulloStessoColore();
    void coloriDelloStrumento();
};

void TestStrumentiIcona::gomma_data()
{
    QTest::addColumn<QPoint>("cella");
    QTest::addColumn<int>("pixel");
    QTest::newRow("in mezzo") << QPoint(5, 5) << 4;
    // The eraser covers the cell and its right, lower and lower-right neighbours. On the right
    // edge the neighbours fall outside, leaving 2 cells.
    QTest::newRow("bordo destro") << QPoint(31, 5) << 2;
    QTest::newRow("bordo basso") << QPoint(5, 31) << 2;
    // In the corner only the cell itself remains.
    QTest::newRow("angolo") << QPoint(31, 31) << 1;
}

void TestStrumentiIcona::gomma()
{
    QFETCH(QPoint, cella);
    QFETCH(int, pixel);
    RasterIcona raster(Fondo);
    Gomma(raster, cella, Inchiostro);
    const auto dipinti = Dipinti(raster);
    QCOMPARE(int(dipinti.size()), pixel);
    for (const auto &[x, y] : dipinti)
        QVERIFY(x - cella.x() >= 0 && x - cella.x() <= 1 && y - cella.y() >= 0 && y - cella.y() <= 1);
}

void TestStrumentiIcona::linea_data()
{
    QTest::addColumn<QPoint>("da");
    QTest::addColumn<QPoint>("a");
    QTest::newRow("diagonale intera") << QPoint(0, 0) << QPoint(31, 31);
    QTest::newRow("orizzontale all'indietro") << QPoint(20, 3) << QPoint(2, 3);
    QTest::newRow("verticale") << QPoint(7, 30) << QPoint(7, 1);
    QTest::newRow("ripida") << QPoint(3, 2) << QPoint(9, 28);
    QTest::newRow("un punto") << QPoint(4, 4) << QPoint(4, 4);
}

// A line is one pixel thick, joined, inside its box and with both ends.
void TestStrumentiIcona::linea()
{
    QFETCH(QPoint, da);
    QFETCH(QPoint, a);
    RasterIcona raster(Fondo);
    Linea(raster, da, a, Inchiostro);
    const auto dipinti = Dipinti(raster);
    QVERIFY(dipinti.count({da.x(), da.y()}));
    QVERIFY(dipinti.count({a.x(), a.y()}));
    // One cell for each step along the longer axis, plus one. The steep row, from (3, 2) to (9,
    // 28), gives 26 + 1 = 27 cells.
    QCOMPARE(int(dipinti.size()), std::max(std::abs(a.x() - da.x()), std::abs(a.y() - da.y())) + 1);
    const QRect riquadro(QPoint(std::min(da.x(), a.x()), std::min(da.y(), a.y())),
                         QPoint(std::max(da.x(), a.x()), std::max(da.y(), a.y())));
    for (const auto &[x, y] : dipinti)
        QVERIFY(riquadro.contains(x, y));
}

void TestStrumentiIcona::rettangolo_data()
{
    QTest::addColumn<bool>("pieno");
    QTest::addColumn<int>("pixel");
    // The cells from (2, 2) to (5, 4) form a 4x3 block. Its outline has 4 + 4 + 1 + 1 = 10 cells,
    // and the full block has 12.
    QTest::newRow("vuoto") << false << 10;
    QTest::newRow("pieno") << true << 12;
}

void TestStrumentiIcona::rettangolo()
{
    QFETCH(bool, pieno);
    QFETCH(int, pixel);
    RasterIcona raster(Fondo);
    Rettangolo(raster, QRect(QPoint(2, 2), QPoint(5, 4)), Inchiostro, pieno);
    const auto dipinti = Dipinti(raster);
    QCOMPARE(int(dipinti.size()), pixel);
    for (const auto &[x, y] : dipinti)
        QVERIFY(x >= 2 && x <= 5 && y >= 2 && y <= 4);
    // (3, 3) is inside the outline, so it is painted only when the rectangle is filled.
    QCOMPARE(dipinti.count({3, 3}) == 1, pieno);
}

void TestStrumentiIcona::ellisse_data()
{
    QTest::addColumn<QRect>("celle");
    QTest::addColumn<bool>("pieno");
    QTest::newRow("una cella") << QRect(6, 6, 1, 1) << false;
    QTest::newRow("grande vuota") << QRect(2, 3, 20, 12) << false;
    QTest::newRow("grande piena") << QRect(2, 3, 20, 12) << true;
    // Runs from 20 to 39, past the last cell 31, so the right and bottom sides fall off the icon.
    QTest::newRow("tagliata") << QRect(20, 20, 20, 20) << false;
}

// Inside its box, touching its four sides where they lie in the icon, symmetric both ways.
void TestStrumentiIcona::ellisse()
{
    QFETCH(QRect, celle);
    QFETCH(bool, pieno);
    RasterIcona raster(Fondo);
    Ellisse(raster, celle, Inchiostro, pieno);
    const auto dipinti = Dipinti(raster);
    QVERIFY(!dipinti.empty());
    // Starting values outside 0..31, so that the first painted cell replaces them.
    int sinistra = 99, destra = -1, alto = 99, basso = -1;
    for (const auto &[x, y] : dipinti) {
        QVERIFY(celle.contains(x, y));
        sinistra = std::min(sinistra, x), destra = std::max(destra, x);
        alto = std::min(alto, y), basso = std::max(basso, y);
        // Reflects x across the box's vertical middle. For the box starting at 2 and 20 wide, x =
        // 3 reflects to 2 + 21 - 3 = 20.
        const int specchioX = celle.left() + celle.right() - x;
        const int specchioY = celle.top() + celle.bottom() - y;
        // When the box is cut off, the reflection can fall past the icon. There it cannot be
        // painted, so it is not checked.
        if (specchioX < LatoIcona)
            QVERIFY(dipinti.count({specchioX, y}));
        if (specchioY < LatoIcona)
            QVERIFY(dipinti.count({x, specchioY}));
    }
    QCOMPARE(sinistra, celle.left());
    QCOMPARE(alto, celle.top());
    // The sides that lie beyond cell 31 can only be reached up to the icon's edge.
    QCOMPARE(destra, std::min(celle.right(), 31));
    QCOMPARE(basso, std::min(celle.bottom(), 31));
    const QPoint centro = celle.center();
    // For the 20x12 box, center() is (11, 8). That cell is inked only when the ellipse is filled,
    // or when the box is a single cell, where the centre is the whole shape.
    QCOMPARE(dipinti.count({centro.x(), centro.y()}) == 1, pieno || celle.width() == 1);
}

void TestStrumentiIcona::secchielloNonPassaIGiuntiDiagonali()
{
    // A diagonal of ink from the top-right to the bottom-left corner closes the top-left half.
    RasterIcona raster(Fondo);
    // Inks the anti-diagonal, where x + y == 31. Neighbouring ink cells touch only at their
    // corners.
    for (int i = 0; i < LatoIcona; ++i)
        raster.ImpostaPunto({31 - i, i}, Inchiostro);
    const Colore verde = RGB(0, 255, 0);
    Secchiello(raster, {0, 0}, verde);
    for (int y = 0; y < LatoIcona; ++y)
        for (int x = 0; x < LatoIcona; ++x) {
            // A fill that also followed diagonal neighbours would leak across the line, for
            // example from (0, 30) to (1, 31). These expectations hold only for a fill that
            // follows the four direct neighbours.
            const Colore atteso = x + y < 31 ? verde : x + y == 31 ? Inchiostro : Fondo;
            QCOMPARE(raster.Punto({x, y}), atteso);
        }
}

void TestStrumentiIcona::gesti_data()
{
    QTest::addColumn<int>("strumento");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QPointF>("premi");
    QTest::addColumn<QList<QPointF>>("movimenti");
    QTest::addColumn<QPointF>("rilascia");
    QTest::addColumn<QRect>("riquadro"); // cells painted lie in it and include its corners
    QTest::addColumn<int>("pixel");
    QTest::addColumn<QString>("dimensione");
    // Ends at the last move, not at the release point (9, 9). The shape follows the pointer while
    // the button is held, and ctrl at release false gives an outline.
    QTest::newRow("rettangolo") << int(Strumento::Rettangolo) << false << Centro(2, 2)
                                << QList<QPointF>{Centro(4, 3), Centro(5, 4)} << Centro(9, 9)
                                << QRect(QPoint(2, 2), QPoint(5, 4)) << 10 << QStringLiteral(" 4x3");
    // Dragged backwards, the shape is still the same 4x3 block. Ctrl at release gives the filled
    // version with 12 cells.
    QTest::newRow("rettangolo pieno all'indietro") << int(Strumento::Rettangolo) << true << Centro(5, 4)
                                                   << QList<QPointF>{Centro(2, 2)} << Centro(2, 2)
                                                   << QRect(QPoint(2, 2), QPoint(5, 4)) << 12 << QStringLiteral(" 4x3");
    QTest::newRow("rettangolo senza movimento") << int(Strumento::Rettangolo) << false << Centro(7, 8)
                                                << QList<QPointF>{} << Centro(7, 8)
                                                << QRect(7, 8, 1, 1) << 1 << QStringLiteral(" 1x1");
    QTest::newRow("ellisse senza movimento") << int(Strumento::Ellisse) << true << Centro(7, 8)
                                             << QList<QPointF>{} << Centro(7, 8) << QRect(7, 8, 1, 1) << 1
                                             << QStringLiteral(" 1x1");
    // Pixel (1, 1) lies in cell (0, 0). The size text reflects the last move, giving 4x1. The line
    // itself runs to the release point in cell (31, 31), which gives the 32 diagonal cells.
    QTest::newRow("linea fino al rilascio") << int(Strumento::Linea) << false << QPointF(1, 1)
                                            << QList<QPointF>{Centro(3, 0)} << QPointF(31 * 15 + 14, 31 * 15 + 14)
                                            << QRect(0, 0, 32, 32) << 32 << QStringLiteral(" 4x1");
    // The pen paints only the cells where the pointer was reported, (1, 1), (3, 1) and (5, 1). It
    // fills no gaps and paints nothing at release.
    QTest::newRow("penna a salti") << int(Strumento::Matita) << false << Centro(1, 1)
                                   << QList<QPointF>{Centro(3, 1), Centro(5, 1)} << Centro(9, 1)
                                   << QRect(1, 1, 5, 1) << 3 << QStringLiteral(" 1x1");
    // Eraser blocks at (30, 30) and (31, 31) overlap. Together they cover the four corner cells.
    QTest::newRow("gomma") << int(Strumento::Gomma) << false << Centro(30, 30) << QList<QPointF>{Centro(31, 31)}
                           << Centro(31, 31) << QRect(30, 30, 2, 2) << 4 << QStringLiteral(" 1x1");
    // On an empty icon, the fill reaches all 32 * 32 = 1024 cells.
    QTest::newRow("secchiello") << int(Strumento::Secchiello) << false << Centro(10, 10) << QList<QPointF>{}
                                << Centro(10, 10) << QRect(0, 0, 32, 32) << 1024 << QStringLiteral(" 1x1");
}

// A gesture from press to release: what it paints, its size text while in progress, one step.
void TestStrumentiIcona::gesti()
{
    QFETCH(int, strumento);
    QFETCH(bool, ctrl);
    QFETCH(QPointF, premi);
    QFETCH(QList<QPointF>, movimenti);
    QFETCH(QPointF, rilascia);
    QFETCH(QRect, riquadro);
    QFETCH(int, pixel);
    QFETCH(QString, dimensione);
    StatoProgramma stato;
    EditorIcona editor(stato);
    editor.Premi(strumento, premi, Inchiostro);
    // Premuto reports a gesture in progress from press until release.
    QVERIFY(editor.Premuto());
    for (const QPointF punto : movimenti)
        editor.Muovi(punto, Inchiostro);
    // The size text is read before release, while the gesture is still in progress.
    QCOMPARE(editor.TestoDimensione(), dimensione);
    // Rilascia returns true here, because a gesture was in progress and it ends it.
    QVERIFY(editor.Rilascia(rilascia, Inchiostro, ctrl));
    QVERIFY(!editor.Premuto());
    QCOMPARE(editor.TestoDimensione(), QString());
    const auto dipinti = Dipinti(editor.Raster());
    QCOMPARE(int(dipinti.size()), pixel);
    for (const auto &[x, y] : dipinti)
        QVERIFY(riquadro.contains(x, y));
    QVERIFY(dipinti.count({riquadro.left(), riquadro.top()}));
    QVERIFY(dipinti.count({riquadro.right(), riquadro.bottom()}));
    // The start entry plus exactly one step for the whole gesture, however many moves it had.
    QCOMPARE(editor.Storia().ListaUndo().size(), 2);
    QVERIFY(editor.IconaModificata());
    QVERIFY(!editor.IconaVuota());
}

void TestStrumentiIcona::rettangoloOltreLaVista()
{
    StatoProgramma stato;
    EditorIcona editor(stato);
    editor.Premi(Strumento::Rettangolo, Centro(28, 1), Inchiostro);
    // A point far right and above the icon is reduced to cells 31 and 0.
    editor.Muovi(QPointF(900, -40), Inchiostro);
    // The band is given in widget pixels, from the centre of the top-left cell to the centre of
    // the bottom-right cell of the clamped 4x2 block.
    QCOMPARE(editor.BandaForma(), QRectF(Centro(28, 0), Centro(31, 1)));
    editor.Rilascia(QPointF(900, -40), Inchiostro, true);
    // Released with ctrl, so the clamped 4x2 block is filled: 8 cells.
    QCOMPARE(int(Dipinti(editor.Raster()).size()), 8);
}

// The pen paints where the pointer is reported, with the colour of the single held button.
void TestStrumentiIcona::penna()
{
    StatoProgramma stato;
    EditorIcona editor(stato);
    const Colore blu = RGB(0, 0, 255);
    editor.Premi(Strumento::Matita, Centro(0, 0), Inchiostro);
    editor.Muovi(Centro(1, 0), blu);
    // With no single button held, nullopt paints nothing, so (2, 0) keeps the transparent colour.
    editor.Muovi(Centro(2, 0), std::nullopt);
    editor.Rilascia(Centro(2, 0), Inchiostro, false);
    QCOMPARE(editor.Raster().Punto({0, 0}), Inchiostro);
    QCOMPARE(editor.Raster().Punto({1, 0}), blu);
    QCOMPARE(editor.Raster().Punto({2, 0}), stato.ColoreTrasparente);
    // A release with no gesture in progress returns false and adds no step.
    QVERIFY(!editor.Rilascia(Centro(2, 0), Inchiostro, false));
    QCOMPARE(editor.Storia().ListaUndo().size(), 2);
}

void TestStrumentiIcona::secchielloSulloStessoColore()
{
    StatoProgramma stato;
    EditorIcona editor(stato);
    editor.Premi(Strumento::Secchiello, Centro(3, 3), stato.ColoreTrasparente);
    editor.Rilascia(Centro(3, 3), stato.ColoreTrasparente, false);
    // A fill that changes nothing still records a step. The two entries hold the same pixels.
    QCOMPARE(editor.Storia().ListaUndo().size(), 2);
    QCOMPARE(editor.Storia().ListaUndo().first(), editor.Storia().ListaUndo().last());
}

void TestStrumentiIcona::coloriDelloStrumento()
{
    const ColoriMouse campioni{RGB(0, 0, 0), RGB(255, 255, 255)};
    // The eraser ignores the sampled colours and paints the background colour with both buttons.
    QCOMPARE(ColoriDelloStrumento(Strumento::Gomma, campioni, Fondo), (ColoriMouse{Fondo, Fondo}));
    QCOMPARE(ColoriDelloStrumento(Strumento::Matita, campioni, Fondo), campioni);
}

QTEST_GUILESS_MAIN(TestStrumentiIcona)
#include "test_strumentiicona.moc"
