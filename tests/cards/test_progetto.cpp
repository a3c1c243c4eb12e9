/*
 * Drives Form1 in project mode, where an adult builds a card: adding lines from chosen pictures,
 * editing words and the title in the shared Text1 editor, saving and reopening, scrolling and
 * deleting lines. Other tests switch between project and play mode, where leaving project mode
 * builds the letter tiles in P1. They also check a new card, a mode change, Escape or an opening
 * that arrives while tiles are still being made, using RitmoAnimazioni::AlPasso to run such an
 * action at a chosen step. File dialogs and menus are answered from queues on the bench's
 * platform, and its recorded calls are read back.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "piattaforma/ritmoanimazioni.h"
#include "cards/areascheda.h"
#include "cards/editorparola.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "cards/riquadrotitolo.h"
#include "model/salvataggioscheda.h"
#include "support/azioniform1.h"
#include "support/bancoform1.h"
#include "support/contenutofile.h"
#include "support/metafileostili.h"

namespace {
// Hidden lines, such as the one left after every line is deleted, are skipped, so an empty card
// gives an empty list.
QStringList Parole(const Form1 &form)
{
    QStringList parole;
    for (const Riga *riga : form.PicLine)
        if (!riga->isHidden())
            parole.append(riga->parola);
    return parole;
}

// Unlike Parole it also takes hidden lines' pictures, so the whole set of pictures can be compared
// after a reload.
QStringList Immagini(const Form1 &form)
{
    QStringList immagini;
    for (const ImmagineRiga *immagine : form.Image1)
        immagini.append(immagine->percorso);
    return immagini;
}
} // namespace

class TestProgetto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Ctrl+M enters project mode: the state becomes 1, Ck1 is checked and the add button Cmd[4]
    // appears. Each click on Cmd[4] takes the next queued file.
    void unAdultoFaUnaSchedaELaRiapre()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QWindow *finestra = form.windowHandle();

        QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(banco.stato.ModoProgetto, 1);
        QVERIFY(form.Ck1->isChecked());
        QVERIFY(!form.Cmd[4]->isHidden());

        for (const char *nome : {"gatto.png", "cane.png", "orso bruno.png"}) {
            banco.piattaforma.file.enqueue(SceltaFile{banco.Immagine(QString::fromLatin1(nome)), 0});
            banco.Clic(form.Cmd[4]);
        }
        QCOMPARE(banco.piattaforma.dialoghiFile.last().titolo, QStringLiteral("Carica immagine"));
        // Each word comes from its picture's file name in capitals; for example orso bruno.png
        // gives ORSO BRUNO.
        QCOMPARE(Parole(form), (QStringList{QStringLiteral("GATTO"), QStringLiteral("CANE"), QStringLiteral("ORSO BRUNO")}));

        // The adult retypes the second word in place.
        banco.Clic(form.PicLine[1], form.Geometria.RettTesto.AQRect().center());
        QVERIFY(form.Text1->isVisible());
        // The blanks around the word are typed on purpose: the stored word is trimmed and
        // upper-cased, so "  cagnolino " becomes CAGNOLINO.
        QTest::keyClicks(form.Text1, QStringLiteral("  cagnolino "));
        QTest::keyClick(finestra, Qt::Key_Return);
        QVERIFY(form.Text1->isHidden());
        QCOMPARE(form.PicLine[1]->parola, QStringLiteral("CAGNOLINO"));

        const QString file = banco.stato.CartellaSchede + QStringLiteral("animali.crd");
        // Ctrl+S takes the queued path, and the title box then shows the file name without its
        // extension.
        banco.piattaforma.file.enqueue(SceltaFile{file, 0});
        QTest::keyClick(finestra, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(banco.stato.PercorsoScheda, file);
        QCOMPARE(form.PicDes->Testo(), QStringLiteral("animali"));
        // The pictures are recorded after saving so they can be compared with the reopened card.
        const QStringList immagini = Immagini(form);

        // Cmd[0] empties the card, which leaves no visible line.
        banco.Clic(form.Cmd[0]);
        QCOMPARE(Parole(form), QStringList());

        banco.piattaforma.file.enqueue(SceltaFile{file, 0});
        // Ctrl+O reopens the same file. Words, pictures and title come back, and the card is not
        // marked changed.
        QTest::keyClick(finestra, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Parole(form), (QStringList{QStringLiteral("GATTO"), QStringLiteral("CAGNOLINO"), QStringLiteral("ORSO BRUNO")}));
        QCOMPARE(Immagini(form), immagini);
        QCOMPARE(form.PicDes->Testo(), QStringLiteral("animali"));
        QVERIFY(!banco.stato.SchedaModificata);
    }

    // A picture chosen for a line that cannot be shown is refused with its reason.
    void immagineSceltaRifiutata()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        form.RigaAggiungi(QStringLiteral("SOLE"), false);
        const QString fitta = banco.stato.CartellaIcone + QStringLiteral("fitta.wmf");
        // The wmf written from TestoFitto(100, 30'000) is refused as too complex. The queued
        // choice hands it to a left-button release on picture 0.
        QVERIFY(ScriviContenuto(fitta, TestoFitto(100, 30'000)));
        banco.piattaforma.file.enqueue(SceltaFile{fitta, 0});
        form.Image1_MouseUp(0, Qt::LeftButton, 0);
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList(QStringLiteral("Impossibile leggere l'immagine \"%1\". Immagine troppo complessa.||critico").arg(fitta)));
        // After the refusal the picture stays empty while the word is kept.
        QVERIFY(form.Image1[0]->Immagine().isNull());
        QCOMPARE(form.PicLine[0]->parola, QStringLiteral("SOLE"));
    }

    void pulsantiDiScorrimento()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        // The card area is shrunk to 300 pixels before NewRect, so the up and down buttons appear
        // only when the sixth line is added.
        form.PicScheda->resize(form.PicScheda->width(), 300);
        form.NewRect();
        for (int i = 1; i <= 6; ++i) {
            form.RigaAggiungi(QStringLiteral("RIGA"), false);
            QCOMPARE(form.CmdGiu->isVisible(), i == 6);
            QCOMPARE(form.CmdSu->isVisible(), i == 6);
        }
        // Page Down scrolls until the last line is wholly inside, then stops by itself.
        QTest::keyPress(form.windowHandle(), Qt::Key_PageDown);
        // Scrolling runs on Timer1, and QTRY_VERIFY waits for it to stop while the key is still
        // held.
        QTRY_VERIFY(!form.Timer1.isActive());
        const Riga *ultima = form.PicLine.back();
        // The last line ends inside the card rectangle and within 5 pixels of its bottom.
        QVERIFY(ultima->y() + ultima->height() <= form.Geometria.RettScheda.bottom);
        QVERIFY(ultima->y() + ultima->height() > form.Geometria.RettScheda.bottom - 5);
        QTest::keyRelease(form.windowHandle(), Qt::Key_PageDown);

        // Deleting a line drops the card below the scrolling threshold: the down button hides and
        // the first line returns to the card's top.
        form.RigaElimina();
        QVERIFY(form.CmdGiu->isHidden());
        QTRY_COMPARE(form.PicLine.front()->y(), form.Geometria.RettScheda.top);
    }

    void regoleDellEditor()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QWindow *finestra = form.windowHandle();
        QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
        form.RigaAggiungi(QStringLiteral("SOLE"), false);

        form.SpostaTxt(0);
        QCoreApplication::processEvents(); // the editor selects its text once it has the focus
        QTest::keyClick(finestra, Qt::Key_End);
        QTest::keyClicks(form.Text1, QStringLiteral("5?x"));
        QCOMPARE(form.Text1->text(), QStringLiteral("SOLEx"));
        QCOMPARE(form.Text1->maxLength(), form.Geometria.CapacitaRiga());
        QTest::keyClick(finestra, Qt::Key_Return);

        // The title editor keeps digits and punctuation: " 5?" is appended and stored in
        // Testata.Testi[0] without the card getting a path.
        banco.Clic(form.PicDes);
        QVERIFY(form.Text1->isVisible());
        QCOMPARE(form.Text1->text(), QStringLiteral("Nuova scheda"));
        QCoreApplication::processEvents();
        QTest::keyClick(finestra, Qt::Key_End);
        QTest::keyClicks(form.Text1, QStringLiteral(" 5?"));
        QTest::keyClick(finestra, Qt::Key_Return);
        QCOMPARE(banco.stato.Testata.Testi[0], QStringLiteral("Nuova scheda 5?"));
        QCOMPARE(form.PicDes->Testo(), QStringLiteral("Nuova scheda 5?"));
        QVERIFY(banco.stato.PercorsoScheda.isEmpty());

        // A right click cleans the word and beeps when something went.
        form.SpostaTxt(0);
        // The accented letter is dropped, so PERCHÉ becomes PERCH and one beep is recorded.
        form.Text1->setText(QStringLiteral("PERCHÉ"));
        QTest::mouseClick(form.Text1, Qt::RightButton);
        QCOMPARE(form.Text1->text(), QStringLiteral("PERCH"));
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Beep")).size(), 1);
    }

    void cambioDiModo()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        // A plain click on Ck1 only shows the Control + Alt hint and leaves the box unchecked;
        // with both modifiers held it enters project mode.
        banco.Clic(form.Ck1);
        QCOMPARE(banco.stato.ModoProgetto, 0);
        QCOMPARE(banco.piattaforma.Messaggi(), QStringList{QStringLiteral("Premere Control + Alt||informazione")});
        QVERIFY(!form.Ck1->isChecked());

        banco.Clic(form.Ck1, {-1, -1}, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(banco.stato.ModoProgetto, 1);
        QVERIFY(form.Ck1->isChecked());
        // The pixel 5 from the right edge at height 100 checks the background colour for project
        // mode.
        QCOMPARE(DaQColor(form.grab().toImage().pixelColor(form.width() - 5, 100)), Form1::ColoreProgetto);

        // Two lines with pictures make a changed card with words, which leaving project mode asks
        // to save.
        form.RigaAggiungi(QStringLiteral("CASA"), false);
        form.Image1[0]->percorso = banco.Immagine(QStringLiteral("casa.png"));
        form.RigaAggiungi(QStringLiteral("ALA"), false);
        form.Image1[1]->percorso = banco.Immagine(QStringLiteral("ala.png"));
        banco.piattaforma.chiamate.clear();

        // Leaving asks to save a changed card with words, then builds the tiles silently.
        banco.Clic(form.Ck1);
        QCOMPARE(banco.stato.ModoProgetto, 0);
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("La scheda attuale non è stata salvata, salvo ora?||avviso")});
        QVERIFY(banco.piattaforma.DiTipo(QStringLiteral("Suono")).isEmpty());
        // Seven tiles, one for each letter of CASA and ALA; Cmd[4] hides and the background takes
        // the play colour.
        QCOMPARE(form.P1.size(), std::size_t(7));
        QVERIFY(form.Cmd[4]->isHidden());
        QCOMPARE(DaQColor(form.grab().toImage().pixelColor(form.width() - 5, 100)), Form1::ColoreGioco);

        // Homes on an 800-pixel screen: one slot every 30 pixels, A at 5.
        QMap<QString, QList<QPoint>> case_;
        // Tiles are grouped by letter. With A at 5 and one slot every 30, C is at 5 + 2·30 = 65, L
        // at 5 + 11·30 = 335 and S at 5 + 18·30 = 545. All four A share the home (5, 45).
        for (const Tessera *tessera : form.P1)
            case_[tessera->lettera].append(tessera->pos());
        QCOMPARE(case_[QStringLiteral("A")], QList<QPoint>(4, QPoint(5, 45)));
        QCOMPARE(case_[QStringLiteral("C")], QList<QPoint>{QPoint(65, 45)});
        QCOMPARE(case_[QStringLiteral("S")], QList<QPoint>{QPoint(545, 45)});
        QCOMPARE(case_[QStringLiteral("L")], QList<QPoint>{QPoint(335, 45)});

        // Ctrl+M also works as the way back into project mode.
        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(banco.stato.ModoProgetto, 1);
    }

    void eliminaRigheETessere()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        // With MaxRighe at 3, the three lines fill the card and the tiles come from the joined
        // words. A fourth line is refused with the limit message.
        banco.stato.MaxRighe = 3;
        for (const char *parola : {"UNO", "DUE", "TRE"})
            form.RigaAggiungi(QString::fromLatin1(parola), false);
        form.Tessere(QStringLiteral("UNODUETRE"));
        form.SelezionaRiga(2);

        form.RigaAggiungi(QStringLiteral("QUATTRO"), false);
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Raggiunto il limite massimo di linee: 3|Overflow|avviso")});
        QCOMPARE(form.NumeroRighe(), 3);

        // The last line goes, with one free tile for each of its letters.
        form.RigaElimina();
        QCOMPARE(Parole(form), (QStringList{QStringLiteral("UNO"), QStringLiteral("DUE")}));
        // The current line moves to 0. Six tiles remain, for UNO and DUE, and none of them is a T.
        QCOMPARE(form.RigaCorrente, 0);
        QString lettere;
        for (const Tessera *tessera : form.P1)
            lettere += tessera->lettera;
        QCOMPARE(lettere.size(), 6);
        QVERIFY(!lettere.contains(u'T'));

        // After the last two deletions one hidden line and one hidden tile remain.
        form.RigaElimina();
        form.RigaElimina();
        QVERIFY(form.PicLine.front()->isHidden());
        QCOMPARE(form.P1.size(), std::size_t(1));
        QVERIFY(form.P1.front()->isHidden());
    }

    void clicEChiusureDuranteIlVolo_data()
    {
        // Four interruptions: Cmd_Click(0), Ctrl+M, Escape and a second opening of the same card.
        QTest::addColumn<int>("azione");
        QTest::newRow("nuova scheda") << 0;
        QTest::newRow("cambio di modo") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("apri") << 3;
    }

    void clicEChiusureDuranteIlVolo()
    {
        QFETCH(int, azione);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        for (const char *parola : {"ALBERO", "FIORE"}) {
            form.RigaAggiungi(QString::fromLatin1(parola), false);
            form.Image1.back()->percorso = banco.Immagine(QString::fromLatin1(parola) + QStringLiteral(".png"));
        }
        const QString file = banco.stato.CartellaSchede + QStringLiteral("volo.crd");
        // The card saved here is both the one being opened and the target of the queued Ctrl+O
        // choice.
        form.SchedaSalva(file, false);

        // Something arrives while the third tile is on its way.
        banco.piattaforma.file.enqueue(SceltaFile{file, 0});
        bool arrivato = false;
        // The callback reschedules itself one step later until at least three tiles exist, then
        // runs the chosen action once. It captures itself by reference so it can re-register.
        std::function<void()> allaTerzaTessera = [&] {
            if (form.P1.size() < 3) {
                RitmoAnimazioni::AlPasso(1, allaTerzaTessera);
                return;
            }
            arrivato = true;
            switch (azione) {
            case 0: form.Cmd_Click(0); break;
            case 1: QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier); break;
            case 2: QTest::keyClick(form.windowHandle(), Qt::Key_Escape); break;
            case 3: form.SchedaCarica(file); break;
            }
        };
        RitmoAnimazioni::AlPasso(1, allaTerzaTessera);
        // While SchedaCarica runs, the registered steps fire the callback; arrivato confirms that
        // the action really ran.
        form.SchedaCarica(file);
        QVERIFY(arrivato);

        // Every tile left is a live child of the window, and none is placed in a line.
        for (const Tessera *tessera : form.P1)
            QCOMPARE(tessera->parentWidget(), &form);
        // Expected end states: one tile after a new card, project mode after Ctrl+M, an unloaded
        // card after Escape, and 11 tiles after the second opening, one per letter of ALBEROFIORE.
        switch (azione) {
        case 0: QCOMPARE(form.P1.size(), std::size_t(1)); break;
        case 1: QCOMPARE(banco.stato.ModoProgetto, 1); break;
        case 2: QVERIFY(form.Scaricata()); break;
        case 3: QCOMPARE(form.P1.size(), std::size_t(11)); break;
        }
    }

    void cambioDiModoDuranteLaRicostruzione()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QWindow *finestra = form.windowHandle();
        RigheInProgetto(banco, {QStringLiteral("ALBERO"), QStringLiteral("FIORE")});
        banco.stato.SchedaModificata = false;
        // Leaving project mode rebuilds the tiles; Ctrl+M comes again while they are being made.
        bool arrivato = false;
        // The callback presses Ctrl+M again at step 1, while the first Ctrl+M is still rebuilding
        // the tiles.
        RitmoAnimazioni::AlPasso(1, [&] {
            arrivato = true;
            QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
        });
        QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(arrivato);
        // Whatever mode it ended in, buttons, background and words all show that one.
        const bool progetto = banco.stato.ModoProgetto == 1;
        QCOMPARE(form.Ck1->isChecked(), progetto);
        // Cmd 0, 2, 4 and 5 are shown only in project mode.
        for (int i : {0, 2, 4, 5})
            QCOMPARE(form.Cmd[i]->isVisible(), progetto);
        for (const Riga *riga : form.PicLine)
            QCOMPARE(riga->parolaVisibile, progetto);
        // The pixel at (5, 100) checks the background colour against the mode the card ended in.
        QCOMPARE(form.grab().toImage().pixelColor(5, 100),
                 AQColor(progetto ? Form1::ColoreProgetto : Form1::ColoreGioco));
    }

    void aperturaDuranteIlRiordino()
    {
        // The layout refresh lets events run while it walks the tiles; a card opened then
        // brings tiles of its own.
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QList<RigaDaSalvare> righe;
        for (const char *parola : {"ALBERO", "FIORE", "MARE"})
            righe.append({banco.Immagine(QString::fromLatin1(parola) + QStringLiteral(".png")), QString::fromLatin1(parola)});
        TestataScheda testata;
        // Opening animation is turned off in the saved header.
        testata.AnimaApertura = false;
        const QString file = banco.stato.CartellaSchede + QStringLiteral("riordino.crd");
        QVERIFY(SalvaScheda(file, testata, righe, QString(), banco.stato.CartellaBase).isEmpty());
        banco.piattaforma.file.enqueue(SceltaFile{file, 0});
        bool arrivato = false;
        // The opening is registered at step 2 and fires during SchedaNuova's refresh.
        RitmoAnimazioni::AlPasso(2, [&] {
            arrivato = true;
            QTest::keyClick(form.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        });
        form.SchedaNuova();
        QVERIFY(arrivato);
        // 15 tiles is 6 + 5 + 4, the letters of ALBERO, FIORE and MARE, and every tile is parented
        // to the form.
        QCOMPARE(form.P1.size(), std::size_t(15));
        for (const Tessera *tessera : form.P1)
            QCOMPARE(tessera->parentWidget(), &form);
    }

    void editorAlPrimoCtrlInvio()
    {
        // The first opening of the session, by keyboard: typing replaces the whole word, also
        // when the letters were typed while the editor was being built and reach it before
        // any event pass.
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QWindow *finestra = form.windowHandle();
        RigheInProgetto(banco, {QStringLiteral("ORSO")});
        // Form_KeyUp is called directly with Return and 2, so the editor opens before any event
        // pass.
        form.Form_KeyUp(Qt::Key_Return, 2);
        QVERIFY(form.Text1->isVisible());
        // The typed word replaces ORSO entirely and is stored in capitals.
        QTest::keyClicks(form.Text1, QStringLiteral("orsetto"));
        QTest::keyClick(finestra, Qt::Key_Return);
        QCOMPARE(form.PicLine[0]->parola, QStringLiteral("ORSETTO"));
    }

    void incollaSegueLeRegole_data()
    {
        QTest::addColumn<bool>("titolo");
        QTest::addColumn<QString>("atteso");
        // Tabs and line ends never; in a word only letters and blanks.
        QTest::newRow("parola") << false << QStringLiteral("Orso Bruno");
        // Worked case: "Orso-1 \tBruno\n" pasted into a word loses the dash, digit, tab and line
        // end, giving "Orso Bruno". In the title only the tab and line end go.
        QTest::newRow("titolo") << true << QStringLiteral("Orso-1 Bruno");
    }

    void incollaSegueLeRegole()
    {
        QFETCH(bool, titolo);
        QFETCH(QString, atteso);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        RigheInProgetto(banco, {QStringLiteral("SOLE")});
        if (titolo)
            banco.Clic(form.PicDes);
        else
            form.SpostaTxt(0);
        // The title editor writes in the title box's letters, the word editor in the words'.
        QCOMPARE(form.Text1->font(), titolo ? form.PicDes->font() : form.PicLine[0]->font());
        QGuiApplication::clipboard()->setText(QStringLiteral("Orso-1 \tBruno\n"));
        // The paste goes to Text1 itself with Ctrl+V, so the editor's own filtering applies.
        QTest::keyClick(form.Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form.Text1->text(), atteso);
    }
};

QTEST_MAIN(TestProgetto)
#include "test_progetto.moc"
