/*
 * Drives the icon editor window through simulated mouse, keyboard, drop and menu input, and checks
 * the outcome in the editor's raster, its undo history, its status-bar labels and the calls
 * recorded by a fake platform. Each test builds its own Banco fixture. The fixture points HOME and
 * the icons folder at a temporary directory, gives the editor fake services and an ini stored in
 * that directory, and opens the editor as a child of a shown owner widget. The fake answers
 * dialogs from queues (risposte, file, esitiIndirizzi), so every answer must be queued before the
 * action that will ask for it. Data-driven tests pair a `_data` slot that fills rows with the slot
 * of the same name that fetches them.
 */
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QMimeData>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "model/statodisegno.h"
#include "formati/wrini.h"
#include "iconeditor/fileicona.h"
#include "iconeditor/frmedit.h"
#include "iconeditor/testiicona.h"
#include "iconeditor/vistaicona.h"
#include "model/statoprogramma.h"
#include "iconeditor/frmgriglia.h"
#include "support/codapdf.h"
#include "support/contenutofile.h"
#include "support/fakepiattaforma.h"

namespace {
// Expected colours: the rows below expect a fresh editor to paint Nero with the left button and
// Bianco with the right.
constexpr Colore Nero = RGB(0, 0, 0), Bianco = RGB(255, 255, 255);
using Celle = QList<QPoint>;

// The fake services, told which window the dialogs belong to as the real ones are: each dialog
// records that window, or the active one when none was given.
class PiattaformaConFinestre : public FakePiattaforma {
public:
    // The hook set here is the fake's per-call callback, so each recorded call passes through it.
    PiattaformaConFinestre()
    {
        // Only the three dialog kinds add an entry, so `proprietari` ends up with one owner per
        // dialog, in the order they were shown.
        allaChiamata = [this](const Chiamata &chiamata) {
            // Built once, on the first call, and shared by every instance.
            static const QStringList dialoghi{QStringLiteral("Messaggio"), QStringLiteral("ScegliFile"), QStringLiteral("Dialogo")};
            if (dialoghi.contains(chiamata.tipo))
                proprietari.append(finestraDialoghi ? finestraDialoghi.data() : QApplication::activeWindow());
        };
    }
    // Returns the window set before, or null if none was set or it has since been destroyed;
    // std::exchange stores the new one in the same step.
    QWidget *ImpostaFinestraDialoghi(QWidget *finestra) override { return std::exchange(finestraDialoghi, finestra).data(); }

    // Held as QPointer, so an owner that is later destroyed leaves a null entry rather than a
    // dangling pointer.
    QList<QPointer<QWidget>> proprietari;

private:
    // Null until ImpostaFinestraDialoghi is called; while it is null, dialogs are credited to the
    // active window.
    QPointer<QWidget> finestraDialoghi;
};

// The height of the ink in the blank grid's "Titolo" box, on the first page of the PDF whose
// printable area starts at `margine` millimetres from the sheet's corner; -1 when it cannot be read.
double AltezzaTitoloMm(const QString &pdf, QPointF margine, const QString &cartella)
{
    // Rendering at 100 dpi gives PixelPerMm = 100 / 25.4, about 3.94 image pixels per millimetre.
    constexpr int Dpi = 100;
    constexpr double PixelPerMm = Dpi / 25.4;
    // A null image means the PDF could not be rendered; -1 then fails every caller's range check.
    const QImage pagina = RendiPdf(pdf, Dpi, cartella);
    if (pagina.isNull())
        return -1;
    // The box's inside, in millimetres from the page's corner: the margin, then 96-dpi pixels.
    const auto mm = [](double margine, double pixel) { return (margine + pixel * 25.4 / 96) * PixelPerMm; };
    // With a 5 mm margin the left edge is (5 + 557 × 25.4 / 96) × 3.94 ≈ 599 and the right is ≈
    // 783. The top is ≈ 63 and the bottom ≈ 121, both included by this QRect constructor.
    const QRect casella(QPoint(int(mm(margine.x(), 557)), int(mm(margine.y(), 42))),
                        QPoint(int(mm(margine.x(), 733)), int(mm(margine.y(), 98))));
    // Starting alto at the page height and basso at -1 means a box with no ink gives basso - alto
    // + 1 = -height, a negative result.
    int alto = pagina.height(), basso = -1;
    for (int y = casella.top(); y <= casella.bottom(); ++y)
        for (int x = casella.left(); x <= casella.right(); ++x)
            if (qGray(pagina.pixel(x, y)) < 128) {
                alto = std::min(alto, y);
                basso = std::max(basso, y);
            }
    // Rows are counted inclusively. For example, ink on rows 70 to 81 gives 12 rows, and 12 / 3.94
    // ≈ 3.05 mm.
    return (basso - alto + 1) / PixelPerMm;
}
} // namespace

// Each private slot is a test case run by QTest; data slots feed their rows to the slot without
// the `_data` suffix.
class TestFrmEdit : public QObject {
    Q_OBJECT

    struct Banco {
        // Members are initialised before this body runs, so `casa` already holds the caller's HOME
        // when it is overwritten here.
        Banco()
        {
            // The documents folder, where the blank grid goes, lies in the test's own folder.
            qputenv("HOME", cartella.path().toLocal8Bit());
            // The trailing slash matters: apreOgniImmagine compares the dialog's folder with this
            // exact string.
            stato.CartellaIcone = cartella.path() + QLatin1Char('/');
            // The ini lives in the temporary folder, so settings written when one editor closes
            // are read by the next Apri within the same Banco.
            ini = std::make_unique<WRini>(cartella.path());
            // The owner must be shown so that dialoghiDellEditor can make it the active window.
            proprietario.show();
            Apri();
        }
        // Can be called again once the previous editor has closed and been deleted; each call
        // builds a new FrmEdit parented to `proprietario`.
        void Apri()
        {
            finestra = new FrmEdit(&proprietario, stato, piattaforma, *ini);
            finestra->show();
            // On failure QVERIFY records it and returns from Apri only, leaving `finestra` set but
            // possibly not exposed.
            QVERIFY(QTest::qWaitForWindowExposed(finestra));
        }
        // Looks the view up by object name; the result is null if no child has that name.
        VistaIcona *Vista() const { return finestra->findChild<VistaIcona *>(QStringLiteral("picContainer")); }
        template <typename T> T *Controllo(const QString &nome) const { return finestra->findChild<T *>(nome); }
        // Assumes the view is 32 cells across its width, each `lato / 32` wide, and uses the width
        // for both axes because the view is square (see vistaQuadrataSulPosto).
        QPoint InFinestra(QPoint cella) const
        {
            const int lato = Vista()->width();
            // Centre of a cell is (2c + 1) × lato / 64. With lato = 320, cell (2, 3) maps to (25,
            // 35).
            const QPoint centro((2 * cella.x() + 1) * lato / 64, (2 * cella.y() + 1) * lato / 64);
            return Vista()->mapTo(finestra, centro);
        }
        // A press on one cell, moves over the others, the release on the last.
        void Gesto(const Celle &celle, Qt::MouseButton pulsante = Qt::LeftButton, Qt::KeyboardModifiers modificatori = {})
        {
            // Events go to the QWindow, so Qt delivers them to whatever widget lies under the
            // point, as with real input.
            QWindow *w = finestra->windowHandle();
            QTest::mousePress(w, pulsante, modificatori, InFinestra(celle.first()));
            // `mid(1)` includes the last cell, so the pointer moves onto it before the release. A
            // single cell gives a press and a release with no moves.
            for (const QPoint &cella : celle.mid(1))
                QTest::mouseMove(w, InFinestra(cella));
            QTest::mouseRelease(w, pulsante, modificatori, InFinestra(celle.last()));
        }
        // The button's object name carries the tool's number, so callers may pass a Strumento
        // value directly.
        void Strumento(int indice) { Controllo<QToolButton>(QStringLiteral("OptTool%1").arg(indice))->click(); }
        // Pressed and let go: keys act on their release.
        void TastoRilasciato(Qt::Key tasto, Qt::KeyboardModifiers modificatori = {})
        {
            // Both events go to the view, the widget that handles the editor's keys in these
            // tests.
            QTest::keyPress(Vista(), tasto, modificatori);
            QTest::keyRelease(Vista(), tasto, modificatori);
        }
        // Matches the whole text, mnemonic ampersands included, and returns the first action
        // found, or nullptr when none has that text.
        QAction *Voce(const QString &testo) const
        {
            for (QAction *voce : finestra->findChildren<QAction *>())
                if (voce->text() == testo)
                    return voce;
            return nullptr;
        }
        // Reads the editor's raster, not the view's rendering; strumenti checks the view
        // separately.
        Colore Pixel(QPoint cella) const { return finestra->Editor().Raster().Punto(cella); }
        int Quanti(Colore colore) const
        {
            // Counts over the whole raster, so a full icon totals 32 × 32 = 1024.
            const PixelIcona &pixel = finestra->Editor().Raster().Pixel();
            return int(std::count(pixel.begin(), pixel.end(), colore));
        }

