/*
 * Exercises LavagnaDisegno, the colouring board tied to a fake card window, through a Banco
 * fixture that owns a temporary folder for pages, kept drawings and pictures, a fake platform that
 * records messages, menus, printed pages and the clipboard and answers questions from queues, and
 * a WRini settings file. Tests load a base page with LoadBase, open the palette found among the
 * card window's children, and drive it with real mouse and key events through QTest. They check
 * pixels of Gesti().Immagine(), the palette's controls by object name, and the files written.
 */
#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include "aspetto/iconestrumenti.h"
#include "piattaforma/ritmoanimazioni.h"
#include "formati/wrini.h"
#include "drawing/frmtoolbox.h"
#include "drawing/lavagnadisegno.h"
#include "drawing/superficiedisegno.h"
#include "model/statoprogramma.h"
#include "support/contenutofile.h"
#include "support/fakepiattaforma.h"
#include "support/metafileostili.h"
#include "support/schedafinta.h"
#include "support/sorgenti.h"

namespace {
// A fresh board colours in full red with the left button and full blue with the right, as the
// click tests expect.
constexpr Colore Bianco = RGB(255, 255, 255), RossoPieno = RGB(255, 0, 0), BluPieno = RGB(0, 0, 255);

// Writes pages to disk and stands for expected content; the format QImage::save uses follows the
// file's extension.
QImage Pagina(QSize dimensione, Colore colore)
{
    QImage pagina(dimensione, QImage::Format_RGB32);
    pagina.fill(AQColor(colore));
    return pagina;
}

// A colour swatch shows its colour as its Window palette colour, which this reads back as a
// Colore.
Colore Sfondo(const QWidget *campione) { return DaQColor(campione->palette().color(QPalette::Window)); }
} // namespace

class TestLavagnaDisegno : public QObject {
    Q_OBJECT

    struct Banco {
        // The rhythm is turned off and any step callback cleared before the board exists, and the
        // folders are set in the state before LavagnaDisegno is built from it.
        Banco()
        {
            RitmoAnimazioni::ImpostaAttivo(false);
            RitmoAnimazioni::AlPasso(0, nullptr);
            // Ends in a slash because Disegno joins file names straight onto it.
            stato.CartellaDisegni = cartella.path() + QLatin1Char('/');
            stato.CartellaColorati = cartella.filePath(QStringLiteral("Colorati"));
            stato.CartellaImmagini = cartella.filePath(QStringLiteral("Immagini"));
            // Made before the board because the board takes a reference to it.
            ini = std::make_unique<WRini>(cartella.path());
            lavagna = std::make_unique<LavagnaDisegno>(stato, piattaforma, *ini, scheda, [] { return 0.5; });
            // The card window is shown so that clicks sent to its window handle reach the page.
            scheda.finestra.show();
        }
        // Saves a plain page under the drawings folder and returns its path; LoadBase(QString())
        // picks among such files at random.
        QString Disegno(const QString &nome, QSize dimensione, Colore colore = Bianco)
        {
            const QString percorso = stato.CartellaDisegni + nome;
            Pagina(dimensione, colore).save(percorso);
            return percorso;
        }
        // Null until MostraTavolozza has made the palette.
        FrmToolBox *Tavolozza() const { return scheda.finestra.findChild<FrmToolBox *>(); }
        template <typename T> T *Controllo(const char *nome) const { return Tavolozza()->findChild<T *>(QLatin1String(nome)); }
        // The widget that shows the page; its size and mask tell where the drawing lies on the
        // card.
        SuperficieDisegno &Picx() const { return *lavagna->Superficie(); }
        // A click on the page, in image pixels.
        void Clic(QPoint punto, Qt::MouseButton pulsante = Qt::LeftButton, Qt::KeyboardModifiers modificatori = {})
        {
            // Adds the contents rectangle's corner so the point is in image pixels inside the
            // surface's frame, then maps it into the card window, where QTest delivers the click.
            const QPoint nellaFinestra = Picx().mapTo(&scheda.finestra, punto + Picx().contentsRect().topLeft());
            QTest::mouseClick(scheda.finestra.windowHandle(), pulsante, modificatori, nellaFinestra);
        }
        // Reads the board's image, not the screen, so it holds even while the surface is hidden or
        // masked.
        Colore Pixel(QPoint punto) const { return ColoreInPunto(lavagna->Gesti().Immagine(), punto); }
        QStringList Colorati(const QString &cartella = QStringLiteral("Colorati")) const
        {
            // Only files, sorted by name, in a subfolder of the temporary folder.
            return QDir(this->cartella.filePath(cartella)).entryList(QDir::Files, QDir::Name);
        }
        // A page with the palette open, coloured once at (40, 40).
        void Colora()
        {
            // Opens the palette only once, so repeated calls colour the same open palette; the
            // bucket is the tool a new palette starts with, so the click floods the page.
            if (!lavagna->TavolozzaAperta())
                lavagna->MostraTavolozza();
            Clic(QPoint(40, 40));
        }

