/*
 * Checks the icon editor's pixel raster and the commands that change the whole image. Each editor
 * test builds an EditorIcona on a fresh StatoProgramma and loads, through Carica, a pattern in
 * which every pixel has its own colour. It then runs moves or commands and compares the pixels
 * with a formula, along with the length and last entry of the undo list. The history starts with
 * one entry and a load adds a second, so one command leaves three. Other cases cover the round
 * trip through QImage, the mapping of pointer points to cells, and recolouring when the
 * transparent colour setting changes.
 */
#include <QTest>
#include <functional>

#include "iconeditor/editoricona.h"
#include "model/statoprogramma.h"

namespace {
// Every pixel of a different colour, so that any misplaced pixel shows.
Colore Motivo(int x, int y) { return RGB(x * 8, y * 8, 7); }

// Fills the array row by row, so cell (x, y) sits at index y * LatoIcona + x. With the side of 32
// that the image test checks, (3, 2) lands at index 67.
PixelIcona Icona(const std::function<Colore(int, int)> &colore)
{
    PixelIcona pixel;
    for (int y = 0; y < LatoIcona; ++y)
        for (int x = 0; x < LatoIcona; ++x)
            pixel[y * LatoIcona + x] = colore(x, y);
    return pixel;
}

// An editor showing the pattern, as after a load.
void Carica(EditorIcona &editor, const PixelIcona &pixel)
{
    // Uses transparent colour 0 only to carry the pixels into a QImage. The editor then takes them
    // through its own begin and conclude pair, in that order. Afterwards the history holds two
    // entries, the empty start and the loaded pattern.
    RasterIcona sorgente(0);
    sorgente.ImpostaPixel(pixel);
    editor.IniziaCaricamento();
    editor.ConcludiCaricamento(sorgente.Immagine());
}
} // namespace

class TestRasterIcona : public QObject {
    Q_OBJECT
private slots:
    void comandi_data();
    void comandi();
    void comandiRipetutiTornanoAlPunto_data();
    void comandiRipetutiTornanoAlPunto();
    void invertiLasciaIlTrasparente();
    void iconaVuotaIgnoraComandi();
    void cancella();
    void immagineAndataERitorno();
    void cella_data();
    void cella();
    void cambiaTrasparente();
};

using Comando = std::function<void(EditorIcona &)>;
// Lets QTest data columns hold a std::function, both alone and inside QList<Comando>.
Q_DECLARE_METATYPE(Comando)

static Comando Muovi(Direzione direzione) { return [=](EditorIcona &e) { e.Sposta(direzione); }; }
// Passes the command as an int, the type EseguiComando takes, so the ComandoImmagine values
// convert.
static Comando Esegui(int comando) { return [=](EditorIcona &e) { e.EseguiComando(comando); }; }