        // Restores the HOME read into `casa` when the fixture was built.
        ~Banco() { qputenv("HOME", casa); }

        // Destroyed in reverse order: `proprietario`, and with it the editor, goes before `ini`,
        // `piattaforma` and `stato`, which the editor was built with, and before `cartella`
        // removes the folder.
        const QByteArray casa = qgetenv("HOME");
        QTemporaryDir cartella;
        StatoProgramma stato;
        PiattaformaConFinestre piattaforma;
        std::unique_ptr<WRini> ini;
        QWidget proprietario;
        // Becomes null once the editor is deleted, which the closing tests wait for.
        QPointer<FrmEdit> finestra;
    };

private slots:
    // Test mode keeps QStandardPaths away from the user's real data and settings for the whole
    // run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each row gives a tool, a gesture, its button and Ctrl, the colour expected, cells that must
    // have it, cells that must stay transparent, and the total count of that colour (-1 to skip).
    void strumenti_data()
    {
        QTest::addColumn<int>("strumento");
        QTest::addColumn<Celle>("gesto");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<Colore>("colore");
        QTest::addColumn<Celle>("dipinte");
        QTest::addColumn<Celle>("intatte");
        QTest::addColumn<int>("quante");
        // A drag with the pen colours exactly the three cells crossed; (5, 3), just past the end,
        // stays blank.
        QTest::newRow("penna") << int(Strumento::Matita) << Celle{{2, 3}, {3, 3}, {4, 3}} << int(Qt::LeftButton) << false << Nero
                               << Celle{{2, 3}, {3, 3}, {4, 3}} << Celle{{5, 3}} << 3;
        // The right button paints a single cell in Bianco.
        QTest::newRow("penna destra") << int(Strumento::Matita) << Celle{{7, 7}} << int(Qt::RightButton) << false << Bianco
                                      << Celle{{7, 7}} << Celle{{8, 7}} << 1;
        // The middle point (10, 10) only moves the pointer; the line runs from press to release,
        // so its diagonal covers all 32 cells.
        QTest::newRow("linea") << int(Strumento::Linea) << Celle{{0, 0}, {10, 10}, {31, 31}} << int(Qt::LeftButton) << false
                               << Nero << Celle{{0, 0}, {15, 15}, {31, 31}} << Celle{{1, 0}} << 32;
        // Outline of the box from (2, 2) to (5, 4), 4 wide and 3 high: 4 + 4 + 1 + 1 = 10 cells.
        // Inside, (3, 3) stays blank.
        QTest::newRow("quadrato") << int(Strumento::Rettangolo) << Celle{{2, 2}, {5, 4}} << int(Qt::LeftButton) << false << Nero
                                  << Celle{{2, 2}, {5, 2}, {2, 4}, {5, 4}} << Celle{{3, 3}, {6, 4}} << 10;
        // With Ctrl the same box is filled: 4 × 3 = 12 cells, including (3, 3).
        QTest::newRow("quadrato pieno") << int(Strumento::Rettangolo) << Celle{{2, 2}, {5, 4}} << int(Qt::LeftButton) << true
                                        << Nero << Celle{{2, 2}, {3, 3}, {5, 4}} << Celle{{6, 4}} << 12;
        // The ellipse inside (2, 2)-(12, 12) touches the middle of each side but not the corners
        // or the centre; its exact count is not checked.
        QTest::newRow("cerchio") << int(Strumento::Ellisse) << Celle{{2, 2}, {12, 12}} << int(Qt::LeftButton) << false << Nero
                                 << Celle{{7, 2}, {2, 7}, {12, 7}, {7, 12}} << Celle{{2, 2}, {7, 7}, {12, 12}} << -1;
        // A fill from any cell of the blank icon reaches all 1024 cells.
        QTest::newRow("secchio") << int(Strumento::Secchiello) << Celle{{9, 9}} << int(Qt::LeftButton) << false << Nero
                                 << Celle{{0, 0}, {31, 31}} << Celle{} << 1024;
    }
    void strumenti()
    {
        QFETCH(int, strumento);
        QFETCH(Celle, gesto);
        QFETCH(int, pulsante);
        QFETCH(bool, ctrl);
        QFETCH(Colore, colore);
        QFETCH(Celle, dipinte);
        QFETCH(Celle, intatte);
        QFETCH(int, quante);
        Banco banco;
        banco.Strumento(strumento);
        // The button was stored as int, because the data column is declared as int.
        banco.Gesto(gesto, Qt::MouseButton(pulsante), ctrl ? Qt::ControlModifier : Qt::NoModifier);
        for (const QPoint &cella : dipinte)
            QCOMPARE(banco.Pixel(cella), colore);
        for (const QPoint &cella : intatte)
            QCOMPARE(banco.Pixel(cella), banco.stato.ColoreTrasparente);
        // A negative count skips the check, as in the ellipse row.
        if (quante >= 0)
            QCOMPARE(banco.Quanti(colore), quante);
        // The view shows the new pixels as blocks of their colour.
        const QImage vista = banco.Vista()->Immagine();
        // Round-trips from cell to window to view coordinates, so the view's image is sampled at
        // the centre of the first painted cell.
        const QPoint centro = banco.Vista()->mapFrom(banco.finestra, banco.InFinestra(dipinte.first()));
        QCOMPARE(DaQColor(vista.pixelColor(centro)), colore);
        // Every row changes pixels, so each must leave an undo step.
        QVERIFY(banco.finestra->Editor().Storia().UndoPossibile());
    }

    void gommaETavolozza()
    {
        Banco banco;
        banco.Strumento(Strumento::Secchiello);
        auto *tavolozza = banco.Controllo<QWidget>(QStringLiteral("pic16Color"));
        // Bottom row, fifth cell: pure red, for the right button.
        QTest::mouseClick(tavolozza, Qt::RightButton, {}, QPoint(162 * 9 / 16, 43 * 3 / 4));
        // The bucket with the right button fills the whole blank icon with the red just chosen.
        banco.Gesto({{0, 0}}, Qt::RightButton);
        QCOMPARE(banco.Quanti(RGB(255, 0, 0)), 1024);
        banco.Strumento(Strumento::Gomma);
        banco.Gesto({{10, 10}});
        banco.Gesto({{31, 31}}, Qt::RightButton);
        // The counts match a 2 × 2 eraser anchored at the cell: four cells at (10, 10), including
        // (11, 11), and one at the corner (31, 31), where the rest falls outside the grid.
        QCOMPARE(banco.Quanti(banco.stato.ColoreTrasparente), 5);
        QCOMPARE(banco.Pixel({11, 11}), banco.stato.ColoreTrasparente);
        // The pen takes back the swatches' colours.
        banco.Strumento(Strumento::Matita);
        banco.Gesto({{20, 20}}, Qt::RightButton);
        // The expected value covers the case where the transparent colour is itself red.
        QCOMPARE(banco.Pixel({20, 20}), banco.stato.ColoreTrasparente == RGB(255, 0, 0) ? Nero : RGB(255, 0, 0));
        banco.Gesto({{10, 10}});
        // The left button still paints Nero; choosing the right swatch left it alone.
        QCOMPARE(banco.Pixel({10, 10}), Nero);
    }

