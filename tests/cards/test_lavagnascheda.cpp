/*
 * Drives Form1 through a test bench to check the drawing board behind a card's lines. When a line
 * is finished, the page behind its strip is uncovered, and when the card is complete the palette
 * opens with a surface that takes clicks. The helpers write a solid-colour page into the drawings
 * folder and save a card whose lines use pictures from the bench. Each test builds its own
 * BancoForm1 and calls Avvia before using banco.form. Results are read through the form's Lavagna,
 * the platform's recorded calls and messages, and the state folders.
 */
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "piattaforma/ritmoanimazioni.h"
#include "cards/areascheda.h"
#include "cards/form1.h"
#include "cards/riga.h"
#include "drawing/frmtoolbox.h"
#include "drawing/lavagnadisegno.h"
#include "drawing/superficiedisegno.h"
#include "model/lettorescheda.h"
#include "model/salvataggioscheda.h"
#include "model/statoprogramma.h"
#include "support/azioniform1.h"
#include "support/bancoform1.h"
#include "support/contenutofile.h"

namespace {
// Pure red serves both as a page colour and as the colour the bucket fill is expected to leave
// under the click.
constexpr Colore RossoPieno = RGB(255, 0, 0);

// Writes an RGB32 image of the given size, filled with one colour, into the drawings folder under
// nome and returns the full path. With the default size the page is 200 x 100.
QString Pagina(BancoForm1 &banco, const QString &nome, Colore colore, QSize dimensione = {200, 100})
{
    QImage pagina(dimensione, QImage::Format_RGB32);
    pagina.fill(AQColor(colore));
    const QString percorso = banco.stato.CartellaDisegni + nome;
    pagina.save(percorso);
    return percorso;
}

// Saves one line per word, each line's picture being the bench image named after the word plus
// .png. Every call writes the same disegno.crd in the cards folder. SalvaScheda's result is empty
// on success, so the path is returned only then and an empty string otherwise.
QString Scheda(BancoForm1 &banco, const QStringList &parole, const QString &sfondo = QString())
{
    QList<RigaDaSalvare> righe;
    for (const QString &parola : parole)
        righe.append({banco.Immagine(parola + QStringLiteral(".png")), parola});
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("disegno.crd");
    return SalvaScheda(percorso, TestataScheda(), righe, sfondo, banco.stato.CartellaBase).isEmpty() ? percorso
                                                                                                    : QString();
}

// The palette is looked up as a child of the form, so a null result means no FrmToolBox child is
// present at that moment.
FrmToolBox *Tavolozza(const Form1 &form) { return form.findChild<FrmToolBox *>(); }

// Joins every recorded message with newlines and searches for the close-drawing question, so the
// question counts whichever message carried it.
bool ChiusuraChiesta(const BancoForm1 &banco)
{
    return banco.piattaforma.Messaggi().join(u'\n').contains(QStringLiteral("Vuoi chiudere il disegno?"));
}
} // namespace