void TestRasterIcona::comandi_data()
{
    QTest::addColumn<Comando>("comando");
    QTest::addColumn<PixelIcona>("atteso");
    // Turns a per-cell formula into the expected pixel array. The rows below give, for each target
    // cell, which pattern cell's colour should end up there.
    const auto da = [](auto sorgente) { return Icona([=](int x, int y) { return sorgente(x, y); }); };
    // Moving left takes each cell from its right neighbour and wraps around. Cell (31, y) gets
    // Motivo(0, y).
    QTest::newRow("sinistra") << Muovi(Direzione::Sinistra) << da([](int x, int y) { return Motivo((x + 1) % 32, y); });
    // (x + 31) % 32 is x - 1 wrapped around, so cell (0, y) gets Motivo(31, y).
    QTest::newRow("destra") << Muovi(Direzione::Destra) << da([](int x, int y) { return Motivo((x + 31) % 32, y); });
    QTest::newRow("alto") << Muovi(Direzione::Alto) << da([](int x, int y) { return Motivo(x, (y + 1) % 32); });
    QTest::newRow("basso") << Muovi(Direzione::Basso) << da([](int x, int y) { return Motivo(x, (y + 31) % 32); });
    QTest::newRow("flip orizzontale") << Esegui(ComandoImmagine::FlipOrizzontale) << da([](int x, int y) { return Motivo(31 - x, y); });
    QTest::newRow("flip verticale") << Esegui(ComandoImmagine::FlipVerticale) << da([](int x, int y) { return Motivo(x, 31 - y); });
    // A clockwise quarter turn: new (x, y) takes old (y, 31 - x). New (31, 0) therefore takes old
    // (0, 0), so the top-left corner moves to the top-right.
    QTest::newRow("ruota destra") << Esegui(ComandoImmagine::RuotaDestra) << da([](int x, int y) { return Motivo(y, 31 - x); });
    QTest::newRow("ruota sinistra") << Esegui(ComandoImmagine::RuotaSinistra) << da([](int x, int y) { return Motivo(31 - y, x); });
    // Each channel becomes 255 minus itself. The blue 7 of the pattern becomes 248, and pattern
    // cell (1, 2), colour (8, 16, 7), becomes (247, 239, 248).
    QTest::newRow("inverti") << Esegui(ComandoImmagine::Inverti)
                             << da([](int x, int y) { return RGB(255 - x * 8, 255 - y * 8, 248); });
}

// Each command changes the pixels as its formula says, is one history step and marks the icon.
void TestRasterIcona::comandi()
{
    QFETCH(Comando, comando);
    QFETCH(PixelIcona, atteso);
    StatoProgramma stato;
    EditorIcona editor(stato);
    Carica(editor, Icona(Motivo));
    // A load alone must not count as a change by the user.
    QVERIFY(!editor.IconaModificata());
    comando(editor);
    QCOMPARE(editor.Raster().Pixel(), atteso);
    // Three entries: the empty start, the load, and this single command.
    QCOMPARE(editor.Storia().ListaUndo().size(), 3);
    // The history stores whole pixel arrays, so the newest entry must equal the pixels now shown.
    QCOMPARE(editor.Storia().ListaUndo().last(), atteso);
    QVERIFY(editor.IconaModificata());
    QVERIFY(!editor.IconaVuota());
}

void TestRasterIcona::comandiRipetutiTornanoAlPunto_data()
{
    QTest::addColumn<QList<Comando>>("comandi");
    // Thirty-two one-cell shifts travel the whole width, so only the last one can bring the
    // pattern back.
    QTest::newRow("32 a sinistra") << QList<Comando>(32, Muovi(Direzione::Sinistra));
    QTest::newRow("32 in basso") << QList<Comando>(32, Muovi(Direzione::Basso));
    QTest::newRow("4 ruota destra") << QList<Comando>(4, Esegui(ComandoImmagine::RuotaDestra));
    QTest::newRow("destra e sinistra") << QList<Comando>{Esegui(ComandoImmagine::RuotaDestra), Esegui(ComandoImmagine::RuotaSinistra)};
    QTest::newRow("2 flip orizzontali") << QList<Comando>(2, Esegui(ComandoImmagine::FlipOrizzontale));
    QTest::newRow("2 flip verticali") << QList<Comando>(2, Esegui(ComandoImmagine::FlipVerticale));
}

void TestRasterIcona::comandiRipetutiTornanoAlPunto()
{
    QFETCH(QList<Comando>, comandi);
    StatoProgramma stato;
    EditorIcona editor(stato);
    Carica(editor, Icona(Motivo));
    // Runs the commands one by one and checks the raster after each.
    for (qsizetype i = 0; i < comandi.size(); ++i) {
        comandi[i](editor);
        // No pixel is lost on the way: the colours stay all different.
        PixelIcona ordinati = editor.Raster().Pixel();
        // Sorting and then looking for equal neighbours proves that every colour is still
        // distinct, which means the command only moved pixels around.
        std::sort(ordinati.begin(), ordinati.end());
        QVERIFY(std::adjacent_find(ordinati.begin(), ordinati.end()) == ordinati.end());
        // Every intermediate state must differ from the start, so only the full sequence returns
        // to it.
        if (i + 1 < comandi.size())
            QVERIFY(editor.Raster().Pixel() != Icona(Motivo));
    }
    QCOMPARE(editor.Raster().Pixel(), Icona(Motivo));
}