    void undoRedoDaTastiera()
    {
        Banco banco;
        banco.Gesto({{1, 1}});
        banco.Gesto({{2, 2}});
        auto *undo = banco.Controllo<QToolButton>(QStringLiteral("cmdUndo"));
        auto *redo = banco.Controllo<QToolButton>(QStringLiteral("CmdRedo"));
        // After two drawings undo is enabled and redo is not. The two buttons' names differ in
        // case and must be used as they stand.
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        // Ctrl+Shift+Z is not undo: the last pixel is still there.
        banco.TastoRilasciato(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(banco.Pixel({2, 2}), Nero);
        banco.TastoRilasciato(Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z removes only the last drawing; (1, 1) from the first stays.
        QCOMPARE(banco.Pixel({2, 2}), banco.stato.ColoreTrasparente);
        QCOMPARE(banco.Pixel({1, 1}), Nero);
        QVERIFY(redo->isEnabled());
        // Ctrl+Shift+Y is not redo either.
        banco.TastoRilasciato(Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(banco.Pixel({2, 2}), banco.stato.ColoreTrasparente);
        // Ctrl+Y reapplies the undone drawing and empties the redo list.
        banco.TastoRilasciato(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(banco.Pixel({2, 2}), Nero);
        QVERIFY(!redo->isEnabled());
        // Arrow keys move the whole icon, wrapping round.
        banco.TastoRilasciato(Qt::Key_Left);
        // Left shifts every pixel one column: (1, 1) goes to (0, 1) and (2, 2) to (1, 2).
        QCOMPARE(banco.Pixel({0, 1}), Nero);
        QCOMPARE(banco.Pixel({1, 2}), Nero);
        banco.TastoRilasciato(Qt::Key_Up);
        // Up then shifts one row: (0, 1) goes to (0, 0) and leaves its old cell blank.
        QCOMPARE(banco.Pixel({0, 0}), Nero);
        QCOMPARE(banco.Pixel({0, 1}), banco.stato.ColoreTrasparente);
    }

    // The file written holds what its extension says, whatever filter was left selected.
    void salvaERiapri_data()
    {
        // `filtro` is the filter index the save dialog reports, 0 for icons and 1 for bitmaps;
        // `bitmap` says which format the extension names.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("filtro");
        QTest::addColumn<bool>("bitmap");
        QTest::newRow("ico") << QStringLiteral("prova.ico") << 0 << false;
        QTest::newRow("bmp") << QStringLiteral("prova.bmp") << 1 << true;
        // Filter and extension disagree here; the extension must decide the format.
        QTest::newRow("ico col filtro bitmap") << QStringLiteral("prova.ico") << 1 << false;
        // An upper-case extension is still recognised as a bitmap.
        QTest::newRow("bmp col filtro icone") << QStringLiteral("prova.BMP") << 0 << true;
    }
    void salvaERiapri()
    {
        QFETCH(QString, nome);
        QFETCH(int, filtro);
        QFETCH(bool, bitmap);
        Banco banco;
        banco.Strumento(Strumento::Rettangolo);
        // A filled rectangle in Nero, then a diagonal in Bianco with the right button, so the
        // saved picture mixes colours with blank cells.
        banco.Gesto({{1, 1}, {20, 10}}, Qt::LeftButton, Qt::ControlModifier);
        banco.Strumento(Strumento::Linea);
        banco.Gesto({{0, 31}, {31, 0}}, Qt::RightButton);
        // Snapshot taken before saving, for comparison after the file is read back.
        const PixelIcona disegno = banco.finestra->Editor().Raster().Pixel();
        const QString percorso = banco.cartella.filePath(nome);
        // The file choice is queued before the menu command opens the dialog that takes it.
        banco.piattaforma.file.enqueue(SceltaFile{percorso, filtro});
        banco.Voce(QStringLiteral("Salva con &nome..."))->trigger();
        QFile scritto(percorso);
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        const QByteArray testa = scritto.read(4);
        // A bitmap starts with "BM"; an icon starts with a zero reserved word followed by type 1
        // in little-endian order.
        QVERIFY(bitmap ? testa.startsWith("BM") : testa == QByteArray::fromHex("00000100"));
        // A successful save clears the changed mark, and the name panel shows the bare file name.
        QVERIFY(!banco.finestra->Editor().IconaModificata());
        QCOMPARE(banco.Controllo<QLabel>(QStringLiteral("pannello4"))->text(), nome);

        banco.Voce(QStringLiteral("&Crea una nuova icona"))->trigger();
        // The icon was just saved, so starting a new one asks nothing.
        QVERIFY(banco.piattaforma.Messaggi().isEmpty());
        QVERIFY(banco.finestra->Editor().IconaVuota());
        if (!bitmap)
            banco.finestra->CaricaIcona(QLatin1Char('"') + percorso + QLatin1Char('"'));
        else
            banco.finestra->CaricaImmagine(percorso);
        QVERIFY2(banco.piattaforma.Messaggi().isEmpty(), qPrintable(banco.piattaforma.Messaggi().join(u'\n')));
        PixelIcona atteso = disegno;
        // A bitmap keeps no transparency: blank cells come back in SfondoBmp.
        if (bitmap)
            std::replace(atteso.begin(), atteso.end(), banco.stato.ColoreTrasparente, banco.stato.SfondoBmp);
        QVERIFY(banco.finestra->Editor().Raster().Pixel() == atteso);
        // Loading records the path the file was read from.
        QCOMPARE(banco.finestra->NomeFile(), percorso);
    }

    // "Sì" and then a save cancelled or failed keeps the icon: the new icon, the opening or the
    // close that asked does not happen.
    void siSenzaSalvataggio_data()
    {
        QTest::addColumn<bool>("fallito");
        // Two rows per action, one with the save dialog cancelled and one with it failing.
        QTest::addColumn<int>("azione"); // 0 new icon, 1 open, 2 close
        for (int azione : {0, 1, 2}) {
            QTest::addRow("annullato %d", azione) << false << azione;
            QTest::addRow("fallito %d", azione) << true << azione;
        }
    }
    void siSenzaSalvataggio()
    {
        QFETCH(bool, fallito);
        QFETCH(int, azione);
        Banco banco;
        const QString altra = banco.cartella.filePath(QStringLiteral("altra.ico"));
        // SalvaIcona returns std::nullopt when it succeeds; this gives the open action a real file
        // to switch to.
        QVERIFY(SalvaIcona(altra, QImage(32, 32, QImage::Format_RGB32), TipoSalvataggio::Icona, 0, 0) == std::nullopt);
        banco.Gesto({{4, 4}});
        // "Sì" to the save question leads to the save dialog, which gets either a path in a folder
        // that does not exist, so writing fails, or no choice at all.
        banco.piattaforma.risposte.enqueue(Risposta::Si);
        if (fallito)
            banco.piattaforma.file.enqueue(SceltaFile{banco.cartella.filePath(QStringLiteral("manca/prova.ico")), 0});
        else
            banco.piattaforma.file.enqueue(std::nullopt);
        if (azione == 0)
            banco.Voce(QStringLiteral("&Crea una nuova icona"))->trigger();
        else if (azione == 1)
            banco.finestra->CaricaIcona(altra);
        else
            QVERIFY(!banco.finestra->close());
        // The QPointer is checked first: a deleted editor would make it null.
        QVERIFY(banco.finestra && banco.finestra->isVisible());
        QCOMPARE(banco.Pixel({4, 4}), Nero);
        QVERIFY(banco.finestra->Editor().IconaModificata());
        // No save succeeded, so the icon still has no file name.
        QCOMPARE(banco.finestra->NomeFile(), QString());
        // The save question alone, plus an error message when the write failed.
        QCOMPARE(banco.piattaforma.Messaggi().size(), fallito ? 2 : 1);
    }

    // Ctrl+S writes the file opened only when it holds one 32 x 32 icon or bitmap; any other
    // picture, or a file holding more, is saved under a name the teacher gives, offered beside it.
    void salvataggioRapido_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<bool>("chiede");
        // Only these two rows are 32 × 32 files in a format the editor writes; every other row
        // must ask.
        QTest::newRow("icona") << QStringLiteral("sole.ico") << QSize(32, 32) << false;
        QTest::newRow("bitmap") << QStringLiteral("cavallo.bmp") << QSize(32, 32) << false;
        QTest::newRow("foto bitmap") << QStringLiteral("foto.bmp") << QSize(300, 200) << true;
        QTest::newRow("icona grande") << QStringLiteral("grande.ico") << QSize(48, 48) << true;
        QTest::newRow("png") << QStringLiteral("sole.png") << QSize(32, 32) << true;
        // Written in icon format under a cursor extension, so the content is readable but the
        // extension is not one the editor saves.
        QTest::newRow("cursore") << QStringLiteral("horse.cur") << QSize(32, 32) << true;
        // A name ending in a dot has no extension, so the format is given explicitly.
        QTest::newRow("punto finale") << QStringLiteral("prova.") << QSize(32, 32) << true;
    }
    void salvataggioRapido()
    {
        QFETCH(QString, nome);
        QFETCH(QSize, dimensione);
        QFETCH(bool, chiede);
        Banco banco;
        const QString percorso = banco.cartella.filePath(nome);
        QImage immagine(dimensione, QImage::Format_RGB32);
        immagine.fill(Qt::red);
        // A null format lets Qt choose it from the file's suffix.
        QVERIFY(immagine.save(percorso, nome.endsWith(u"cur") ? "ICO" : nome.endsWith(u'.') ? "PNG" : nullptr));
        // The file's bytes before the edit; they must be unchanged whenever the editor asks for a
        // name.
        const QByteArray prima = Contenuto(percorso);
        if (nome.endsWith(u".ico"))
            banco.finestra->CaricaIcona(percorso);
        else
            banco.finestra->CaricaImmagine(percorso);
        QVERIFY2(banco.piattaforma.Messaggi().isEmpty(), qPrintable(banco.piattaforma.Messaggi().join(u'\n')));
        // Taken after loading, so any file created by the cancelled save would show up in the
        // comparison.
        const QStringList prima1 = QDir(banco.cartella.path()).entryList(QDir::Files);
        banco.Gesto({{1, 1}});
        // Answers the save dialog, if one opens, with a cancel.
        banco.piattaforma.file.enqueue(std::nullopt);
        QTest::keyClick(banco.finestra->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        // When the editor asks, the cancelled dialog leaves the folder and the file untouched and
        // the icon still marked changed. When it does not ask, the file is rewritten and the mark
        // cleared.
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), chiede ? 1 : 0);
        QCOMPARE(QDir(banco.cartella.path()).entryList(QDir::Files), prima1);
        QCOMPARE(Contenuto(percorso) == prima, chiede);
        QCOMPARE(banco.finestra->Editor().IconaModificata(), chiede);
        if (chiede) {
            const DialogoFile &dialogo = banco.piattaforma.dialoghiFile.first();
            // The dialog opens in the file's own folder, with NomeProposto's name for it and the
            // two formats the editor writes, icons first.
            QCOMPARE(QDir(dialogo.cartella), QDir(banco.cartella.path()));
            QCOMPARE(dialogo.nomeIniziale, NomeProposto(percorso));
            QCOMPARE(dialogo.filtri, (QList<FiltroFile>{{QStringLiteral("Icone (*.ico)"), {QStringLiteral("*.ico")}},
                                                        {QStringLiteral("Bitmap (*.bmp)"), {QStringLiteral("*.bmp")}}}));
        }
    }

    // A command given up (its file dialog cancelled, a file that cannot be read, a save
    // cancelled) keeps the icon as it was: its pixels, its history and its changed mark, so
    // the next command that would drop it still asks.
    void rinunciaTieneLIcona_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QList<Risposta>>("risposte");
        // "No" to the save question, then the open dialog gets no queued file choice.
        QTest::newRow("apri, no, annullato") << QStringLiteral("&Apri un'icona") << QList<Risposta>{Risposta::No};
        QTest::newRow("adatta, no, annullato") << QStringLiteral("Adatta &immagine") << QList<Risposta>{Risposta::No};
        // The file opens but cannot be read as an icon.
        QTest::newRow("apri, no, file illeggibile") << QStringLiteral("illeggibile") << QList<Risposta>{Risposta::No};
        // These two rows start from an unnamed icon, so no question comes first and no file choice
        // is queued.
        QTest::newRow("salva con nome annullato") << QStringLiteral("Salva con &nome...") << QList<Risposta>{};
        QTest::newRow("salva annullato") << QStringLiteral("&Salva") << QList<Risposta>{};
    }
    void rinunciaTieneLIcona()
    {
        QFETCH(QString, azione);
        QFETCH(QList<Risposta>, risposte);
        Banco banco;
        banco.Gesto({{4, 4}});
        banco.Gesto({{5, 5}});
        // The undo depth before the command, which giving up must leave unchanged.
        const auto storia = banco.finestra->Editor().Storia().ListaUndo().size();
        banco.piattaforma.risposte.append(risposte);
        if (azione == QLatin1String("illeggibile")) {
            const QString nonImmagine = banco.cartella.filePath(QStringLiteral("note.ico"));
            // Text under an icon extension, so only reading it fails.
            QVERIFY(ScriviContenuto(nonImmagine, "non sono un'icona"));
            banco.piattaforma.file.enqueue(SceltaFile{nonImmagine, 0});
            banco.Voce(QStringLiteral("&Apri un'icona"))->trigger();
        } else {
            banco.Voce(azione)->trigger();
        }
        QCOMPARE(banco.Pixel({4, 4}), Nero);
        QCOMPARE(banco.Pixel({5, 5}), Nero);
        QVERIFY(banco.finestra->Editor().IconaModificata());
        QCOMPARE(banco.finestra->Editor().Storia().ListaUndo().size(), storia);
        QCOMPARE(banco.finestra->NomeFile(), QString());
        // The name panel still shows the label of an unsaved new icon.
        QCOMPARE(banco.Controllo<QLabel>(QStringLiteral("pannello4"))->text(), QStringLiteral("Nuova icona"));

        // A new icon still asks, and "Annulla" keeps the drawing.
        banco.piattaforma.chiamate.clear();
        banco.piattaforma.risposte.clear();
        banco.piattaforma.risposte.enqueue(Risposta::Annulla);
        banco.Voce(QStringLiteral("&Crea una nuova icona"))->trigger();
        // Messages are recorded as text, title and kind joined by '|'.
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Vuoi salvare questa icona?|ATTENZIONE: NON HAI SALVATO IL TUO LAVORO|avviso")});
        QCOMPARE(banco.Pixel({4, 4}), Nero);
        // The history survived the earlier command, so undo is still possible.
        QVERIFY(banco.finestra->Editor().Storia().UndoPossibile());
    }

    // Whichever window is active when a command of the editor starts (here the card screen
    // behind it), the command's dialogs belong to the editor, and the editor is the active
    // window once they have closed: the card never takes the keys meant for the editor.
    void dialoghiDellEditor_data()
    {
        QTest::addColumn<QString>("azione");
        // How many dialogs the action shows, each of which must be owned by the editor.
        QTest::addColumn<int>("dialoghi");
        QTest::newRow("apri annullato") << QStringLiteral("&Apri un'icona") << 1;
        // The save question, answered No, then the open dialog: two dialogs.
        QTest::newRow("apri dopo il no") << QStringLiteral("apri modificata") << 2;
        QTest::newRow("adatta annullato") << QStringLiteral("Adatta &immagine") << 1;
        QTest::newRow("salva con nome annullato") << QStringLiteral("Salva con &nome...") << 1;
        // The save dialog, then the error message about the failed write.
        QTest::newRow("salvataggio fallito") << QStringLiteral("salva fallito") << 2;
        QTest::newRow("nuova icona, domanda") << QStringLiteral("nuova") << 1;
        // The no-printer question, then the message telling where the PDF went.
        QTest::newRow("griglia senza stampante") << QStringLiteral("&Stampa una griglia vuota di 32 x 32 quadretti") << 2;
        QTest::newRow("guida veloce") << QStringLiteral("&Guida veloce") << 1;
        QTest::newRow("sito non raggiunto") << QStringLiteral("&Drimosa in rete") << 1;
        QTest::newRow("impostazioni") << QStringLiteral("Setting...") << 1;
        // A text file dropped on the editor brings the unsupported-type message.
        QTest::newRow("rilascio non supportato") << QStringLiteral("rilascio") << 1;
        QTest::newRow("chiusura annullata") << QStringLiteral("chiudi") << 1;
    }
    void dialoghiDellEditor()
    {
        QFETCH(QString, azione);
        QFETCH(int, dialoghi);
        Banco banco;
        // These actions ask only when the icon has changes, so one cell is drawn first.
        if (azione == QLatin1String("apri modificata") || azione == QLatin1String("nuova") || azione == QLatin1String("chiudi")
            || azione == QLatin1String("salva fallito"))
            banco.Gesto({{4, 4}});
        // A single answer is queued: No for opening after changes, Sì for everything else that
        // asks.
        banco.piattaforma.risposte.enqueue(azione == QLatin1String("apri modificata") ? Risposta::No : Risposta::Si);
        // Any attempt to open the website fails, giving one error message.
        banco.piattaforma.esitiIndirizzi.enqueue(false);
        // The settings dialog, shown through the fake, stands for the dialog the program's
        // settings command opens.
        connect(banco.finestra, &FrmEdit::ImpostazioniRichieste, this, [&banco] {
            QDialog impostazioni(banco.finestra);
            banco.piattaforma.EseguiDialogo(impostazioni);
        });
        // The owner is made active first, so dialogs that took the active window would be credited
        // to it.
        banco.proprietario.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &banco.proprietario);

        if (azione == QLatin1String("apri modificata")) {
            banco.Voce(QStringLiteral("&Apri un'icona"))->trigger();
        } else if (azione == QLatin1String("salva fallito")) {
            banco.piattaforma.file.enqueue(SceltaFile{banco.cartella.filePath(QStringLiteral("manca/prova.ico")), 0});
            banco.Voce(QStringLiteral("Salva con &nome..."))->trigger();
        } else if (azione == QLatin1String("nuova")) {
            // `head()` is a reference, so this replaces the queued Sì with Annulla.
            banco.piattaforma.risposte.head() = Risposta::Annulla;
            banco.Voce(QStringLiteral("&Crea una nuova icona"))->trigger();
        } else if (azione == QLatin1String("rilascio")) {
            QMimeData dati;
            // The file need not exist: only its extension decides that the drop is refused.
            dati.setUrls({QUrl::fromLocalFile(banco.cartella.filePath(QStringLiteral("note.txt")))});
            QDragEnterEvent entrata(QPoint(100, 100), Qt::CopyAction, &dati, Qt::LeftButton, {});
            QApplication::sendEvent(banco.finestra, &entrata);
            QDropEvent rilascio(QPointF(100, 100), Qt::CopyAction, &dati, Qt::LeftButton, {});
            QApplication::sendEvent(banco.finestra, &rilascio);
        } else if (azione == QLatin1String("chiudi")) {
            banco.piattaforma.risposte.head() = Risposta::Annulla;
            QVERIFY(!banco.finestra->close());
        } else {
            banco.Voce(azione)->trigger();
        }

        QCOMPARE(banco.piattaforma.proprietari.size(), dialoghi);
        for (const QPointer<QWidget> &proprietario : std::as_const(banco.piattaforma.proprietari))
            QCOMPARE(proprietario.data(), static_cast<QWidget *>(banco.finestra.data()));
        // Polled, because activation after the dialogs close may arrive through the event loop.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(banco.finestra.data()));
    }