        // Declared first so it is destroyed last: every member after it, down to the board, is
        // gone before the folder is removed.
        QTemporaryDir cartella;
        StatoProgramma stato;
        FakePiattaforma piattaforma;
        std::unique_ptr<WRini> ini;
        SchedaFinta scheda;
        // Declared last so it is destroyed first, before the card, the settings, the platform and
        // the state it refers to.
        std::unique_ptr<LavagnaDisegno> lavagna;
    };

private slots:
    // Keeps standard locations away from the user's own folders while testing.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Two pages of different colours and a text file: two random loads in a row land on both
    // colours, so the second pick differs from the first and the text file is never chosen.
    void paginaACaso()
    {
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200), RossoPieno);
        banco.Disegno(QStringLiteral("b.bmp"), QSize(300, 200), BluPieno);
        banco.Disegno(QStringLiteral("note.txt"), QSize(10, 10));
        banco.lavagna->LoadBase(QString());
        const Colore prima = banco.Pixel(QPoint(50, 50));
        banco.lavagna->LoadBase(QString());
        QCOMPARE(QSet<Colore>({prima, banco.Pixel(QPoint(50, 50))}), QSet<Colore>({RossoPieno, BluPieno}));
        // A page picked at random is no card background, so PercorsoSfondo stays empty.
        QCOMPARE(banco.lavagna->PercorsoSfondo(), QString());
        QCOMPARE(banco.Picx().geometry(), QRect(200, 0, 300, 200));
        // The drawing is the surface less its frame: 300 - 4 = 296 wide and 200 - 4 = 196 high.
        QCOMPARE(banco.lavagna->Gesti().Immagine().size(), QSize(296, 196));
    }

    // A stored background keeps its size; the expected places agree with centring across a
    // 700-pixel area, (700 - 200) / 2 = 250, with a top of 0 unless the picture is taller, when
    // the 900 x 700 one sits at -100 on both axes.
    void sfondoDellaScheda_data()
    {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<bool>("esiste");
        QTest::addColumn<QRect>("posto");
        QTest::newRow("stored background") << QSize(200, 100) << true << QRect(250, 0, 200, 100);
        QTest::newRow("larger than the card area, centred") << QSize(900, 700) << true << QRect(-100, -100, 900, 700);
        // A missing background file falls back to the random page, the 100 x 50 blue one, and
        // LoadBase still reports no refusal.
        QTest::newRow("missing: a page at random") << QSize(200, 100) << false << QRect(300, 0, 100, 50);
    }

    void sfondoDellaScheda()
    {
        QFETCH(QSize, dimensione);
        QFETCH(bool, esiste);
        QFETCH(QRect, posto);
        Banco banco;
        banco.Disegno(QStringLiteral("caso.bmp"), QSize(100, 50), BluPieno);
        const QString sfondo = banco.cartella.filePath(QStringLiteral("mio.png"));
        if (esiste)
            Pagina(dimensione, RossoPieno).save(sfondo);
        QCOMPARE(banco.lavagna->LoadBase(sfondo), RifiutoImmagine::Nessuno);
        QCOMPARE(banco.Picx().geometry(), posto);
        QCOMPARE(banco.lavagna->PercorsoSfondo(), esiste ? sfondo : QString());
        QCOMPARE(banco.Pixel(QPoint(10, 10)), esiste ? RossoPieno : BluPieno);
    }

    void immagineTroppoGrandeIlleggibile()
    {
        Banco banco;
        // 20000 x 20000 in one bit a pixel: a small file that would decode to 1.6 GB.
        QImage enorme(20000, 20000, QImage::Format_Mono);
        enorme.fill(1);
        const QString percorso = banco.cartella.filePath(QStringLiteral("enorme.png"));
        QVERIFY(enorme.save(percorso));
        enorme = QImage();
        // The mono image is dropped before loading so the test does not hold it; the refused load
        // leaves a white page and a surface narrower than the card area.
        QCOMPARE(banco.lavagna->LoadBase(percorso), RifiutoImmagine::TroppoGrande);
        QCOMPARE(banco.Pixel(QPoint(0, 0)), Bianco);
        QVERIFY(banco.Picx().width() < 700);
    }

    // Opening a palette resets what the child sees: the stroke set to 7 goes back to 3 and the
    // left swatch shows red although the left colour was set to black.
    void unaTavolozzaNuova()
    {
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200));
        banco.lavagna->LoadBase(QString());
        banco.stato.Disegno.Tratto = 7;
        banco.stato.Disegno.ColoreSinistro = 0;
        banco.lavagna->MostraTavolozza();
        FrmToolBox *tavolozza = banco.Tavolozza();
        QVERIFY(tavolozza && banco.lavagna->TavolozzaAperta());
        QVERIFY(QTest::qWaitForWindowExposed(tavolozza));
        // The narrow palette's client size; the widened one is checked in
        // menuDelTrattoEAllargamento.
        QCOMPARE(tavolozza->size(), QSize(494, 133));
        QCOMPARE(tavolozza->windowTitle(), QStringLiteral("Tavolozza"));
        // Under the card area, inside the screen: the lines and the toolbar above stay in sight.
        const QRect area(banco.scheda.area->mapToGlobal(QPoint(0, 0)), banco.scheda.area->size());
        QVERIFY(tavolozza->screen()->availableGeometry().contains(tavolozza->frameGeometry()));
        QVERIFY(tavolozza->frameGeometry().top() >= area.top());
        QVERIFY(qAbs(tavolozza->frameGeometry().center().x() - area.center().x()) <= 3);
        QCOMPARE(Sfondo(banco.Controllo<QWidget>("shS")), RossoPieno);
        QCOMPARE(Sfondo(banco.Controllo<QWidget>("shD")), BluPieno);
        QCOMPARE(banco.stato.Disegno.Tratto, 3);
        // Every control a child can reach has a tooltip, including the tools still hidden outside
        // the narrow palette.
        for (const char *nome : {"GTool0", "GTool1", "GTool2", "GTool3", "GTool4", "GTool5", "GTool6", "shS", "shD",
                                 "PicTratto", "PicPal", "Picture1", "CmdPrint", "cmdUndo", "cmdPieno", "cmdAltroColore"})
            QVERIFY2(!banco.Controllo<QWidget>(nome)->toolTip().isEmpty(), nome);
        QCOMPARE(banco.Controllo<QWidget>("GTool4")->toolTip(), QStringLiteral("Secchiello"));
        QVERIFY(banco.Controllo<QToolButton>("GTool4")->isChecked());
        QCOMPARE(banco.stato.StrumentoCorrente, int(Strumento::Secchiello));
        // A new palette has nothing to undo yet.
        QVERIFY(!banco.Controllo<QToolButton>("cmdUndo")->isEnabled());
        QVERIFY(banco.Picx().isEnabled());
        // The tools beyond pencil, bucket and eraser wait for the widening.
        for (const char *nome : {"GTool1", "GTool2", "GTool3", "GTool6"})
            QVERIFY(!tavolozza->rect().contains(banco.Controllo<QWidget>(nome)->geometry()));
    }

    // What a child's finger presses is at least 9 mm across on a 96-dpi screen at zoom 1, in the
    // narrow palette and the widened one.
    void bersagliPerLeDita()
    {
        // 9 mm at 96 dpi is 9 / 25.4 x 96 = 34.02 pixels, rounded up to 35.
        Banco banco;
        banco.lavagna->MostraTavolozza();
        FrmToolBox *tavolozza = banco.Tavolozza();
        QVERIFY(QTest::qWaitForWindowExposed(tavolozza));
        const int minimo = int(std::ceil(9 / 25.4 * 96));
        const auto controlla = [&] {
            for (const char *nome : {"GTool0", "GTool1", "GTool2", "GTool3", "GTool4", "GTool5", "GTool6", "CmdPrint",
                                     "cmdUndo", "cmdPieno", "cmdAltroColore", "Picture1"}) {
                const QWidget *controllo = banco.Controllo<QWidget>(nome);
                // Only controls the child can see are measured: the tools lying outside the narrow
                // palette are skipped until the widening brings them in.
                if (controllo->isVisibleTo(tavolozza) && tavolozza->rect().contains(controllo->geometry()))
                    QVERIFY2(controllo->height() >= minimo && (controllo->width() >= minimo), nome);
            }
            const QWidget *griglia = banco.Controllo<QWidget>("PicPal");
            // The colour grid has 8 columns and 2 rows, so each cell, not the whole grid, must
            // reach the minimum.
            QVERIFY(griglia->width() / 8 >= minimo && griglia->height() / 2 >= minimo);
        };
        controlla();
        // A Ctrl-click on the palette's background at (2, 80) widens it, after which the seventh
        // tool lies inside.
        QTest::mouseClick(tavolozza->windowHandle(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 80));
        QVERIFY(tavolozza->rect().contains(banco.Controllo<QWidget>("GTool6")->geometry()));
        controlla();
    }

    // Each row clicks a point of the grid or the grey ramp with one button and names the colour
    // that button must take; (48, 16) lies in the grid's top row and (232, 56) in its bottom one.
    void coloriDellaGrigliaEDellaScala_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<Qt::MouseButton>("pulsante");
        QTest::addColumn<Colore>("atteso");
        QTest::newRow("grid, dark blue, left") << "PicPal" << QPoint(48, 16) << Qt::LeftButton << Colore(0x800000);
        QTest::newRow("grid, yellow, right") << "PicPal" << QPoint(232, 56) << Qt::RightButton << Colore(0x00FFFF);
        QTest::newRow("grey ramp, black end") << "Picture1" << QPoint(3, 16) << Qt::LeftButton << RGB(4, 4, 4);
        QTest::newRow("grey ramp, middle") << "Picture1" << QPoint(138, 16) << Qt::RightButton << RGB(126, 126, 126);
    }

    void coloriDellaGrigliaEDellaScala()
    {
        QFETCH(QString, controllo);
        QFETCH(QPoint, punto);
        QFETCH(Qt::MouseButton, pulsante);
        QFETCH(Colore, atteso);
        Banco banco;
        banco.lavagna->MostraTavolozza();
        QWidget *box = banco.Tavolozza()->findChild<QWidget *>(controllo);
        // The click goes to the palette window at the control's point mapped into the palette.
        QTest::mouseClick(banco.Tavolozza()->windowHandle(), pulsante, {}, box->mapTo(banco.Tavolozza(), punto));
        const Colore preso = pulsante == Qt::LeftButton ? banco.stato.Disegno.ColoreSinistro : banco.stato.Disegno.ColoreDestro;
        QCOMPARE(preso, atteso);
        // The swatch of the button used shows the colour it took.
        QCOMPARE(Sfondo(banco.Controllo<QWidget>(pulsante == Qt::LeftButton ? "shS" : "shD")), atteso);
    }

    void laCorniceDellaGrigliaHaIlSuoColore()
    {
        Banco banco;
        banco.lavagna->MostraTavolozza();
        QWidget *griglia = banco.Controllo<QWidget>("PicPal");
        // At x = 0 the click falls on the grid's frame, which gives the frame's Dark palette
        // colour rather than a cell's.
        QTest::mouseClick(banco.Tavolozza()->windowHandle(), Qt::LeftButton, {}, griglia->mapTo(banco.Tavolozza(), QPoint(0, 20)));
        QCOMPARE(banco.stato.Disegno.ColoreSinistro, DaQColor(griglia->palette().color(QPalette::Dark)));
    }

    // A press on the grey ramp holds the pointer: dragging far off to (400, -40) puts the cursor
    // back 3 pixels from the right edge and 2 from the top, and the colour taken is the one under
    // that spot, grey 253.
    void laScalaTrattieneIlPuntatore()
    {
        Banco banco;
        banco.lavagna->MostraTavolozza();
        QVERIFY(QTest::qWaitForWindowExposed(banco.Tavolozza()));
        QWidget *scala = banco.Controllo<QWidget>("Picture1");
        QWindow *finestra = banco.Tavolozza()->windowHandle();
        QTest::mousePress(finestra, Qt::LeftButton, {}, scala->mapTo(banco.Tavolozza(), QPoint(50, 10)));
        QTest::mouseMove(finestra, scala->mapTo(banco.Tavolozza(), QPoint(400, -40)));
        QCOMPARE(scala->mapFromGlobal(QCursor::pos()), QPoint(scala->width() - 3, 2));
        QCOMPARE(banco.stato.Disegno.ColoreSinistro, RGB(253, 253, 253));
        // Releasing at the held spot ends the press the ramp still holds.
        QTest::mouseRelease(finestra, Qt::LeftButton, {}, scala->mapTo(banco.Tavolozza(), QPoint(scala->width() - 3, 2)));
    }

    // Colouring and Delete each add an undo step without marking the card changed, and undoing
    // them all walks back blue, red, white and then disables the undo button.
    void coloraEAnnulla()
    {
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200));
        banco.lavagna->LoadBase(QString());
        banco.lavagna->MostraTavolozza();
        // The tests show the surface themselves before sending it mouse events.
        banco.Picx().show();
        // Cleared so the check below sees only what the colouring did.
        banco.stato.SchedaModificata = false;
        auto *annulla = banco.Controllo<QToolButton>("cmdUndo");

        banco.Clic(QPoint(40, 40));
        QCOMPARE(banco.Pixel(QPoint(40, 40)), RossoPieno);
        QVERIFY(!banco.stato.SchedaModificata);
        QVERIFY(annulla->isEnabled());
        banco.Clic(QPoint(40, 40), Qt::RightButton);
        QCOMPARE(banco.Pixel(QPoint(40, 40)), BluPieno);

        // Delete brings the base drawing back, as one more step to undo.
        banco.lavagna->TastoRilasciato(Qt::Key_Delete);
        QCOMPARE(banco.Pixel(QPoint(40, 40)), Bianco);
        // Cleared again so the loop checks that undoing leaves the card unchanged too.
        banco.stato.SchedaModificata = false;
        for (Colore atteso : {BluPieno, RossoPieno, Bianco}) {
            QVERIFY(annulla->isEnabled());
            annulla->click();
            QCOMPARE(banco.Pixel(QPoint(40, 40)), atteso);
        }
        QVERIFY(!annulla->isEnabled());
        QVERIFY(!banco.stato.SchedaModificata);
    }

    // Every tool, used once with the right button on its own patch, adds one undo step, and
    // undoing all seven brings the base page back pixel for pixel.
    void ogniStrumentoSiAnnullaFinoAllaBase()
    {
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200));
        banco.lavagna->LoadBase(QString());
        // Kept before the palette opens, as the page every undo must return to.
        const QImage base = banco.lavagna->Gesti().Immagine();
        banco.lavagna->MostraTavolozza();
        banco.Picx().show();
        QWindow *finestra = banco.scheda.finestra.windowHandle();
        // Widens the palette so all seven tools lie inside it.
        QTest::mouseClick(banco.Tavolozza()->windowHandle(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 80));
        banco.stato.Disegno.Tratto = 3;
        // The bucket floods the page, so the airbrush comes before and the eraser after it.
        for (int strumento : {0, 1, 2, 3, 6, 4, 5}) {
            // Tool buttons are named GTool0 to GTool6 after the tool numbers, so the loop's number
            // picks both button and patch.
            banco.Controllo<QToolButton>(qPrintable(QStringLiteral("GTool%1").arg(strumento)))->click();
            const QImage prima = banco.lavagna->Gesti().Immagine();
            // Each tool on a patch of its own.
            const QPoint inizio(15 + 35 * strumento, 120);
            // The airbrush sprays until the release, which lands on its third burst.
            if (strumento == Strumento::Aerografo)
                RitmoAnimazioni::AlPasso(3, [&] {
                    // The press runs the spray in place, so the release must be sent from the
                    // third step's callback.
                    QTest::mouseRelease(finestra, Qt::RightButton, {}, banco.Picx().mapTo(&banco.scheda.finestra, inizio + QPoint(30, 30)));
                });
            QTest::mousePress(finestra, Qt::RightButton, {}, banco.Picx().mapTo(&banco.scheda.finestra, inizio));
            QTest::mouseMove(finestra, banco.Picx().mapTo(&banco.scheda.finestra, inizio + QPoint(15, 20)));
            QTest::mouseMove(finestra, banco.Picx().mapTo(&banco.scheda.finestra, inizio + QPoint(30, 30)));
            if (strumento != Strumento::Aerografo)
                QTest::mouseRelease(finestra, Qt::RightButton, {}, banco.Picx().mapTo(&banco.scheda.finestra, inizio + QPoint(30, 30)));
            // Each tool must change the page, or the count of seven steps below would prove
            // nothing.
            QVERIFY2(banco.lavagna->Gesti().Immagine() != prima, qPrintable(QStringLiteral("tool %1").arg(strumento)));
        }
        QCOMPARE(banco.lavagna->Gesti().ContaUndo(), 7);
        while (banco.Controllo<QToolButton>("cmdUndo")->isEnabled())
            banco.Controllo<QToolButton>("cmdUndo")->click();
        QCOMPARE(banco.lavagna->Gesti().Immagine(), base);
    }

    // Releasing Shift turns the eyedropper on, with its cursor; a right click picks the page's
    // colour into the right colour and its swatch, and the board goes back to the bucket and its
    // cursor without painting.
    void contagocceConShift()
    {
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200), RGB(10, 20, 30));
        banco.lavagna->LoadBase(QString());
        banco.lavagna->MostraTavolozza();
        banco.Picx().show();
        // True when the board handled the key.
        QVERIFY(banco.lavagna->TastoRilasciato(Qt::Key_Shift));
        QCOMPARE(banco.Picx().cursor().pixmap().toImage(), CursoreStrumento(Strumento::Contagocce).pixmap().toImage());
        banco.Clic(QPoint(5, 5), Qt::RightButton);
        QCOMPARE(banco.stato.Disegno.ColoreDestro, RGB(10, 20, 30));
        QCOMPARE(Sfondo(banco.Controllo<QWidget>("shD")), RGB(10, 20, 30));
        QCOMPARE(banco.stato.StrumentoCorrente, int(Strumento::Secchiello));
        QCOMPARE(banco.Picx().cursor().pixmap().toImage(), CursoreStrumento(Strumento::Secchiello).pixmap().toImage());
        QCOMPARE(banco.Pixel(QPoint(5, 5)), RGB(10, 20, 30));
    }

    // Keypad digits set the stroke, with 0 meaning 10; the eraser sides are those of
    // latoDellaGomma, first on choosing the tool and then after the key.
    void trattoEGomma_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("tratto");
        QTest::addColumn<int>("gomma");
        QTest::addColumn<int>("dopoIlTasto");
        QTest::newRow("keypad 3") << int(Qt::Key_3) << 3 << 15 << 9;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << 5 << 20 << 15;
        QTest::newRow("keypad 0 is 10") << int(Qt::Key_0) << 10 << 40 << 30;
    }

    void trattoEGomma()
    {
        QFETCH(int, tasto);
        QFETCH(int, tratto);
        QFETCH(int, gomma);
        QFETCH(int, dopoIlTasto);
        Banco banco;
        banco.lavagna->MostraTavolozza();
        FrmToolBox *tavolozza = banco.Tavolozza();
        QVERIFY(QTest::qWaitForWindowExposed(tavolozza));
        // A key released on the palette goes to the main window, keypad flag and all.
        QTest::keyClick(tavolozza, Qt::Key(tasto), Qt::KeypadModifier);
        // The fake card window records the key with the keypad flag kept in the same int.
        QCOMPARE(banco.scheda.tasti.last().first, tasto | int(Qt::KeypadModifier));
        // The card window is expected to hand the key back to the board through TastoRilasciato.
        QVERIFY(banco.lavagna->TastoRilasciato(tasto | Qt::KeypadModifier));
        QCOMPARE(banco.stato.Disegno.Tratto, tratto);
        // GTool5 is the eraser, whose box the sizes below measure.
        banco.Controllo<QToolButton>("GTool5")->click();
        QCOMPARE(banco.lavagna->Gesti().Sagoma().rett.size(), QSizeF(gomma, gomma));
        banco.lavagna->DopoTasto();
        QCOMPARE(banco.lavagna->Gesti().Sagoma().rett.size(), QSizeF(dopoIlTasto, dopoIlTasto));
    }

    void menuDelTrattoEAllargamento()
    {
        Banco banco;
        banco.lavagna->MostraTavolozza();
        FrmToolBox *tavolozza = banco.Tavolozza();
        QVERIFY(QTest::qWaitForWindowExposed(tavolozza));
        auto *campione = banco.Controllo<QLabel>("PicTratto");
        // The stroke sample appears only in the widened palette.
        QVERIFY(campione->isHidden());
        // A click on a control with Ctrl does not widen; on the background it does, for good.
        QTest::mouseClick(tavolozza->windowHandle(), Qt::LeftButton, Qt::ControlModifier, QPoint(100, 20));
        // 494 is still the narrow width: the Ctrl-click on a control did not widen.
        QCOMPARE(tavolozza->width(), 494);
        QTest::mouseClick(tavolozza->windowHandle(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 80));
        // The width of the old design and a column for the variants' buttons, at the palette's scale.
        QCOMPARE(tavolozza->frameGeometry().width(), (394 + 36) * 16 / 10);
        QVERIFY(campione->isVisible());
        for (const char *nome : {"cmdPieno", "cmdAltroColore"})
            QVERIFY(tavolozza->rect().contains(banco.Controllo<QWidget>(nome)->geometry()));
        QVERIFY(tavolozza->rect().contains(banco.Controllo<QWidget>("GTool3")->geometry()));

        // The fake platform answers the next menu with this queued choice, which sets the stroke
        // to 4.
        banco.piattaforma.vociMenu.enqueue(4);
        QTest::mouseClick(tavolozza->windowHandle(), Qt::LeftButton, {}, campione->geometry().center());
        // The stroke menu has ten entries, and the ticked one is the current width.
        QCOMPARE(banco.piattaforma.menu.last().size(), 10);
        QVERIFY(banco.piattaforma.menu.last().at(2).spuntata); // the palette opens at width 3
        QCOMPARE(banco.stato.Disegno.Tratto, 4);
        // The sample's line is as thick as the stroke.
        const QImage linea = campione->pixmap().toImage();
        // Counts the black pixels down column 21 of the sample's picture: one per pixel of line
        // thickness.
        int spessore = 0;
        for (int y = 0; y < linea.height(); ++y)
            spessore += linea.pixelColor(21, y) == Qt::black;
        QCOMPARE(spessore, 4);
    }

    // Closing by the user asks first, and the queued answer decides; closing by the program asks
    // nothing. A closed palette hides and disables the page, shows the card's lines again and
    // keeps one coloured drawing.
    void chiusura_data()
    {
        QTest::addColumn<bool>("dalProgramma");
        QTest::addColumn<Risposta>("risposta");
        QTest::addColumn<bool>("chiusa");
        QTest::newRow("the user says no") << false << Risposta::No << false;
        QTest::newRow("the user says yes") << false << Risposta::Si << true;
        QTest::newRow("the program asks nothing") << true << Risposta::No << true;
    }

    void chiusura()
    {
        QFETCH(bool, dalProgramma);
        QFETCH(Risposta, risposta);
        QFETCH(bool, chiusa);
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200));
        banco.lavagna->LoadBase(QString());
        banco.lavagna->MostraTavolozza();
        banco.Picx().show();
        banco.Clic(QPoint(40, 40));
        // Queued before the close, so the question finds its answer waiting.
        banco.piattaforma.risposte.enqueue(risposta);
        if (dalProgramma)
            banco.lavagna->ChiudiTavolozza();
        else
            banco.Tavolozza()->close();
        // Runs pending deferred deletions so a palette closed with deleteLater is gone before the
        // checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The fake platform records each message as text, title and kind joined by '|', the title
        // here empty.
        QCOMPARE(banco.piattaforma.Messaggi().size(), dalProgramma ? 0 : 1);
        if (!dalProgramma)
            QCOMPARE(banco.piattaforma.Messaggi().first(), QStringLiteral("Vuoi chiudere il disegno?||avviso"));
        QCOMPARE(banco.lavagna->TavolozzaAperta(), !chiusa);
        QCOMPARE(banco.Picx().isVisible(), !chiusa);
        QCOMPARE(banco.Picx().isEnabled(), !chiusa);
        QCOMPARE(banco.scheda.righeMostrate, chiusa ? 1 : 0);
        QCOMPARE(banco.Colorati().size(), chiusa ? 1 : 0);
        // The drawing and its history stay.
        QCOMPARE(banco.Pixel(QPoint(40, 40)), RossoPieno);
        QCOMPARE(banco.lavagna->Gesti().ContaUndo(), 1);
    }

    // Five ways a spray can be ended at its fourth step; each must stop it there rather than let
    // it run on.
    void laSpruzzataFinisceSeLaTavolozzaSiChiude_data()
    {
        QTest::addColumn<int>("come");
        QTest::newRow("released") << 0;
        QTest::newRow("palette closed") << 1;
        QTest::newRow("card cleared") << 2;
        QTest::newRow("new base drawing") << 3;
        QTest::newRow("released under a message box") << 4;
    }

    void laSpruzzataFinisceSeLaTavolozzaSiChiude()
    {
        QFETCH(int, come);
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200));
        banco.lavagna->LoadBase(QString());
        banco.lavagna->MostraTavolozza();
        banco.Picx().show();
        QTest::mouseClick(banco.Tavolozza()->windowHandle(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 80));
        // After widening, GTool6 is the airbrush.
        banco.Controllo<QToolButton>("GTool6")->click();
        QWindow *finestra = banco.scheda.finestra.windowHandle();
        const QPoint punto = banco.Picx().mapTo(&banco.scheda.finestra, QPoint(60, 60));
        // passi shows the fourth step came; forzato shows a spray still running at the sixth step,
        // which Interrompi then ends.
        int passi = 0;
        bool forzato = false;
        QDialog scatola;
        RitmoAnimazioni::AlPasso(4, [&] {
            passi = 4;
            switch (come) {
            case 0:
                QTest::mouseRelease(finestra, Qt::LeftButton, {}, punto);
                break;
            case 1:
                banco.lavagna->ChiudiTavolozza();
                break;
            case 2:
                banco.lavagna->CartaScaricata(false);
                break;
            case 3:
                banco.lavagna->LoadBase(QString());
                break;
            case 4:
                // A modal box, as Ctrl+C's message, takes the release: the page never hears it.
                scatola.setWindowModality(Qt::ApplicationModal);
                scatola.show();
                QTest::mouseRelease(finestra, Qt::LeftButton, {}, punto);
                scatola.hide();
                // A spray that went on regardless is stopped later, and the test fails.
                RitmoAnimazioni::AlPasso(6, [&] {
                    forzato = true;
                    banco.lavagna->Interrompi();
                });
                break;
            }
        });
        // The press sprays until something in the callback ends it.
        QTest::mousePress(finestra, Qt::LeftButton, {}, punto);
        QCOMPARE(passi, 4);
        QVERIFY(!forzato);
        // Clears the hook so no later step runs the callback again.
        RitmoAnimazioni::AlPasso(0, nullptr);
        QVERIFY(!banco.lavagna->Gesti().Spruzzando());
        // The spray reached (58, 58); only a new base page replaces it with the white one.
        if (come != 3)
            QCOMPARE(banco.Pixel(QPoint(58, 58)), RossoPieno);
        else
            QCOMPARE(banco.Pixel(QPoint(58, 58)), Bianco);
        // Lets go of the button in the card window, so no press is left standing after the test.
        QTest::mouseRelease(finestra, Qt::LeftButton, {}, punto);
    }

    // Without a printer the page goes to a PDF among the kept drawings, named as they are.
    void stampaDallaTavolozza_data()
    {
        // The fake platform's printers; an empty list stands for a computer without one.
        QTest::addColumn<QStringList>("stampanti");
        QTest::newRow("stampante") << QStringList{QStringLiteral("Ufficio")};
        QTest::newRow("nessuna stampante") << QStringList{};
    }

    void stampaDallaTavolozza()
    {
        QFETCH(QStringList, stampanti);
        Banco banco;
        banco.Disegno(QStringLiteral("gatto nero.bmp"), QSize(300, 200));
        banco.lavagna->LoadBase(QString());
        banco.lavagna->MostraTavolozza();
        banco.piattaforma.stampanti = stampanti;
        // Answers the question printing asks.
        banco.piattaforma.risposte.enqueue(Risposta::Si);
        QTest::mouseClick(banco.Controllo<QToolButton>("CmdPrint"), Qt::LeftButton);
        QCOMPARE(banco.piattaforma.pagineStampate.size(), stampanti.size());
        const QStringList pdf = stampanti.isEmpty() ? banco.Colorati() : QStringList{};
        QCOMPARE(pdf.size(), stampanti.isEmpty() ? 1 : 0);
        // The name starts with "Il bosco", not the page's file name "gatto nero", and uses the
        // same date and time pattern as the kept drawings.
        if (!pdf.isEmpty())
            QVERIFY2(QRegularExpression(QStringLiteral("^Il bosco \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.pdf$")).match(pdf[0]).hasMatch(),
                     qPrintable(pdf[0]));
    }

    // Kept without a question whenever the drawing goes away, once for each colouring; colouring
    // does not change the card.
    void disegnoConservato()
    {
        // Each colouring is kept once, when the palette closes, the card is cleared or a new page
        // is loaded, and each goes beside the earlier ones.
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200));
        banco.lavagna->LoadBase(QString());
        banco.Colora();
        QVERIFY(!banco.stato.SchedaModificata);
        banco.lavagna->ChiudiTavolozza();
        QCOMPARE(banco.Colorati().size(), 1);
        const QString nome = banco.Colorati().first();
        QVERIFY2(QRegularExpression(QStringLiteral("^Il bosco \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.png$")).match(nome).hasMatch(),
                 qPrintable(nome));
        // The kept PNG, read back in the drawing format, equals the coloured page.
        QCOMPARE(QImage(banco.cartella.filePath(QStringLiteral("Colorati/") + nome)).convertToFormat(FormatoDisegno),
                 banco.lavagna->Gesti().Immagine());

        // Nothing coloured since: nothing written.
        banco.lavagna->MostraTavolozza();
        banco.lavagna->ChiudiTavolozza();
        // Neither closing again nor clearing the card writes a second file when nothing was
        // coloured since the last one.
        banco.lavagna->CartaScaricata(false);
        QCOMPARE(banco.Colorati().size(), 1);

        // Coloured again, then the card cleared, or a new page: one more each, beside the others.
        banco.lavagna->LoadBase(QString());
        banco.Colora();
        banco.lavagna->CartaScaricata(false);
        QCOMPARE(banco.Colorati().size(), 2);
        banco.lavagna->ChiudiTavolozza();
        banco.lavagna->LoadBase(QString());
        banco.Colora();
        banco.lavagna->LoadBase(QString());
        QCOMPARE(banco.Colorati().size(), 3);
        QVERIFY(banco.piattaforma.Messaggi().isEmpty());
        QVERIFY(!banco.stato.SchedaModificata);
    }

    // The kept drawings' folder cannot be made: the pictures folder takes the drawing; when it
    // cannot either, one message says where and why, and the next close tries again.
    void disegnoConservatoAltrove()
    {
        // A file named like the kept drawings' folder stops that folder from being made.
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200));
        QVERIFY(ScriviContenuto(banco.stato.CartellaColorati, "un file"));
        banco.lavagna->LoadBase(QString());
        banco.Colora();
        banco.lavagna->ChiudiTavolozza();
        // The drawing went to the pictures folder instead.
        QCOMPARE(banco.Colorati(QStringLiteral("Immagini")).size(), 1);

        // A folder under a file cannot be made either, so neither folder takes the drawing.
        banco.stato.CartellaImmagini = banco.stato.CartellaColorati + QStringLiteral("/Immagini");
        banco.Colora();
        banco.lavagna->ChiudiTavolozza();
        // One message names where keeping was tried, including the pictures folder.
        QCOMPARE(banco.piattaforma.Messaggi().size(), 1);
        QVERIFY(banco.piattaforma.Messaggi().first().startsWith(QStringLiteral("Non ho potuto conservare il disegno.")));
        QVERIFY(banco.piattaforma.Messaggi().first().contains(QDir::toNativeSeparators(banco.stato.CartellaImmagini)));
        banco.stato.CartellaImmagini = banco.cartella.filePath(QStringLiteral("Immagini"));
        // With the pictures folder back, clearing the card keeps the colouring that was lost at
        // the close.
        banco.lavagna->CartaScaricata(false);
        QCOMPARE(banco.Colorati(QStringLiteral("Immagini")).size(), 2);
    }

    // Kept drawings are never a colouring page, at random or chosen.
    void iColoratiNonSonoPagine()
    {
        Banco banco;
        // The kept drawings' folder lies inside the drawings folder, beside the pages the board
        // picks from.
        QDir().mkpath(banco.stato.CartellaColorati);
        const QString colorato = banco.stato.CartellaColorati + QStringLiteral("/colorato.png");
        Pagina(QSize(300, 200), RossoPieno).save(colorato);
        // Three random loads, none of which may pick the kept drawing, so none gives a base page.
        for (int i = 0; i < 3; ++i) {
            banco.lavagna->LoadBase(QString());
            QCOMPARE(banco.lavagna->PercorsoBase(), QString());
        }
        // The fake file dialog returns the kept drawing as the chosen background.
        banco.piattaforma.file.enqueue(SceltaFile{colorato, 0});
        QVERIFY(!banco.lavagna->SfondoAggiungi());
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("È un disegno già colorato: scegli un disegno da colorare.||avviso")});
        QCOMPARE(banco.lavagna->PercorsoSfondo(), QString());
        QVERIFY(!banco.stato.SchedaModificata);
    }

    // Before the last word only the page behind the finished lines shows.
    void paginaScopertaRigaPerRiga()
    {
        // Lines come in card coordinates; the page shows only where finished lines overlap it,
        // clipped to its own rectangle.
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200));
        banco.lavagna->LoadBase(QString());
        SuperficieDisegno &picx = banco.Picx();
        QCOMPARE(picx.geometry(), QRect(200, 0, 300, 200));
        banco.lavagna->RigaCompletata(QRect(0, 220, 700, 40));
        QVERIFY(picx.isHidden()); // that line lay below the page
        banco.lavagna->RigaCompletata(QRect(0, 0, 700, 40));
        QVERIFY(picx.isVisible());
        // The line spans x 0 to 700 on the card but the mask is in the surface's own pixels, so it
        // covers the full 300 width and the 40 rows of the line.
        QCOMPARE(picx.mask(), QRegion(0, 0, 300, 40));
        banco.lavagna->RigaCompletata(QRect(0, 180, 700, 40));
        // The line from y 180 to 220 overlaps the 200-high page only from 180 to 200, a 20-row
        // band.
        QCOMPARE(picx.mask(), QRegion(0, 0, 300, 40) + QRegion(0, 180, 300, 20));
        banco.lavagna->SchedaCompletata();
        QVERIFY(banco.lavagna->Completata());
        // A finished card shows the whole page: an empty mask means no mask.
        QVERIFY(picx.mask().isEmpty());
        QVERIFY(picx.isVisible() && picx.isEnabled());
        banco.lavagna->CartaScaricata(false);
        QVERIFY(!banco.lavagna->Completata());
        // Clearing the card ends completion but leaves the page unmasked until the next line.
        QVERIFY(picx.mask().isEmpty());
        banco.lavagna->RigaCompletata(QRect(0, 0, 700, 40));
        QCOMPARE(picx.mask(), QRegion(0, 0, 300, 40));
        // The palette opened by the adult shows the whole page.
        banco.lavagna->MostraTavolozza();
        // The adult's palette clears any mask, whatever lines are finished.
        QVERIFY(picx.mask().isEmpty());
    }

    // Canc on a page with no base picture: a white page, in one step.
    void cancSenzaBase()
    {
        Banco banco;
        // The card's own background sets the page's size; the drawings folder holds only a picture
        // that cannot be read.
        QTemporaryDir altrove;
        const QString mio = altrove.filePath(QStringLiteral("mio.png"));
        Pagina(QSize(200, 100), BluPieno).save(mio);
        // The background comes from outside the drawings folder, so the folder holds no readable
        // page.
        banco.lavagna->LoadBase(mio);
        QVERIFY(ScriviContenuto(banco.stato.CartellaDisegni + QStringLiteral("rotto.png"), "non sono un'immagine"));
        // With only an unreadable file to pick from, the random load gives a white page.
        banco.lavagna->LoadBase(QString());
        QCOMPARE(banco.Pixel(QPoint(40, 40)), Bianco);
        banco.Colora();
        QCOMPARE(banco.Pixel(QPoint(40, 40)), RossoPieno);
        const int passi = banco.lavagna->Gesti().ContaUndo();
        QVERIFY(banco.lavagna->TastoRilasciato(Qt::Key_Delete));
        QCOMPARE(banco.Pixel(QPoint(40, 40)), Bianco);
        // Delete on that page whitens it as one undo step.
        QCOMPARE(banco.lavagna->Gesti().ContaUndo(), passi + 1);
    }

    // A picture cut short or too large is refused with its reason: the page and the card's
    // background stay as they were.
    void sfondoRifiutato_data()
    {
        // Each row builds a file the board must refuse, the message its refusal must start with,
        // and the reason a card opening with that background would report.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("formato");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("messaggio");
        // How a card opening with it as its background names it.
        QTest::addColumn<RifiutoImmagine>("rifiuto");
        QTest::newRow("cut GIF") << "taglio.gif" << QByteArray("GIF") << 300 << "Non riesco a leggere l'immagine"
                                 << RifiutoImmagine::Troncata;
        // The check for a cut file does not look inside PNG's compressed pixels: the decoder stops there.
        QTest::newRow("cut PNG") << "taglio.png" << QByteArray("PNG") << 900 << "Non riesco a leggere l'immagine"
                                 << RifiutoImmagine::Danneggiata;
        QTest::newRow("cut JPEG") << "taglio.jpg" << QByteArray("JPEG") << 900 << "Non riesco a leggere l'immagine"
                                  << RifiutoImmagine::Troncata;
        QTest::newRow("16-bit 4000 x 3000 PNG") << "grande.png" << QByteArray("PNG") << 0 << "L'immagine è troppo grande."
                                                << RifiutoImmagine::TroppoGrande;
        QTest::newRow("metafile too costly to draw") << "rettangoli.wmf" << QByteArray("WMF") << 0
                                                     << "Immagine troppo complessa." << RifiutoImmagine::TroppoComplessa;
    }

    void sfondoRifiutato()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, formato);
        QFETCH(int, byte);
        QFETCH(QString, messaggio);
        QFETCH(RifiutoImmagine, rifiuto);
        Banco banco;
        const QString mio = banco.cartella.filePath(QStringLiteral("mio.png"));
        Pagina(QSize(200, 100), BluPieno).save(mio);
        // The background that must survive each refusal.
        banco.lavagna->LoadBase(mio);
        QByteArray dati;
        QBuffer buffer(&dati);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        if (formato == "WMF") {
            // The metafile from RettangoliATuttoCampo, which the board refuses as too costly to
            // draw.
            dati = RettangoliATuttoCampo(99'990);
        } else if (formato == "GIF") {
            // Qt writes no GIF: a shipped page, cut.
            dati = Contenuto(Sorgente(u"data/Disegni/la casa.gif")).left(byte);
            // The shipped GIF must be longer than the cut, or the file would not be cut at all.
            QVERIFY(dati.size() == byte);
        } else if (byte > 0) {
            // A drawing of many colours, so that the cut falls in the middle of its pixels.
            QImage disegno(300, 200, QImage::Format_RGB32);
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 300; ++x)
                    disegno.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
            QVERIFY(disegno.save(&buffer, formato.constData()));
            QVERIFY(dati.size() > byte * 2);
            dati.truncate(byte);
        } else {
            // 4000 x 3000 pixels at 8 bytes each would decode to 96,000,000 bytes.
            QImage enorme(4000, 3000, QImage::Format_RGBA64);
            enorme.fill(Qt::green);
            QVERIFY(enorme.save(&buffer, "PNG"));
        }
        const QString percorso = banco.cartella.filePath(nome);
        QVERIFY(ScriviContenuto(percorso, dati));
        banco.piattaforma.file.enqueue(SceltaFile{percorso, 0});
        // The fake file dialog hands over the bad file; SfondoAggiungi refuses it with one
        // message.
        QVERIFY(!banco.lavagna->SfondoAggiungi());
        QCOMPARE(banco.piattaforma.Messaggi().size(), 1);
        QVERIFY2(banco.piattaforma.Messaggi().first().startsWith(messaggio), qPrintable(banco.piattaforma.Messaggi().first()));
        // The background path and the page both stay as they were.
        QCOMPARE(banco.lavagna->PercorsoSfondo(), mio);
        QCOMPARE(banco.Pixel(QPoint(10, 10)), BluPieno);
        QVERIFY(!banco.stato.SchedaModificata);
        // LoadBase on the same file reports the reason as a number, without a message; the cut PNG
        // gives Danneggiata rather than Troncata.
        QCOMPARE(banco.lavagna->LoadBase(percorso), rifiuto);
    }

    void copiaNegliAppunti()
    {
        Banco banco;
        banco.Disegno(QStringLiteral("a.png"), QSize(300, 200), BluPieno);
        banco.lavagna->LoadBase(QString());
        // The copy goes to the fake clipboard as the board's image, and an information message
        // with the title Copia follows.
        banco.lavagna->CopiaDisegno();
        QCOMPARE(banco.piattaforma.appunti, banco.lavagna->Gesti().Immagine());
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Ho copiato il disegno negli appunti.|Copia|informazione")});
    }
};

// A full application is needed because the tests show windows and send them mouse and key events.
QTEST_MAIN(TestLavagnaDisegno)
#include "test_lavagnadisegno.moc"
