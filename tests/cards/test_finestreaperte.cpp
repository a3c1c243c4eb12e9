/*
 * Tests the windows reached from the card window: the settings dialog, the icon editor FrmEdit,
 * the About dialog and the help window. Every test builds its own BancoForm1, calls Avvia and
 * drives the form with key clicks, mouse clicks or direct calls. Dialogs are answered from the
 * dialogoAperto callback, and menu choices, answers and file choices are queued before the step
 * that uses them. Results are read back from the form's widgets, from the calls recorded on
 * banco.piattaforma (filtered by DiTipo) and from its messages. Ctrl+M switches project mode,
 * which several tests need before a settings window will open.
 */
#include <QCheckBox>
#include <QDialog>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

#include "about/finestraguida.h"
#include "cards/form1.h"
#include "cards/pixelottoscheda.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "iconeditor/frmedit.h"
#include "support/azioniform1.h"
#include "support/bancoform1.h"

// The windows the main window opens: the settings dialog, the About box and the help.
class TestFinestreAperte : public QObject {
    Q_OBJECT

private slots:
    // QStandardPaths test mode moves the standard locations to test folders, so settings and files
    // written here stay out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Cmd[6] and F12 only work in project mode: before Ctrl+M the button is hidden and F12 opens
    // nothing, after it the button sits at x 379 with its key in the tooltip, and a second Ctrl+M
    // hides it again.
    void impostazioniSoloInProgetto()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QWindow *finestra = form.windowHandle();
        QVERIFY(form.Cmd[6]->isHidden());
        QTest::keyClick(finestra, Qt::Key_F12);
        // An empty Dialogo list proves that F12 was ignored outside project mode.
        QVERIFY(banco.piattaforma.DiTipo(QStringLiteral("Dialogo")).isEmpty());

        QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(form.Cmd[6]->isVisible());
        QCOMPARE(form.Cmd[6]->geometry().left(), 379);
        QCOMPARE(form.Cmd[6]->toolTip(), QStringLiteral("Opzioni scheda     F12"));
        // Two ways to open the same dialog in a row, F12 and then a click on Cmd[6]; each must
        // record a frmSetting dialog.
        QTest::keyClick(finestra, Qt::Key_F12);
        banco.Clic(form.Cmd[6]);
        const auto dialoghi = banco.piattaforma.DiTipo(QStringLiteral("Dialogo"));
        // Two records, one from the key at 43 and one from the click at 44, both named frmSetting
        // in their first argument.
        QCOMPARE(dialoghi.size(), 2);
        for (const auto &dialogo : dialoghi)
            QCOMPARE(dialogo.argomenti.first(), QStringLiteral("frmSetting"));

        QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(form.Cmd[6]->isHidden());
    }

    // The line height is raised to 200 from the settings dialog. The long word no longer fits, so
    // a warning names that line, yet the height is still applied and the card counts as changed.
    void unaRigaTroppoAltaPerLeParole()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        RigheInProgetto(banco, {QStringLiteral("ORSO"), QStringLiteral("ABCDEFGHILMNOPQRS")});
        // Cleared so that the last check proves it was the dialog that marked the card as changed.
        banco.stato.SchedaModificata = false;
        // Runs when the form opens a dialog: shows it, sets Text1 to 200, then clicks Command2 and
        // Command3 in that order.
        banco.piattaforma.dialogoAperto = [](QDialog &dialogo) {
            dialogo.show();
            auto *altezza = dialogo.findChild<QSpinBox *>(QStringLiteral("Text1"));
            altezza->setValue(200);
            dialogo.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
            dialogo.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        };
        QTest::keyClick(form.windowHandle(), Qt::Key_F12);

        // 17 letters no longer fit beside a picture as wide as a 200-pixel line is high.
        const int entrano = (form.PicLine[0]->width() - 200 - 6) / (form.P1[0]->width() - 5);
        QVERIFY(entrano >= 4 && entrano < 17);
        // Each recorded message is its text followed by "||" and a kind, here avviso; the list
        // must hold exactly this one.
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Attenzione, la dimensione impostata non permette\nil contenimento delle "
                                            "tessere in una o più linee:\n\nLinea: 2\n||avviso")});
        QCOMPARE(banco.stato.Testata.AltezzaRighe, 200);
        QCOMPARE(form.PicLine[0]->height(), 200);
        QVERIFY(banco.stato.SchedaModificata);
    }

    // Unchecking Check1 in the settings clears ImmaginiProporzionate. The value reaches the
    // settings file only after the form has closed and unloaded, where banco.Ini() then finds
    // Adjust=0.
    void immaginiProporzionateFinoAlFileDelleImpostazioni()
    {
        BancoForm1 banco;
        banco.Avvia();
        QVERIFY(banco.stato.ImmaginiProporzionate);
        // Project mode first, since the settings dialog opens only there.
        QTest::keyClick(banco.form->windowHandle(), Qt::Key_M, Qt::ControlModifier);
        banco.piattaforma.dialogoAperto = [](QDialog &dialogo) {
            dialogo.findChild<QCheckBox *>(QStringLiteral("Check1"))->click();
            dialogo.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        };
        QTest::keyClick(banco.form->windowHandle(), Qt::Key_F12);
        QVERIFY(!banco.stato.ImmaginiProporzionate);
        banco.form->close();
        QVERIFY(banco.form->Scaricata());
        QVERIFY(banco.Ini().contains(QStringLiteral("Adjust=0")));
    }

    // A line picture opens in FrmEdit with its own file and no file dialog. A missing file opens
    // nothing, project mode hides and shows the editor, and the context menu opens an empty
    // editor.
    void pixelottoDaUnaRigaEDalMenu()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QWindow *finestra = form.windowHandle();
        RigheInProgetto(banco, {QStringLiteral("ORSO"), QStringLiteral("ALA")});
        // The first line's picture is loaded from its own path, and the second line's file is
        // removed to give the missing-file case below.
        const QString orso = form.Image1[0]->percorso;
        form.Image1[0]->Carica(orso);
        QFile::remove(form.Image1[1]->percorso);

        // A picture whose file is gone opens nothing; one that exists opens in the editor, owned
        // by the main window as a dialog is, so the window system keeps it above.
        form.Image1_MouseUp(1, Qt::LeftButton, 2);
        QVERIFY(!form.findChild<FrmEdit *>());
        banco.Clic(form.Image1[0], {-1, -1}, Qt::ControlModifier);
        auto *editor = form.findChild<FrmEdit *>();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->NomeFile(), orso);
        // No file dialog was recorded, so the editor received the path directly.
        QVERIFY(banco.piattaforma.dialoghiFile.isEmpty());
        QCOMPARE(editor->windowType(), Qt::Dialog);
        QCOMPARE(editor->windowHandle()->transientParent(), finestra);

        // Leaving project mode hides it, entering shows it again.
        form.CambiaModo(6);
        QVERIFY(editor->isHidden());
        form.CambiaModo(6);
        QVERIFY(editor->isVisible());
        editor->close();
        // The closed editor goes away only when deferred deletions are delivered; without this,
        // the findChild check below would still find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!form.findChild<FrmEdit *>());

        // The menu choice is queued before the right-click so the popup returns it at once.
        banco.piattaforma.vociMenu.enqueue(3);
        QTest::mouseClick(finestra, Qt::RightButton, {}, QPoint(600, 10));
        editor = form.findChild<FrmEdit *>();
        QVERIFY(editor && editor->isVisible());
        // Opened from the menu, the editor has no file name.
        QCOMPARE(editor->NomeFile(), QString());
    }

    // A minimised editor comes back, restored and in front, whichever way it is called for.
    void pixelottoMinimizzatoTorna_data()
    {
        QTest::addColumn<int>("modo"); // 0 "Crea icone...", 1 Ctrl+click on a picture, 2 project mode again
        QTest::newRow("crea icone") << 0;
        QTest::newRow("ctrl+clic") << 1;
        QTest::newRow("modo progetto") << 2;
    }
    // The editor started by AvviaIcone is minimised, then called for again by one of the three
    // ways in the data. It must end visible and not minimised; the Ctrl+click way must also load
    // the line's picture.
    void pixelottoMinimizzatoTorna()
    {
        QFETCH(int, modo);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        RigheInProgetto(banco, {QStringLiteral("ORSO")});
        form.AvviaIcone();
        // Pixelotto().Editor() gives the one editor instance, the same one AvviaIcone showed.
        FrmEdit *editor = &form.Pixelotto().Editor();
        editor->showMinimized();
        QVERIFY(editor->isMinimized());
        if (modo == 0) {
            form.AvviaIcone();
        } else if (modo == 1) {
            form.Image1_MouseUp(0, Qt::LeftButton, 2);
            QCOMPARE(editor->NomeFile(), form.Image1[0]->percorso);
        } else {
            // Leaving and re-entering project mode is the third way of calling the editor back.
            form.CambiaModo(6);
            form.CambiaModo(6);
        }
        QVERIFY(editor->isVisible());
        QVERIFY(!editor->isMinimized());
    }

    // Keys typed in the editor stay there: Ctrl+N gives a new icon, not a new card.
    void tastiDiPixelottoRestanoLi()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        RigheInProgetto(banco, {QStringLiteral("ORSO"), QStringLiteral("ALA")});
        form.AvviaIcone();
        FrmEdit *editor = &form.Pixelotto().Editor();
        // The key clicks below go to the active window, so the test waits until the editor is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        for (Qt::Key tasto : {Qt::Key_N, Qt::Key_A, Qt::Key_E})
            QTest::keyClick(editor->windowHandle(), tasto, Qt::ControlModifier);
        // The card still has two lines and the second word is unchanged, so neither Ctrl+N nor
        // Ctrl+E reached the form.
        QCOMPARE(form.NumeroRighe(), 2);
        QCOMPARE(form.PicLine[1]->parola, QStringLiteral("ALA"));
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1); // the editor's own "Apri un'icona"
    }

    // An icon opened from a line and saved, under any name, is that line's picture at once;
    // every line showing the file written shows it anew.
    void salvataggioNelleRighe_data()
    {
        QTest::addColumn<QString>("nome"); // "" saves over the file opened
        QTest::addColumn<bool>("modificata");
        QTest::newRow("con un altro nome") << QStringLiteral("orso nuovo.ico") << true;
        QTest::newRow("sullo stesso file") << QString() << false;
    }
    void salvataggioNelleRighe()
    {
        QFETCH(QString, nome);
        QFETCH(bool, modificata);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        RigheInProgetto(banco, {QStringLiteral("ORSO"), QStringLiteral("ALA"), QStringLiteral("ORA")});
        // An icon for the first and the third line, a picture of its own for the second.
        const QString icona = banco.stato.CartellaIcone + QStringLiteral("orso.ico");
        // A plain white 32×32 image, so any black pixel at its centre afterwards can only come
        // from the editor.
        QImage chiara(32, 32, QImage::Format_RGB32);
        chiara.fill(Qt::white);
        QVERIFY(chiara.save(icona));
        for (int k : {0, 2}) {
            QVERIFY(form.CaricaImmagineRiga(k, icona));
        }
        QVERIFY(form.CaricaImmagineRiga(1, form.Image1[1]->percorso));
        // Cleared so that the final compare reflects only the save.
        banco.stato.SchedaModificata = false;

        form.Image1_MouseUp(0, Qt::LeftButton, 2);
        FrmEdit *editor = &form.Pixelotto().Editor();
        QCOMPARE(editor->NomeFile(), icona);
        // OptTool4 is selected and one click lands at (5, 5) inside picContainer, mapped into
        // editor coordinates because the click is sent to the editor's window. The checks below
        // expect this to leave the saved image black at (16, 16).
        QTest::mouseClick(editor->findChild<QWidget *>(QStringLiteral("OptTool4")), Qt::LeftButton);
        QWidget *vista = editor->findChild<QWidget *>(QStringLiteral("picContainer"));
        QTest::mouseClick(editor->windowHandle(), Qt::LeftButton, {}, vista->mapTo(editor, QPoint(5, 5)));
        const QString salvata = nome.isEmpty() ? icona : banco.stato.CartellaIcone + nome;
        if (nome.isEmpty()) {
            // Ctrl+S goes to the active window, so the editor must be active first.
            QVERIFY(QTest::qWaitForWindowActive(editor));
            QTest::keyClick(editor->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        } else {
            // The file choice is queued before the action runs, because "Salva con nome" asks for
            // a file name.
            banco.piattaforma.file.enqueue(SceltaFile{salvata, 0});
            const QList<QAction *> azioni = editor->findChildren<QAction *>();
            (*std::find_if(azioni.begin(), azioni.end(),
                           [](const QAction *a) { return a->text() == QStringLiteral("Salva con &nome..."); }))->trigger();
        }
        // On failure, QVERIFY2 prints every message recorded.
        QVERIFY2(banco.piattaforma.Messaggi().isEmpty(), qPrintable(banco.piattaforma.Messaggi().join(u'\n')));
        // Samples the centre pixel of line k's picture.
        const auto nera = [&form](int k) { return form.Image1[k]->Immagine().pixelColor(16, 16) == QColor(Qt::black); };
        QCOMPARE(form.Image1[0]->percorso, salvata);
        QVERIFY(nera(0));
        QVERIFY(!nera(1));
        // The third line shows the file written only when that is its own.
        QCOMPARE(nera(2), nome.isEmpty());
        QCOMPARE(form.Image1[2]->percorso, icona);
        QCOMPARE(banco.stato.SchedaModificata, modificata);
    }

    // The editor's "Setting..." action opens the settings dialog on the page where Text2 is shown.
    void impostazioniDiPixelottoAllaTerzaPagina()
    {
        BancoForm1 banco;
        banco.Avvia();
        QTest::keyClick(banco.form->windowHandle(), Qt::Key_M, Qt::ControlModifier);
        banco.form->AvviaIcone();
        bool terza = false;
        // terza is captured by reference and set inside the callback, while the dialog is open.
        banco.piattaforma.dialogoAperto = [&](QDialog &dialogo) {
            // Shown first because a child widget reports isVisible false while its dialog is
            // hidden.
            dialogo.show();
            terza = dialogo.findChild<QWidget *>(QStringLiteral("Text2"))->isVisible();
        };
        const QList<QAction *> azioni = banco.form->Pixelotto().Editor().findChildren<QAction *>();
        const auto setting = std::find_if(azioni.begin(), azioni.end(),
                                          [](const QAction *a) { return a->text() == QStringLiteral("Setting..."); });
        // The action must exist before it is triggered.
        QVERIFY(setting != azioni.end());
        (*setting)->trigger();
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Dialogo")).last().argomenti.first(), QStringLiteral("frmSetting"));
        QVERIFY(terza);
    }

    // An icon saved by Pixelotto becomes a line picture whose transparent part shows the
    // picture background.
    void unIconaDiPixelottoNellaScheda()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        RigheInProgetto(banco, {QStringLiteral("ORSO")});
        // A 32×32 image that is transparent at x 0–15 and red at x 16–31, saved as PNG and then
        // converted to an icon through the editor's "Salva con nome".
        QImage mezza(32, 32, QImage::Format_ARGB32);
        mezza.fill(Qt::transparent);
        for (int y = 0; y < 32; ++y)
            for (int x = 16; x < 32; ++x)
                mezza.setPixelColor(x, y, Qt::red);
        const QString origine = banco.stato.CartellaIcone + QStringLiteral("mezza.png");
        QVERIFY(mezza.save(origine));
        const QString icona = banco.stato.CartellaIcone + QStringLiteral("mezza.ico");
        FrmEdit *editor = &form.Pixelotto().Editor();
        editor->CaricaImmagine(origine);
        // Queued before the trigger, which asks for the name to save under.
        banco.piattaforma.file.enqueue(SceltaFile{icona, 0});
        const QList<QAction *> azioni = editor->findChildren<QAction *>();
        const auto salva = std::find_if(azioni.begin(), azioni.end(),
                                        [](const QAction *a) { return a->text() == QStringLiteral("Salva con &nome..."); });
        QVERIFY(salva != azioni.end());
        (*salva)->trigger();
        QVERIFY(QFileInfo::exists(icona));

        // A background colour unlike both halves, applied to the layout before the icon is loaded
        // into the line.
        banco.stato.Testata.Colori.SfondoImmagini = RGB(0, 200, 0);
        form.AggiornaLayout();
        ImmagineRiga *immagine = form.Image1[0];
        QVERIFY(immagine->Carica(icona));
        immagine->percorso = icona;
        // The current line's frame leaves the picture's colours as they are.
        QVERIFY(form.PicLine[0]->Corrente());
        // The rendered line is sampled at a quarter and at three quarters of the picture's width,
        // at its vertical centre. The left sample falls in the transparent half and must show the
        // background green, the right one falls in the red half.
        const QImage vista = form.PicLine[0]->grab().toImage();
        const QRect posto = immagine->geometry();
        QCOMPARE(vista.pixelColor(posto.left() + posto.width() / 4, posto.center().y()), QColor(0, 200, 0));
        QCOMPARE(vista.pixelColor(posto.left() + 3 * posto.width() / 4, posto.center().y()), QColor(Qt::red));
    }

    // With a changed icon open, closing the card window asks about the icon: Annulla keeps form
    // and editor, No lets the form unload.
    void uscireChiedeDellIcona()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        RigheInProgetto(banco, {QStringLiteral("ORSO")});
        form.Image1_MouseUp(0, Qt::LeftButton, 2);
        QVERIFY(form.findChild<FrmEdit *>());
        banco.stato.SchedaModificata = false;
        // Cleared so that the question is found as the first message.
        banco.piattaforma.chiamate.clear();

        // The opened picture counts as unsaved work only once changed; Annulla keeps everything open.
        auto *editor = form.findChild<FrmEdit *>();
        // Editor() returns a const reference, so the cast is needed to mark the icon as changed.
        const_cast<EditorIcona &>(editor->Editor()).ImpostaModificata(true);
        banco.piattaforma.risposte.enqueue(Risposta::Annulla);
        form.close();
        QVERIFY(!form.Scaricata());
        QVERIFY(form.findChild<FrmEdit *>());
        // section takes the text before the first '|', dropping the message kind.
        QCOMPARE(banco.piattaforma.Messaggi().first().section(u'|', 0, 0), QStringLiteral("Vuoi salvare questa icona?"));

        banco.piattaforma.risposte.enqueue(Risposta::No);
        form.close();
        QVERIFY(form.Scaricata());
    }

    // The entry chosen from the Cmd[3] menu opens frmSplash. The test pairs queued choice 3 with
    // the entry at index 2.
    void informazioniDalMenuAiuto()
    {
        BancoForm1 banco;
        banco.Avvia();
        banco.piattaforma.vociMenu.enqueue(3);
        banco.Clic(banco.form->Cmd[3]);
        QCOMPARE(banco.piattaforma.menu.last().at(2).testo, QStringLiteral("&Info programma"));
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Dialogo")).last().argomenti.first(), QStringLiteral("frmSplash"));
    }

    void guidaDaF1EDalMenu_data()
    {
        QTest::addColumn<bool>("dalMenu");
        QTest::newRow("F1") << false;
        QTest::newRow("\"&Contenuto\"") << true;
    }

    // F1, or menu choice 1 on Cmd[3], opens one FinestraGuida showing FinestraGuida::Indice.
    void guidaDaF1EDalMenu()
    {
        QFETCH(bool, dalMenu);
        BancoForm1 banco;
        banco.Avvia();
        if (dalMenu) {
            banco.piattaforma.vociMenu.enqueue(1);
            banco.Clic(banco.form->Cmd[3]);
        } else {
            QTest::keyClick(banco.form->windowHandle(), Qt::Key_F1);
        }
        auto *guida = banco.form->findChild<FinestraGuida *>();
        QVERIFY(guida && guida->isVisible());
        QCOMPARE(guida->Pagina->source(), FinestraGuida::Indice);
    }
};

// QTEST_MAIN creates the application and runs each private slot in order, feeding each _data
// function's rows to the test of the same name; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestFinestreAperte)
#include "test_finestreaperte.moc"