    void chiusuraConModifiche()
    {
        Banco banco;
        banco.Gesto({{4, 4}});
        banco.piattaforma.risposte.enqueue(Risposta::Annulla);
        // "Annulla" refuses the close after the question is shown exactly once.
        QVERIFY(!banco.finestra->close());
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Vuoi salvare questa icona?|ATTENZIONE: NON HAI SALVATO IL TUO LAVORO|avviso")});
        QVERIFY(banco.finestra->isVisible());
        QCOMPARE(banco.Pixel({4, 4}), Nero);
        banco.piattaforma.risposte.enqueue(Risposta::No);
        // "No" lets the close go through without saving, and the editor is then deleted, which the
        // null QPointer shows.
        QVERIFY(banco.finestra->close());
        QTRY_VERIFY(banco.finestra.isNull());
    }

    void iconaVuotaSenzaDomanda()
    {
        Banco banco;
        // The drawing is erased again, so the icon is marked changed yet blank.
        banco.Gesto({{4, 4}});
        banco.Strumento(Strumento::Gomma);
        banco.Gesto({{4, 4}});
        QVERIFY(banco.finestra->Editor().IconaModificata());
        QVERIFY(banco.finestra->close());
        // A blank icon closes without a question, or any other call to the fake.
        QVERIFY(banco.piattaforma.chiamate.isEmpty());
        QTRY_VERIFY(banco.finestra.isNull());
    }