void TestRasterIcona::invertiLasciaIlTrasparente()
{
    StatoProgramma stato;
    const Colore trasparente = stato.ColoreTrasparente;
    // The complement can never equal the transparent colour itself, because 255 - c == c has no
    // integer solution.
    const Colore complemento = RGB(255 - Rosso(trasparente), 255 - Verde(trasparente), 255 - Blu(trasparente));
    PixelIcona pixel = Icona(Motivo);
    pixel[0] = trasparente;
    pixel[1] = complemento; // becomes transparent and so stays at the second inversion
    EditorIcona editor(stato);
    Carica(editor, pixel);
    // The first inversion leaves the transparent pixel alone, and turns pixel 1 into the
    // transparent colour.
    editor.EseguiComando(ComandoImmagine::Inverti);
    QCOMPARE(editor.Raster().Pixel()[0], trasparente);
    QCOMPARE(editor.Raster().Pixel()[1], trasparente);
    // The second inversion restores every other pixel. Pixel 1 is now transparent and stays so,
    // which means its original colour is lost.
    editor.EseguiComando(ComandoImmagine::Inverti);
    PixelIcona atteso = pixel;
    atteso[1] = trasparente;
    QCOMPARE(editor.Raster().Pixel(), atteso);
}

void TestRasterIcona::iconaVuotaIgnoraComandi()
{
    StatoProgramma stato;
    EditorIcona editor(stato);
    QVERIFY(editor.IconaVuota());
    // A new editor starts with just its initial history entry.
    QCOMPARE(editor.Storia().ListaUndo().size(), 1);
    for (const Direzione direzione : {Direzione::Sinistra, Direzione::Destra, Direzione::Alto, Direzione::Basso})
        editor.Sposta(direzione);
    // Whatever these codes select, none of them may add a step or mark the icon while it is empty.
    for (const int comando : {0, 1, 2, 3, 5, 7})
        editor.EseguiComando(comando);
    QCOMPARE(editor.Storia().ListaUndo().size(), 1);
    QVERIFY(!editor.IconaModificata());
    QVERIFY(editor.IconaVuota());
}

void TestRasterIcona::cancella()
{
    StatoProgramma stato;
    EditorIcona editor(stato);
    Carica(editor, Icona(Motivo));
    // Clearing fills every cell with the current transparent colour and counts as a step like any
    // other command.
    editor.EseguiComando(ComandoImmagine::Cancella);
    PixelIcona vuota;
    vuota.fill(stato.ColoreTrasparente);
    QCOMPARE(editor.Raster().Pixel(), vuota);
    QCOMPARE(editor.Storia().ListaUndo().size(), 3);
    QCOMPARE(editor.Storia().ListaUndo().last(), vuota);
    // Emptiness depends on the pixels being all transparent, not on whether anything was ever
    // loaded.
    QVERIFY(editor.IconaVuota());
    QVERIFY(editor.IconaModificata());
    editor.Sposta(Direzione::Destra);
    editor.EseguiComando(ComandoImmagine::RuotaDestra);
    // Once cleared, moves and rotations are ignored as on a new icon, so no step is added.
    QCOMPARE(editor.Storia().ListaUndo().size(), 3);
}