class TestLavagnaScheda : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps the standard locations the bench may use apart from the user's own ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Play-mode path: a two-line card is loaded, finishing the first line uncovers only that
    // line's strip of the page, and finishing the second completes the card and opens the palette.
    void ilBambinoFinisceEColora()
    {
        BancoForm1 banco;
        // Larger than the card area: it lies behind every line.
        Pagina(banco, QStringLiteral("pagina.bmp"), RGB(255, 255, 255), QSize(2000, 1500));
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("SOLE"), QStringLiteral("ALA")})));
        // The surface starts hidden because nothing has been uncovered before any line is
        // finished.
        SuperficieDisegno *picx = form.Lavagna()->Superficie();
        QVERIFY(picx->isHidden());

        for (QChar c : QStringLiteral("SOLE"))
            Digita(form.PicScheda, c);
        // The finished line uncovers the page behind it only, which does not take the mouse yet.
        QVERIFY(form.PicLine[0]->isHidden());
        QVERIFY(picx->isVisible());
        QVERIFY(!picx->isEnabled());
        QCOMPARE(picx->mask(), QRegion(form.PicLine[0]->geometry().translated(-picx->pos())) & QRegion(picx->rect()));
        QVERIFY(!Tavolozza(form));

        for (QChar c : QStringLiteral("ALA"))
            Digita(form.PicScheda, c);
        // Completing the second line finishes the card, and exactly one dialog is recorded for it.
        QVERIFY(form.Completata());
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Dialogo")).size(), 1);
        QVERIFY(Tavolozza(form) && form.Lavagna()->TavolozzaAperta());
        QVERIFY(picx->isEnabled());

        // The bucket, through the main window as a child's click arrives.
        banco.stato.SchedaModificata = false;
        // The card area's centre in surface coordinates; subtracting the content rectangle's
        // top-left turns it into a pixel of the drawing image.
        const QPoint punto = picx->mapFrom(form.PicScheda, form.PicScheda->rect().center());
        const QPoint pixel = punto - picx->contentsRect().topLeft();
        // Sent to the form's window at the point mapped to form coordinates, so the click reaches
        // the surface through normal hit-testing.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, picx->mapTo(&form, punto));
        QCOMPARE(ColoreInPunto(form.Lavagna()->Gesti().Immagine(), pixel), RossoPieno);
        // The card file holds no drawing: colouring leaves the card unchanged.
        QVERIFY(!banco.stato.SchedaModificata);
        // After the fill no mask is set any more, so the whole surface shows.
        QVERIFY(picx->mask().isEmpty());

        // Ctrl+C on the window puts the drawing image into the platform's clipboard record.
        QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(banco.piattaforma.appunti, form.Lavagna()->Gesti().Immagine());

        // Closed, the drawing is kept; a double click on the card area brings it back.
        form.Lavagna()->ChiudiTavolozza();
        // Posted deferred deletes are delivered here so the closed palette is gone before the
        // folder and visibility checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing stores exactly one file in the coloured-drawings folder.
        QCOMPARE(QDir(banco.stato.CartellaColorati).entryList(QDir::Files).size(), 1);
        QVERIFY(!picx->isVisible());
        // The double click lands at the card area's centre in form coordinates.
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, form.PicScheda->geometry().center());
        QVERIFY(form.Lavagna()->TavolozzaAperta());
        QVERIFY(picx->isVisible() && picx->isEnabled());
        QCOMPARE(ColoreInPunto(form.Lavagna()->Gesti().Immagine(), pixel), RossoPieno);
        // On reopening, every line of the finished card stays hidden behind the shown drawing.
        for (const Riga *riga : std::as_const(form.PicLine))
            QVERIFY(riga->isHidden());
        QVERIFY(!banco.stato.SchedaModificata);
    }

    // A drawing that could not be kept when the palette closed is kept when the program ends.
    void disegnoConservatoAllUscita()
    {
        BancoForm1 banco;
        Pagina(banco, QStringLiteral("pagina.bmp"), RGB(255, 255, 255));
        banco.Avvia();
        Form1 &form = *banco.form;
        // The card has one line, so typing UVA finishes it and opens the palette; the click then
        // paints on the surface.
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("UVA")})));
        for (QChar c : QStringLiteral("UVA"))
            Digita(form.PicScheda, c);
        QVERIFY(form.Lavagna()->TavolozzaAperta());
        SuperficieDisegno *picx = form.Lavagna()->Superficie();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, picx->mapTo(&form, picx->rect().center()));

        // chopped(1) drops the folder path's trailing separator, so a plain file takes the
        // folder's own name and blocks it.
        const QString colorati = banco.stato.CartellaColorati;
        QVERIFY(ScriviContenuto(colorati.chopped(1), "occupato"));
        const QString immagini = banco.stato.CartellaImmagini;
        // The pictures folder is pointed inside the blocked path as well, so it cannot be created
        // under a file either.
        banco.stato.CartellaImmagini = colorati + QStringLiteral("Immagini");
        // Earlier calls are cleared so the message check sees only what closing the palette
        // produced.
        banco.piattaforma.chiamate.clear();
        form.Lavagna()->ChiudiTavolozza();
        QVERIFY(banco.piattaforma.Messaggi().join(u'\n').contains(QStringLiteral("Non ho potuto conservare il disegno.")));

        // The blocking file is removed and the pictures folder restored before close, so the exit
        // path can store the drawing as the single png.
        QVERIFY(QFile::remove(colorati.chopped(1)));
        banco.stato.CartellaImmagini = immagini;
        form.close();
        QCOMPARE(QDir(colorati).entryList({QStringLiteral("*.png")}, QDir::Files).size(), 1);
    }

    void ilSuggerimentoCheFinisceLaScheda()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("UVA")})));
        for (int i = 0; i < 3; ++i)
            form.Image1_MouseUp(0, Qt::RightButton, 7);
        // A card completed by hints opens the palette with an enabled surface, just as typing
        // does.
        QVERIFY(form.Completata());
        QVERIFY(form.Lavagna()->TavolozzaAperta());
        QVERIFY(form.Lavagna()->Superficie()->isEnabled());
    }

    void sfondoDellaSchedaSalvatoERiletto()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QWindow *finestra = form.windowHandle();
        // A card with one line, ORSO, is set up in project mode before the background is chosen.
        RigheInProgetto(banco, {QStringLiteral("ORSO")});
        const QString sfondo = Pagina(banco, QStringLiteral("mio sfondo.png"), RossoPieno);
        banco.stato.SchedaModificata = false;

        // The queued choice answers the file dialog that Ctrl+D opens with the red image.
        banco.piattaforma.file.enqueue(SceltaFile{sfondo, 0});
        QTest::keyClick(finestra, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(banco.piattaforma.dialoghiFile.last().titolo, QStringLiteral("Cerca immagine per sfondo"));
        // Choosing a background presses Ck2, hides the lines, shows the surface and marks the card
        // changed.
        QVERIFY(form.Ck2->isChecked());
        QVERIFY(form.PicLine[0]->isHidden());
        QVERIFY(form.Lavagna()->Superficie()->isVisible());
        QVERIFY(banco.stato.SchedaModificata);
        QCOMPARE(form.Lavagna()->PercorsoSfondo(), sfondo);

        // Releasing the button shows the lines again.
        banco.Clic(form.Ck2);
        QVERIFY(form.PicLine[0]->isVisible());
        QVERIFY(form.Lavagna()->Superficie()->isHidden());

        const QString percorso = banco.stato.CartellaSchede + QStringLiteral("orso.crd");
        QVERIFY(form.SchedaSalva(percorso, false));
        // Stored as the pictures are, so the card finds it in another base folder too.
        QCOMPARE(LettoreScheda(percorso).Leggi().testata.ImmagineSfondo, QStringLiteral("..\\Disegni\\mio sfondo.png"));
        // Reloading turns the stored relative path back into the full one and paints the red
        // background into the drawing image.
        QVERIFY(form.SchedaCarica(percorso));
        QCOMPARE(form.Lavagna()->PercorsoSfondo(), sfondo);
        QCOMPARE(ColoreInPunto(form.Lavagna()->Gesti().Immagine(), QPoint(10, 10)), RossoPieno);
    }

    // Two ways to start choosing a background; nothing is queued in piattaforma.file, so the
    // dialog returns no file.
    void sceltaDelloSfondoAnnullata_data()
    {
        QTest::addColumn<bool>("dalMenu");
        QTest::addColumn<bool>("premuto");
        QTest::newRow("Ctrl+D shows the drawing anyway") << false << true;
        QTest::newRow("\"Cambia disegno\" leaves the button") << true << false;
    }

    void sceltaDelloSfondoAnnullata()
    {
        QFETCH(bool, dalMenu);
        QFETCH(bool, premuto);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        RigheInProgetto(banco, {QStringLiteral("ORSO")});
        banco.stato.SchedaModificata = false;
        if (dalMenu) {
            // Menu entry 1 is queued as the answer, and the right click at (600, 10) opens a
            // six-entry menu whose entries 2 and 4 are checked by text.
            banco.piattaforma.vociMenu.enqueue(1);
            QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, QPoint(600, 10));
            QCOMPARE(banco.piattaforma.menu.last().size(), 6);
            QCOMPARE(banco.piattaforma.menu.last().at(2).testo, QStringLiteral("Crea icone..."));
            QCOMPARE(banco.piattaforma.menu.last().at(4).testo, QStringLiteral("Condividi scheda..."));
        } else {
            QTest::keyClick(form.windowHandle(), Qt::Key_D, Qt::ControlModifier);
        }
        // Either way exactly one file dialog appears. Only the keyboard path leaves Ck2 pressed,
        // and neither path marks the card changed or sets a background.
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
        QCOMPARE(form.Ck2->isChecked(), premuto);
        QVERIFY(!banco.stato.SchedaModificata);
        QCOMPARE(form.Lavagna()->PercorsoSfondo(), QString());
    }

    // Three actions that replace or leave the card: Ctrl+N, loading another card, and Ctrl+M.
    void laTavolozzaSiChiudeSenzaDomanda_data()
    {
        QTest::addColumn<int>("azione");
        QTest::newRow("new card") << 0;
        QTest::newRow("card opened") << 1;
        QTest::newRow("leaving project mode") << 2;
    }

    void laTavolozzaSiChiudeSenzaDomanda()
    {
        QFETCH(int, azione);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QWindow *finestra = form.windowHandle();
        // The other card is saved first, then project mode is set up with one line.
        const QString altra = Scheda(banco, {QStringLiteral("PANE")});
        RigheInProgetto(banco, {QStringLiteral("ORSO")});
        // The double click at (600, 10) opens the palette in project mode.
        QTest::mouseDClick(finestra, Qt::LeftButton, {}, QPoint(600, 10));
        QVERIFY(form.Lavagna()->TavolozzaAperta());
        banco.stato.SchedaModificata = false;
        switch (azione) {
        case 0:
            QTest::keyClick(finestra, Qt::Key_N, Qt::ControlModifier);
            break;
        case 1:
            QVERIFY(form.SchedaCarica(altra));
            break;
        case 2:
            QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
            break;
        }
        // Pending deletes are delivered so a palette scheduled for deletion no longer shows up as
        // a child of the form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!form.Lavagna()->TavolozzaAperta());
        QVERIFY(!Tavolozza(form));
        // None of the three actions asks whether to close the drawing.
        QVERIFY(!ChiusuraChiesta(banco));
        QVERIFY(form.Lavagna()->Superficie()->isHidden());
    }

    void escDuranteLoSpruzzo()
    {
        BancoForm1 banco;
        Pagina(banco, QStringLiteral("pagina.bmp"), RGB(255, 255, 255));
        banco.Avvia();
        Form1 &form = *banco.form;
        QWindow *finestra = form.windowHandle();
        // Ctrl+M then Ctrl+N start a new project card; the double click opens the palette, and
        // clicking Ck2 shows the surface.
        QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
        QTest::keyClick(finestra, Qt::Key_N, Qt::ControlModifier);
        QTest::mouseDClick(finestra, Qt::LeftButton, {}, QPoint(600, 10));
        banco.Clic(form.Ck2);
        banco.stato.StrumentoCorrente = Strumento::Aerografo;
        // Escape is registered with RitmoAnimazioni::AlPasso at step 3. The button is only
        // pressed, never released, so Escape arrives while the airbrush is spraying.
        RitmoAnimazioni::AlPasso(3, [&] { QTest::keyClick(finestra, Qt::Key_Escape); });
        SuperficieDisegno *picx = form.Lavagna()->Superficie();
        QTest::mousePress(finestra, Qt::LeftButton, {}, picx->mapTo(&form, QPoint(50, 50)));
        // Escape unloads the card and stops the spray without asking about the drawing.
        QVERIFY(form.Scaricata());
        QVERIFY(!form.Lavagna()->Gesti().Spruzzando());
        QVERIFY(!ChiusuraChiesta(banco));
    }

    // In play mode only a finished card opens the palette again.
    void doppioClicInProgettoOAllaFine()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("SOLE")})));
        // In play mode, with the card not finished, the double click leaves the palette closed;
        // after Ctrl+M the same gesture opens it.
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, form.PicScheda->geometry().center());
        QVERIFY(!form.Lavagna()->TavolozzaAperta());
        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(600, 10));
        QVERIFY(form.Lavagna()->TavolozzaAperta());
        QVERIFY(form.Lavagna()->Superficie()->isEnabled());
        // With the background button down, closing the palette puts it up with the lines.
        banco.Clic(form.Ck2);
        QVERIFY(form.Ck2->isChecked());
        form.Lavagna()->ChiudiTavolozza();
        QVERIFY(!form.Ck2->isChecked());
        QVERIFY(form.PicLine[0]->isVisible());
    }

    void ogniSchedaHaLaSuaPagina()
    {
        BancoForm1 banco;
        // The page is written before Avvia, and the new project card made with Ctrl+M and Ctrl+N
        // takes it as its base page.
        const QString pagina = Pagina(banco, QStringLiteral("fattoria.bmp"), RossoPieno);
        banco.Avvia();
        Form1 &form = *banco.form;
        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        QTest::keyClick(form.windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(form.Lavagna()->PercorsoBase(), pagina);

        // Four pictures are added to the bench before the automatic fill.
        for (const char *nome : {"ape.png", "bue.png", "cane.png", "dado.png"})
            banco.Immagine(QString::fromLatin1(nome));
        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        // Unloading the card clears the base page. After AutoFill with EVA the page is back and
        // the drawing at (10, 10) is red.
        form.SchedaScarica(false);
        QCOMPARE(form.Lavagna()->PercorsoBase(), QString());
        form.AutoFill(QStringLiteral("EVA"));
        QCOMPARE(form.Lavagna()->PercorsoBase(), pagina);
        QCOMPARE(ColoreInPunto(form.Lavagna()->Gesti().Immagine(), QPoint(10, 10)), RossoPieno);
    }
};

QTEST_MAIN(TestLavagnaScheda)
#include "test_lavagnascheda.moc"