    void grigliaDopoRiavvio()
    {
        Banco banco;
        // The view's top-left pixel lies on the grid when the grid is shown, and on a blank cell
        // when it is hidden.
        const auto angolo = [&banco] { return DaQColor(banco.Vista()->Immagine().pixelColor(0, 0)); };
        auto *check1 = banco.Controllo<QToolButton>(QStringLiteral("Check1"));
        QAction *voce = banco.Voce(QStringLiteral("&Griglia"));
        QCOMPARE(angolo(), banco.stato.ColoreGriglia);
        QVERIFY(check1->isChecked() && voce->isChecked());
        // The menu item and the Check1 button stay in step whichever of them is used.
        voce->trigger();
        QCOMPARE(angolo(), banco.stato.ColoreTrasparente);
        QVERIFY(!check1->isChecked() && !voce->isChecked());
        check1->click();
        QVERIFY(check1->isChecked() && voce->isChecked());
        QCOMPARE(angolo(), banco.stato.ColoreGriglia);
        // The grid is left off, and the status bar hidden, when the editor closes, so both
        // settings must be saved as "0".
        check1->click();
        banco.Voce(QStringLiteral("StatusBar"))->trigger();
        QVERIFY(banco.finestra->close());
        QTRY_VERIFY(banco.finestra.isNull());

        // The section must be chosen before reading; the editor writes these keys under "EDITOR".
        banco.ini->Sezione = QStringLiteral("EDITOR");
        QCOMPARE(banco.ini->LeggiINI(QStringLiteral("Griglia"), QString()), QStringLiteral("0"));
        QCOMPARE(banco.ini->LeggiINI(QStringLiteral("Status"), QString()), QStringLiteral("0"));
        // A new editor in the same fixture reads the same ini and starts with the grid off and the
        // status bar hidden.
        banco.Apri();
        QCOMPARE(angolo(), banco.stato.ColoreTrasparente);
        QVERIFY(!banco.Controllo<QToolButton>(QStringLiteral("Check1"))->isChecked());
        QVERIFY(banco.finestra->statusBar()->isHidden());
    }