void TestRasterIcona::immagineAndataERitorno()
{
    // The raster's own transparent colour plays no part in the conversion. The copy below uses 0
    // and still matches.
    RasterIcona raster(RGB(1, 2, 3));
    raster.ImpostaPixel(Icona(Motivo));
    const QImage immagine = raster.Immagine();
    QCOMPARE(immagine.size(), QSize(32, 32));
    QCOMPARE(immagine.format(), QImage::Format_RGB32);
    // Cell (5, 12) of the pattern is RGB(5 * 8, 12 * 8, 7), that is (40, 96, 7).
    QCOMPARE(immagine.pixel(5, 12), qRgb(40, 96, 7));
    RasterIcona copia(0);
    copia.DisegnaImmagine(immagine);
    QCOMPARE(copia.Pixel(), raster.Pixel());

    // A smaller picture with a see-through part lands at the top-left corner over the pixels.
    QImage piccola(4, 2, QImage::Format_ARGB32);
    // Only the one opaque pixel should land. The transparent fill must leave the pixels underneath
    // as they were.
    piccola.fill(Qt::transparent);
    piccola.setPixel(3, 1, qRgb(255, 0, 0));
    copia.DisegnaImmagine(piccola);
    PixelIcona atteso = raster.Pixel();
    // (3, 1) in the small picture maps to index 1 * 32 + 3 = 35 of the icon.
    atteso[1 * LatoIcona + 3] = RGB(255, 0, 0);
    QCOMPARE(copia.Pixel(), atteso);
}

void TestRasterIcona::cella_data()
{
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<QPoint>("cella");
    QTest::newRow("origine") << QPointF(0, 0) << QPoint(0, 0);
    QTest::newRow("fine della prima") << QPointF(14.4, 14.49) << QPoint(0, 0);
    // The rows expect the point to be rounded to a whole pixel with halves going to the even
    // neighbour, then divided by the cell size. Here 14.5 becomes 14, which gives cell 0, and 44.5
    // becomes 44, which gives cell 2.
    QTest::newRow("mezzo pari in giu") << QPointF(14.5, 44.5) << QPoint(0, 2);
    // 15.5 rounds up to 16, giving cell 1. 29.5 rounds up to 30, giving cell 2.
    QTest::newRow("mezzo dispari in su") << QPointF(15.5, 29.5) << QPoint(1, 2);
    QTest::newRow("ultima") << QPointF(479.4, 479) << QPoint(31, 31);
    // -14 and -8 (from -7.5) divided by 15 truncate toward zero, giving cell 0 rather than -1.
    QTest::newRow("fuori a sinistra tronca a zero") << QPointF(-14, -7.5) << QPoint(0, 0);
    // Points past the right or bottom edge are not clamped: 480 gives cell 32 and 500 gives cell
    // 33.
    QTest::newRow("fuori a destra") << QPointF(480, 500) << QPoint(32, 33);
}

void TestRasterIcona::cella()
{
    QFETCH(QPointF, punto);
    QFETCH(QPoint, cella);
    QCOMPARE(CellaDi(punto, 15, 15), cella);
}

// Recolouring after a settings change is neither a history step nor a change of the user's.
void TestRasterIcona::cambiaTrasparente()
{
    StatoProgramma stato;
    const Colore vecchio = stato.ColoreTrasparente;
    PixelIcona pixel = Icona(Motivo);
    pixel[7] = vecchio;
    EditorIcona editor(stato);
    Carica(editor, pixel);
    // The setting must already hold the new colour when the editor is told the old one. The editor
    // replaces the old colour in the pixels.
    stato.ColoreTrasparente = RGB(0, 255, 0);
    editor.CambiaTrasparente(vecchio);
    pixel[7] = RGB(0, 255, 0);
    QCOMPARE(editor.Raster().Pixel(), pixel);
    // Still two entries, the start and the load, because the recolouring adds none.
    QCOMPARE(editor.Storia().ListaUndo().size(), 2);
    QVERIFY(!editor.IconaModificata());
}

QTEST_GUILESS_MAIN(TestRasterIcona)
#include "test_rastericona.moc"
