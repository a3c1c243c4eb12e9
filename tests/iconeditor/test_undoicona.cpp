/*
 * Checks the icon editor's undo history through its public calls. Each pen gesture made by Disegna
 * adds one step, and the number of undo steps kept follows StatoProgramma::LivelliUndo, with
 * negative values counted as zero. A new gesture empties redo, a load or a new icon restarts the
 * history, and undo or redo leave the modified flag as it was set. Pixel snapshots taken after
 * each gesture serve as the expected states.
 */
#include <QTest>

#include "model/statodisegno.h"
#include "iconeditor/editoricona.h"
#include "model/statoprogramma.h"

namespace {
// Gesture n paints pixel n with the pen, so every state of the icon is different.
void Disegna(EditorIcona &editor, int n)
{
    // Points are 15 apart and offset by 7, with 32 to a row, so n = 33 gives (22, 22). The red
    // channel n keeps the states apart, since the rows here reach at most 60 gestures.
    const QPointF punto((n % 32) * 15 + 7, (n / 32) * 15 + 7);
    editor.Premi(Strumento::Matita, punto, RGB(n, 0, 0));
    editor.Rilascia(punto, RGB(n, 0, 0), false);
}
} // namespace

class TestUndoIcona : public QObject {
    Q_OBJECT
private slots:
    void livelli_data();
    void livelli();
    void redoSvuotatoDaUnNuovoPasso();
    void caricamento();
    void nuovaIcona();
    void undoNonCambiaLaModifica();
};

void TestUndoIcona::livelli_data()
{
    QTest::addColumn<int>("livelli");
    QTest::addColumn<int>("gesti");
    QTest::addColumn<int>("undoPossibili");
    QTest::newRow("50 dopo 60 gesti") << 50 << 60 << 50;
    QTest::newRow("50 dopo 3 gesti") << 50 << 3 << 3;
    QTest::newRow("zero") << 0 << 5 << 0;
    QTest::newRow("negativo come zero") << -4 << 5 << 0;
    QTest::newRow("uno") << 1 << 5 << 1;
}

// Undo goes back exactly `undoPossibili` steps, each to the icon as it was, and redo forward again.
void TestUndoIcona::livelli()
{
    QFETCH(int, livelli);
    QFETCH(int, gesti);
    QFETCH(int, undoPossibili);
    StatoProgramma stato;
    stato.LivelliUndo = livelli;
    EditorIcona editor(stato);
    // stati[0] is the blank icon and stati[n] is the icon after gesture n.
    QList<PixelIcona> stati{editor.Raster().Pixel()};
    for (int n = 1; n <= gesti; ++n) {
        Disegna(editor, n);
        stati.append(editor.Raster().Pixel());
    }
    // The list holds the current state plus the kept steps: 60 gestures at 50 levels give 51
    // entries, 3 at 50 give 4, and 5 at -4 give 1.
    QCOMPARE(editor.Storia().ListaUndo().size(), std::min(gesti + 1, std::max(livelli, 0) + 1));
    QVERIFY(!editor.Storia().RedoPossibile());
    for (int i = 1; i <= undoPossibili; ++i) {
        QVERIFY(editor.Storia().UndoPossibile());
        editor.Undo();
        QCOMPARE(editor.Raster().Pixel(), stati.at(gesti - i));
        QVERIFY(editor.Storia().RedoPossibile());
    }
    QVERIFY(!editor.Storia().UndoPossibile());
    // Undo with nothing left does nothing, so the icon stays at the oldest reachable state.
    editor.Undo();
    QCOMPARE(editor.Raster().Pixel(), stati.at(gesti - undoPossibili));
    for (int i = undoPossibili - 1; i >= 0; --i) {
        editor.Redo();
        QCOMPARE(editor.Raster().Pixel(), stati.at(gesti - i));
    }
    QVERIFY(!editor.Storia().RedoPossibile());
}

void TestUndoIcona::redoSvuotatoDaUnNuovoPasso()
{
    StatoProgramma stato;
    EditorIcona editor(stato);
    for (int n = 1; n <= 3; ++n)
        Disegna(editor, n);
    editor.Undo();
    editor.Undo();
    editor.Redo();
    // Three gestures, two undos and one redo leave exactly one step to redo.
    QCOMPARE(editor.Storia().ListaRedo().size(), 1);
    QVERIFY(editor.Storia().RedoPossibile());
    Disegna(editor, 9);
    QVERIFY(editor.Storia().ListaRedo().isEmpty());
    QVERIFY(!editor.Storia().RedoPossibile());
    const PixelIcona prima = editor.Raster().Pixel();
    // With redo emptied, Redo leaves the pixels untouched.
    editor.Redo();
    QCOMPARE(editor.Raster().Pixel(), prima);
}

// After a load one undo leads to a blank icon and redo brings the loaded one back.
void TestUndoIcona::caricamento()
{
    StatoProgramma stato;
    EditorIcona editor(stato);
    Disegna(editor, 1);
    QImage immagine(32, 32, QImage::Format_RGB32);
    immagine.fill(qRgb(10, 20, 30));
    editor.IniziaCaricamento();
    editor.ConcludiCaricamento(immagine);
    // The load restarts the history: only the blank icon and the loaded one remain, so the gesture
    // made before it can no longer be reached.
    QCOMPARE(editor.Storia().ListaUndo().size(), 2);
    QVERIFY(!editor.IconaModificata());
    QCOMPARE(editor.Raster().Immagine(), immagine);
    editor.Undo();
    PixelIcona vuota;
    vuota.fill(stato.ColoreTrasparente);
    QCOMPARE(editor.Raster().Pixel(), vuota);
    QVERIFY(!editor.Storia().UndoPossibile());
    editor.Redo();
    QCOMPARE(editor.Raster().Immagine(), immagine);
}

void TestUndoIcona::nuovaIcona()
{
    StatoProgramma stato;
    EditorIcona editor(stato);
    Disegna(editor, 1);
    Disegna(editor, 2);
    editor.Undo();
    // The undone gesture sits in redo here, and NuovaIcona clears it along with undo, leaving a
    // single blank state.
    editor.NuovaIcona();
    QVERIFY(editor.IconaVuota());
    QVERIFY(!editor.IconaModificata());
    QCOMPARE(editor.Storia().ListaUndo().size(), 1);
    QVERIFY(!editor.Storia().UndoPossibile());
    QVERIFY(!editor.Storia().RedoPossibile());
    PixelIcona vuota;
    vuota.fill(stato.ColoreTrasparente);
    QCOMPARE(editor.Raster().Pixel(), vuota);
}

void TestUndoIcona::undoNonCambiaLaModifica()
{
    StatoProgramma stato;
    EditorIcona editor(stato);
    Disegna(editor, 1);
    // The icon is marked as saved after a change, and moving through the history must keep that
    // mark.
    editor.ImpostaModificata(false); // saved
    editor.Undo();
    QVERIFY(!editor.IconaModificata());
    editor.Redo();
    QVERIFY(!editor.IconaModificata());
}

QTEST_GUILESS_MAIN(TestUndoIcona)
#include "test_undoicona.moc"