    void rilascio_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("messaggio");
        // `neri` is how many black cells the raster must hold after the drop.
        QTest::addColumn<int>("neri");
        // An upper-case icon extension is still read as an icon; it holds a single black pixel.
        QTest::newRow("icona") << QStringLiteral("sole.ICO") << QString() << 1;
        // A 64 × 64 all-black picture fitted to the 32 × 32 raster comes out entirely black.
        QTest::newRow("immagine") << QStringLiteral("sole.bmp") << QString() << 1024;
        QTest::newRow("png") << QStringLiteral("sole.png") << QString() << 1024;
        // PNG content under a .txt name: the name alone gets it refused.
        QTest::newRow("testo") << QStringLiteral("note.txt") << QStringLiteral("Tipo file non supportato||avviso") << 0;
    }
    void rilascio()
    {
        QFETCH(QString, nome);
        QFETCH(QString, messaggio);
        QFETCH(int, neri);
        Banco banco;
        QImage immagine(nome.endsWith(QLatin1String(".ICO")) ? QSize(32, 32) : QSize(64, 64), QImage::Format_ARGB32);
        immagine.fill(Qt::black);
        if (nome.endsWith(QLatin1String(".ICO"))) {
            // The black fill above is replaced, leaving one black pixel at (5, 6) on a transparent
            // icon.
            immagine.fill(Qt::transparent);
            immagine.setPixel(5, 6, qRgb(0, 0, 0));
        }
        const QString percorso = banco.cartella.filePath(nome);
        // The .txt row needs its format given explicitly; every other row takes it from the
        // suffix.
        QVERIFY(immagine.save(percorso, nome.endsWith(QLatin1String(".txt")) ? "PNG" : nullptr));
        QMimeData dati;
        dati.setUrls({QUrl::fromLocalFile(percorso)});
        // The drop goes where the drag entered, as the system delivers it.
        QDragEnterEvent entrata(QPoint(100, 100), Qt::CopyAction, &dati, Qt::LeftButton, {});
        QApplication::sendEvent(banco.finestra, &entrata);
        // The enter is accepted for every row, the text file included; the refusal comes only at
        // the drop.
        QVERIFY(entrata.isAccepted());
        QDropEvent rilascio(QPointF(100, 100), Qt::CopyAction, &dati, Qt::LeftButton, {});
        QApplication::sendEvent(banco.finestra, &rilascio);
        QCOMPARE(banco.piattaforma.Messaggi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        QCOMPARE(banco.Quanti(Nero), neri);
        if (neri == 1)
            QCOMPARE(banco.Pixel({5, 6}), Nero);
    }

    void grigliaStampata()
    {
        Banco banco;
        // A single fake printer, so the grid is printed and not offered as a PDF.
        banco.piattaforma.stampanti = {QStringLiteral("Laser")};
        banco.Voce(QStringLiteral("&Stampa una griglia vuota di 32 x 32 quadretti"))->trigger();
        QCOMPARE(banco.piattaforma.pagineStampate.size(), 1);
        const QImage pagina = banco.piattaforma.pagineStampate.first();
        // Across the first row of squares, 33 lines of the grid at 15 screen pixels apart.
        const double perPixel = FakePiattaforma::PixelPerMm * 25.4 / 96;
        // Row 47 in screen pixels falls inside the first row of squares.
        const int y = int(47 * perPixel);
        int linee = 0;
        for (int x = 1; x < pagina.width(); ++x)
            linee += pagina.pixel(x, y) == qRgb(64, 64, 0) && pagina.pixel(x - 1, y) != qRgb(64, 64, 0);
        QCOMPARE(linee, 33);
        // x = 47 screen pixels is inside a square, which must be blank paper.
        QCOMPARE(pagina.pixel(int(47 * perPixel), y), qRgb(255, 255, 255));
        QVERIFY(banco.piattaforma.Messaggi().isEmpty());
    }

    // Without a printer the sheet is offered as a PDF in the documents folder, named after the icon.
    void grigliaSenzaStampante_data()
    {
        QTest::addColumn<QString>("icona");
        QTest::addColumn<QString>("nomePdf");
        // With no icon open, the PDF takes a default name.
        QTest::newRow("nuova icona") << QString() << QStringLiteral("Griglia.pdf");
        QTest::newRow("icona aperta") << QStringLiteral("sole.ico") << QStringLiteral("sole.pdf");
    }
    void grigliaSenzaStampante()
    {
        QFETCH(QString, icona);
        QFETCH(QString, nomePdf);
        Banco banco;
        if (!icona.isEmpty()) {
            // An icon file is written and opened first, so the PDF is named after it.
            QVERIFY(SalvaIcona(banco.cartella.filePath(icona), QImage(32, 32, QImage::Format_RGB32), TipoSalvataggio::Icona, 0, 0)
                    == std::nullopt);
            banco.finestra->CaricaIcona(banco.cartella.filePath(icona));
        }
        // "Sì" to the question about saving the grid as a PDF.
        banco.piattaforma.risposte.enqueue(Risposta::Si);
        banco.Voce(QStringLiteral("&Stampa una griglia vuota di 32 x 32 quadretti"))->trigger();
        QVERIFY(banco.piattaforma.pagineStampate.isEmpty());
        const QString pdf = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(nomePdf);
        // The documents folder lies under the HOME that Banco set, inside the temporary folder.
        QVERIFY(pdf.startsWith(banco.cartella.path()));
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(banco.piattaforma.Messaggi(),
                 (QStringList{QStringLiteral("Non c'è una stampante. Salvo la griglia come PDF?||domanda"),
                              QStringLiteral("Ho salvato la griglia nel file\n%1||informazione").arg(QDir::toNativeSeparators(pdf))}));
        // The height check renders the PDF through RendiPdf, and the test is skipped when pdftoppm
        // is not available.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) non è installato");

        // On the 600-dpi page "Titolo" stands in its box at 12 points, as on the screen:
        // letters about 3 mm high, not scaled twice.
        const double altezzaMm = AltezzaTitoloMm(pdf, QPointF(5, 5), banco.cartella.path());
        QVERIFY2(altezzaMm > 2 && altezzaMm < 4.5, qPrintable(QString::number(altezzaMm)));
    }

    // The real printer path, through QPrinter and the print server to a queue that writes a PDF.
    void grigliaSullaStampante()
    {
        // The queue comes from the environment; without one the test is skipped.
        const CodaPdf coda = CodaPdf::DaAmbiente();
        if (!coda.Impostata())
            QSKIP(CodaPdf::SenzaCoda);
        QVERIFY2(coda.Presente(), qPrintable("manca la coda " + coda.nome));
        // Prints the blank grid with no icon name and no folder, and gets back the PDF the queue
        // wrote.
        const QString pdf = coda.Stampa([](Piattaforma &piattaforma) { StampaGrigliaVuota(piattaforma, QString(), QString()); });
        QVERIFY2(!pdf.isEmpty(), "la coda non ha scritto il foglio");
        QTemporaryDir lavoro;
        // Here the margin is the queue's printable area, so the box is found where that printer
        // placed it.
        const double altezzaMm = AltezzaTitoloMm(pdf, coda.AreaStampabile().topLeft(), lavoro.path());
        QVERIFY2(altezzaMm > 2 && altezzaMm < 4.5, qPrintable(QString::number(altezzaMm)));
    }

    // The wait pointer covers the reading or writing only: a failure is told with the normal one.
    void erroreConPuntatoreNormale_data()
    {
        QTest::addColumn<int>("azione");
        QTest::newRow("apri") << 0;
        QTest::newRow("adatta") << 1;
        QTest::newRow("salva") << 2;
    }
    void erroreConPuntatoreNormale()
    {
        QFETCH(int, azione);
        Banco banco;
        const QString nonImmagine = banco.cartella.filePath(QStringLiteral("note.ico"));
        QFile file(nonImmagine);
        // Text under an icon extension, so opening and fitting both fail when reading.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("non sono un'icona") > 0);
        file.close();
        QList<bool> puntatoreDiAttesa;
        // Replaces PiattaformaConFinestre's hook, so owners are not recorded here. At each message
        // it notes whether an override cursor, the wait pointer, was set.
        banco.piattaforma.allaChiamata = [&](const FakePiattaforma::Chiamata &chiamata) {
            if (chiamata.tipo == QLatin1String("Messaggio"))
                puntatoreDiAttesa.append(QGuiApplication::overrideCursor() != nullptr);
        };
        if (azione == 0)
            banco.finestra->CaricaIcona(nonImmagine);
        else if (azione == 1)
            banco.finestra->CaricaImmagine(nonImmagine);
        else {
            banco.Gesto({{3, 3}});
            // A folder that does not exist makes the write fail after the dialog.
            banco.piattaforma.file.enqueue(SceltaFile{banco.cartella.filePath(QStringLiteral("manca/prova.ico")), 0});
            banco.Voce(QStringLiteral("Salva con &nome..."))->trigger();
        }
        // Exactly one message, shown with no override cursor in place.
        QCOMPARE(puntatoreDiAttesa, QList<bool>{false});
        // Nothing is left on the cursor stack after the failure.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void sitoNonRaggiunto()
    {
        Banco banco;
        // The website does not open, which must bring the critical message.
        banco.piattaforma.esitiIndirizzi.enqueue(false);
        QTest::mouseClick(banco.Controllo<QLabel>(QStringLiteral("pannello5")), Qt::LeftButton);
        // The click asks for FrmEdit::IndirizzoSito, the address held by the editor.
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("ApriIndirizzo")).first().argomenti, QStringList{FrmEdit::IndirizzoSito});
        QCOMPARE(banco.piattaforma.Messaggi(), QStringList{QStringLiteral("Impossibile stabilire la comunicazione||critico")});
    }

    void anteprimaPuntatore()
    {
        Banco banco;
        auto *reale = banco.Controllo<QLabel>(QStringLiteral("picReal"));
        // Pressing on the preview of a blank icon sets no pointer.
        QTest::mousePress(reale, Qt::LeftButton);
        QVERIFY(!QGuiApplication::overrideCursor());
        QTest::mouseRelease(reale, Qt::LeftButton);
        banco.Gesto({{3, 3}});
        QTest::mousePress(reale, Qt::LeftButton);
        // With a pixel drawn, pressing shows the icon itself as the pointer until the release.
        QVERIFY(QGuiApplication::overrideCursor());
        const QImage puntatore = QGuiApplication::overrideCursor()->pixmap().toImage();
        // The drawn pixel is opaque black in the pointer; the blank cell beside it is fully
        // transparent.
        QCOMPARE(puntatore.pixel(3, 3), qRgba(0, 0, 0, 255));
        QCOMPARE(qAlpha(puntatore.pixel(4, 3)), 0);
        QTest::mouseRelease(reale, Qt::LeftButton);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The tool the editor shows is the one it draws with, whatever the drawing board chose,
    // and choosing one here leaves the drawing board's alone.
    void strumentoProprio()
    {
        Banco banco;
        // The drawing board's tool is set before a new editor opens.
        banco.stato.StrumentoCorrente = Strumento::Aerografo;
        // The icon is blank, so the close asks nothing and the editor is deleted.
        banco.finestra->close();
        QTRY_VERIFY(banco.finestra.isNull());
        banco.Apri();
        // The new editor starts on its own first tool whatever the shared state says, and it draws
        // in Nero with the left button.
        QVERIFY(banco.Controllo<QToolButton>(QStringLiteral("OptTool0"))->isChecked());
        banco.Gesto({{6, 6}});
        QCOMPARE(banco.Pixel({6, 6}), Nero);
        banco.Strumento(Strumento::Secchiello);
        // Choosing a tool in the editor leaves the shared state as it was.
        QCOMPARE(banco.stato.StrumentoCorrente, int(Strumento::Aerografo));
    }

    // A held key acts once, however X repeats it: as release and press pairs of one time, which
    // Qt now and then reports as real ones. So does a held menu shortcut.
    void tastiTenuti()
    {
        Banco banco;
        // The key events go straight to the view, but the editor must be the active window for
        // shortcuts to match.
        QVERIFY(QTest::qWaitForWindowActive(banco.finestra));
        banco.Gesto({{3, 3}});
        // Simulates a held key: a press, then four release-and-press pairs 30 ms apart, each pair
        // sharing one timestamp, then the final release at +200 ms.
        const auto tenuto = [&banco](Qt::Key tasto, Qt::KeyboardModifiers modificatori, quint64 tempo) {
            const auto invia = [&](QEvent::Type tipo, bool ripetuto, quint64 quando) {
                QKeyEvent evento(tipo, tasto, modificatori, QString(), ripetuto);
                evento.setTimestamp(quando);
                QApplication::sendEvent(banco.Vista(), &evento);
            };
            invia(QEvent::KeyPress, false, tempo);
            for (int i = 1; i <= 4; ++i) {
                // Odd-numbered pairs carry no autorepeat flag, as when Qt reports repeats as real
                // key events.
                const bool segnato = i % 2 == 0; // the others Qt took for real ones
                invia(QEvent::KeyRelease, segnato, tempo + 30 * i);
                invia(QEvent::KeyPress, segnato, tempo + 30 * i);
            }
            invia(QEvent::KeyRelease, false, tempo + 200);
        };
        tenuto(Qt::Key_Left, Qt::NoModifier, 1000);
        // The hold moves the icon one column only: (3, 3) goes to (2, 3) and stays the only black
        // cell.
        QCOMPARE(banco.Pixel({2, 3}), Nero);
        QCOMPARE(banco.Quanti(Nero), 1);
        // Three entries after the drawing and one move; the held Ctrl+Z below removes just one of
        // them.
        QCOMPARE(banco.finestra->Editor().Storia().ListaUndo().size(), 3);
        tenuto(Qt::Key_Z, Qt::ControlModifier, 2000);
        QCOMPARE(banco.Pixel({3, 3}), Nero);
        QCOMPARE(banco.finestra->Editor().Storia().ListaUndo().size(), 2);

        QWindow *w = banco.finestra->windowHandle();
        // Five presses marked as autorepeat must not run the menu shortcut.
        for (int i = 0; i < 5; ++i)
            QTest::simulateEvent(w, true, Qt::Key_O, Qt::ControlModifier, QString(), true);
        QCOMPARE(banco.Pixel({3, 3}), Nero);
        // The one press not marked as repeated runs it once, moving the black pixel from (3, 3) to
        // (28, 3).
        QTest::simulateEvent(w, true, Qt::Key_O, Qt::ControlModifier, QString(), false);
        QCOMPARE(banco.Pixel({28, 3}), Nero);
        QCOMPARE(banco.Quanti(Nero), 1);
    }

    // Escape drops a line, rectangle or ellipse being drawn; the release then draws nothing.
    void escAnnullaLaForma_data()
    {
        QTest::addColumn<int>("strumento");
        QTest::newRow("linea") << int(Strumento::Linea);
        QTest::newRow("quadrato") << int(Strumento::Rettangolo);
        QTest::newRow("cerchio") << int(Strumento::Ellisse);
    }
    void escAnnullaLaForma()
    {
        QFETCH(int, strumento);
        Banco banco;
        banco.Strumento(strumento);
        QWindow *w = banco.finestra->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, {}, banco.InFinestra({2, 2}));
        // The shape is being drawn when Escape arrives, between the move and the release.
        QTest::mouseMove(w, banco.InFinestra({20, 12}));
        banco.TastoRilasciato(Qt::Key_Escape);
        QTest::mouseRelease(w, Qt::LeftButton, {}, banco.InFinestra({20, 12}));
        // Nothing was drawn: every cell is blank, with no history and no changed mark.
        QCOMPARE(banco.Quanti(banco.stato.ColoreTrasparente), 1024);
        QVERIFY(!banco.finestra->Editor().Storia().UndoPossibile());
        QVERIFY(!banco.finestra->Editor().IconaModificata());
        // The status panel for the shape is empty again.
        QCOMPARE(banco.Controllo<QLabel>(QStringLiteral("pannello2"))->text(), QString());
    }

    // After the transparent colour changes, clearing, the eraser and undo all give the new one.
    void nuovoTrasparente_data()
    {
        QTest::addColumn<int>("azione"); // 0 "Cancella", 1 the eraser, 2 undo to the blank icon
        QTest::newRow("cancella") << 0;
        QTest::newRow("gomma") << 1;
        QTest::newRow("undo") << 2;
    }
    void nuovoTrasparente()
    {
        QFETCH(int, azione);
        Banco banco;
        banco.Strumento(Strumento::Secchiello);
        // A left-button fill makes the whole icon Nero, so only cells turned transparent will
        // count as the new colour.
        banco.Gesto({{0, 0}});
        banco.Strumento(Strumento::Gomma);
        const Colore nuovo = RGB(10, 200, 30);
        // The handler sets the transparent colour itself, as the settings dialog would.
        connect(banco.finestra, &FrmEdit::ImpostazioniRichieste, this, [&banco, nuovo] { banco.stato.ColoreTrasparente = nuovo; });
        banco.Voce(QStringLiteral("Setting..."))->trigger();
        if (azione == 0) {
            banco.Voce(QStringLiteral("Cancella"))->trigger();
            // "Cancella" blanks every cell in the new colour.
            QCOMPARE(banco.Quanti(nuovo), 1024);
        } else if (azione == 1) {
            banco.Gesto({{10, 10}});
            // The eraser's four cells take the new colour.
            QCOMPARE(banco.Quanti(nuovo), 4);
        } else {
            banco.TastoRilasciato(Qt::Key_Z, Qt::ControlModifier);
            // Undoing the fill goes back to a blank icon that uses the current transparent colour.
            QCOMPARE(banco.Quanti(nuovo), 1024);
        }
    }

    // The status bar shows its texts whole; a long file name is shortened in its middle.
    void barraDiStato()
    {
        Banco banco;
        banco.Controllo<QToolButton>(QStringLiteral("OptTool0"))->click();
        // A right click with tool 0 paints (5, 5) in Bianco and marks the icon changed.
        banco.Gesto({{5, 5}}, Qt::RightButton);
        // Moving off the cell and back makes the colour panel show the pixel under the pointer.
        QTest::mouseMove(banco.finestra->windowHandle(), banco.InFinestra({6, 5}));
        QTest::mouseMove(banco.finestra->windowHandle(), banco.InFinestra({5, 5}));
        auto *colore = banco.Controllo<QLabel>(QStringLiteral("pannello3"));
        QCOMPARE(colore->text(), QStringLiteral("RGB(255,255,255)"));
        // The colour text must fit inside the panel without being cut.
        QVERIFY(colore->fontMetrics().horizontalAdvance(colore->text()) <= colore->contentsRect().width());

        const QString lungo = banco.cartella.filePath(QStringLiteral("un nome di file molto lungo per una icona.png"));
        QImage immagine(8, 8, QImage::Format_RGB32);
        immagine.fill(Qt::blue);
        QVERIFY(immagine.save(lungo));
        // The icon has changes, so loading asks; "No" drops them.
        banco.piattaforma.risposte.enqueue(Risposta::No);
        banco.finestra->CaricaImmagine(lungo);
        auto *nome = banco.Controllo<QLabel>(QStringLiteral("pannello4"));
        // The name is shortened in its middle, with an ellipsis between its kept start and its
        // extension.
        QVERIFY(nome->text().startsWith(QStringLiteral("un ")) && nome->text().contains(QChar(0x2026))
                && nome->text().endsWith(QStringLiteral(".png")));
        QVERIFY(nome->fontMetrics().horizontalAdvance(nome->text()) <= nome->contentsRect().width());
        // The tooltip keeps the full path, in native separators.
        QCOMPARE(nome->toolTip(), QDir::toNativeSeparators(lungo));
        // The last panel, the site's address, shows whole and inside the window, however
        // narrow the window is made.
        auto *sito = banco.Controllo<QLabel>(QStringLiteral("pannello5"));
        // The first pass checks the current width, the second a window narrowed to 200 pixels.
        for (const int larghezza : {0, 200}) {
            if (larghezza > 0)
                banco.finestra->resize(larghezza, banco.finestra->height());
            QTRY_VERIFY(sito->fontMetrics().horizontalAdvance(sito->text()) <= sito->contentsRect().width());
            // The panel's right edge must not pass the window's right edge.
            QVERIFY(sito->mapTo(banco.finestra, QPoint(sito->width(), 0)).x() <= banco.finestra->width());
        }
    }

    // Both ways of opening offer every picture the program reads first; "Apri" starts in the
    // icons folder and offers icons alone as well.
    void apreOgniImmagine_data()
    {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<int>("filtri");
        QTest::addColumn<bool>("cartellaIcone");
        // "Apri" offers two filters, all pictures and then icons, and starts in the icons folder.
        QTest::newRow("apri") << QStringLiteral("&Apri un'icona") << 2 << true;
        QTest::newRow("adatta") << QStringLiteral("Adatta &immagine") << 1 << false;
    }
    void apreOgniImmagine()
    {
        QFETCH(QString, voce);
        QFETCH(int, filtri);
        QFETCH(bool, cartellaIcone);
        Banco banco;
        banco.Voce(voce)->trigger();
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
        const DialogoFile &dialogo = banco.piattaforma.dialoghiFile.first();
        QCOMPARE(dialogo.filtri.size(), filtri);
        // The filter of all pictures comes first and is the one selected.
        QCOMPARE(dialogo.indiceFiltro, 0);
        QCOMPARE(dialogo.filtri.first().descrizione, QStringLiteral("Immagini"));
        const QStringList maschere = dialogo.filtri.first().maschere;
        // Each listed extension must be among the first filter's patterns.
        for (const char *maschera : {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp", "*.ico", "*.cur", "*.wmf"})
            QVERIFY2(maschere.contains(QLatin1String(maschera)), maschera);
        // Only "Apri" starts in CartellaIcone.
        QCOMPARE(dialogo.cartella == banco.stato.CartellaIcone, cartellaIcone);
    }

    void impostazioniRicolorano()
    {
        Banco banco;
        // One cell drawn, so 1023 cells remain in the old transparent colour.
        banco.Gesto({{0, 0}});
        const Colore vecchio = banco.stato.ColoreTrasparente, nuovo = RGB(10, 200, 30);
        connect(banco.finestra, &FrmEdit::ImpostazioniRichieste, this, [&banco, nuovo] { banco.stato.ColoreTrasparente = nuovo; });
        banco.Voce(QStringLiteral("Setting..."))->trigger();
        // Changing the transparent colour through settings recolours every blank cell and leaves
        // none in the old colour.
        QCOMPARE(banco.Quanti(nuovo), 1023);
        QCOMPARE(banco.Quanti(vecchio), 0);
        // The mask frame shows the new transparent colour as its background.
        QCOMPARE(banco.Controllo<QFrame>(QStringLiteral("picMask"))->palette().color(QPalette::Window), AQColor(nuovo));
    }

    void vistaQuadrataSulPosto()
    {
        Banco banco;
        // A wide, low window, so the height limits the view's size.
        banco.finestra->resize(1000, 400);
        // Polled, because the layout settles after the resize is processed.
        QTRY_COMPARE(banco.Vista()->width(), banco.Vista()->height());
        const int prima = banco.Vista()->height();
        QCOMPARE(banco.Vista()->pos(), QPoint(10, 10));
        // A 10-pixel gap above and below the view inside the central widget.
        QCOMPARE(prima, banco.finestra->centralWidget()->height() - 20);
        banco.Voce(QStringLiteral("StatusBar"))->trigger();
        // Hiding the status bar gives its height to the central area, and the view grows by that
        // much.
        QTRY_COMPARE(banco.Vista()->height(), prima + banco.finestra->statusBar()->height());
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestFrmEdit)
#include "test_frmedit.moc"
