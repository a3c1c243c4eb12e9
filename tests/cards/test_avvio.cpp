/*
 * Drives Form1 through start and exit on a BancoForm1 bench. The bench provides a base folder and
 * a fake platform that records the dialogs, messages and calls made and replays queued answers.
 * Each slot builds its own bench and can write a settings file before Form_Load. It then checks
 * the recorded calls, the program state and the settings written on close. Settings and answers
 * must be in place before the Form_Load, key or click that reads them, or the defaults are used.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include "aspetto/colori.h"
#include "piattaforma/ritmoanimazioni.h"
#include "cards/areascheda.h"
#include "cards/form1.h"
#include "cards/riga.h"
#include "cards/tessera.h"
#include "model/salvataggioscheda.h"
#include "support/bancoform1.h"
#include "support/contenutofile.h"

class TestAvvio : public QObject {
    Q_OBJECT

private:
    // A one-line card whose picture exists, saved in the bench's card folder.
    static QString SchedaDiProva(BancoForm1 &banco, const QString &nome)
    {
        // The picture must exist, or the card's only line would be dropped as missing when the
        // card loads.
        const QString immagine = banco.stato.CartellaIcone + QStringLiteral("casa.png");
        QImage(8, 8, QImage::Format_RGB32).save(immagine);
        const QString percorso = banco.stato.CartellaSchede + nome;
        const QString errore = SalvaScheda(percorso, TestataScheda{}, {{immagine, QStringLiteral("CASA")}}, QString(),
                                           banco.stato.CartellaBase);
        // An empty string means SalvaScheda reported an error, and callers check for that.
        return errore.isEmpty() ? percorso : QString();
    }

private slots:
    // Test mode keeps QStandardPaths away from the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void primoAvvioChiedeUnaScheda()
    {
        BancoForm1 banco;
        // The bench creates these three folders before any Form_Load.
        for (const char *cartella : {"Schede", "Icone", "Disegni"})
            QVERIFY(QDir(banco.base.filePath(QString::fromLatin1(cartella))).exists());

        // With no settings file this is a first run, and it asks for a card with exactly one open
        // dialog.
        banco.form->Form_Load({});
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
        const DialogoFile &dialogo = banco.piattaforma.dialoghiFile.first();
        QCOMPARE(dialogo.titolo, QStringLiteral("Cerca nuove schede"));
        QVERIFY(!dialogo.salva);
        QCOMPARE(dialogo.cartella, banco.stato.CartellaSchede);
        QCOMPARE(dialogo.estensione, QStringLiteral("crd"));
        QCOMPARE(dialogo.indiceFiltro, 0);
        // The first filter accepts both .crd and .crdz files.
        QCOMPARE(dialogo.filtri.first().maschere, (QStringList{QStringLiteral("*.crd"), QStringLiteral("*.crdz")}));
        // The first run ends with no card opened.
        QVERIFY(banco.stato.PercorsoScheda.isEmpty());
    }

    void chiusuraScriveLeImpostazioni()
    {
        BancoForm1 banco;
        // An empty temporary file made beforehand must be gone once the window closes.
        QFile temporaneo(banco.stato.FileTemporaneo);
        QVERIFY(temporaneo.open(QIODevice::WriteOnly));
        temporaneo.close();

        banco.form->Form_Load({});
        banco.form->close();

        QVERIFY(!QFile::exists(banco.stato.FileTemporaneo));
        const QString ini = banco.Ini();
        // Defaults written on the first close: the run counter starts at 1 and the usual settings
        // are stored.
        for (const char *riga : {"[PATH]", "Count=1", "[SETTING]", "Adjust=-1", "MaxItem=20", "[EDITOR]",
                                 "Trasparente=9333333", "SfondoBMP=12632256", "LivelliUndo=50"})
            QVERIFY2(ini.contains(QString::fromLatin1(riga)), riga);
        // No [COLORS] section is written here.
        QVERIFY(!ini.contains(QStringLiteral("[COLORS]")));
    }

    void avviiSuccessiviNonChiedono()
    {
        BancoForm1 banco;
        // Count=4 marks a later run; Adjust=0 turns proportional pictures off.
        banco.ScriviIni("[PATH]\r\nCount=4\r\n[SETTING]\r\nMaxItem=7\r\nAdjust=0\r\n");
        banco.form->Form_Load({});
        // No platform call at all: neither a dialog nor a message.
        QVERIFY(banco.piattaforma.chiamate.isEmpty());
        QCOMPARE(banco.stato.ContaAvvii, 4);
        QCOMPARE(banco.stato.MaxRighe, 7);
        QVERIFY(!banco.stato.ImmaginiProporzionate);
        banco.form->close();
        // Closing writes the run counter plus one.
        QVERIFY(banco.Ini().contains(QStringLiteral("Count=5")));
    }

    // A settings file too large to be read is said once at start, the defaults are used, and
    // the file is left as it was when the program ends.
    void impostazioniNonLette()
    {
        BancoForm1 banco;
        // 2 MiB of ';' push the file past the 1 MB limit while the MaxItem line stays at its head.
        const QByteArray grande = "[SETTING]\r\nMaxItem=7\r\n" + QByteArray(2 * 1024 * 1024, ';');
        banco.ScriviIni(grande);
        banco.form->Form_Load({});
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList(QStringLiteral("Non ho letto le impostazioni di «%1»: il file supera 1 MB. Uso quelle di partenza.||avviso")
                                 .arg(QDir::toNativeSeparators(banco.ini->IniPath()))));
        // MaxItem=7 is not applied, so the default of 20 remains.
        QCOMPARE(banco.stato.MaxRighe, 20);
        banco.form->close();
        // The warning is not repeated at close.
        QCOMPARE(banco.piattaforma.Messaggi().size(), 1);
        // The oversized file is left byte for byte as it was.
        QCOMPARE(Contenuto(banco.ini->IniPath()), grande);
    }

    void rigaDiComando_data()
    {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<bool>("aperta");
        // %1 becomes the card's path, which holds the spaces of "la mia scheda.crd".
        QTest::newRow("tra virgolette, con spazi") << QStringList{QStringLiteral("\"%1\"")} << true;
        QTest::newRow("divisa dagli spazi") << QStringList{QStringLiteral("%1")} << true;
        QTest::newRow("spazi intorno") << QStringList{QStringLiteral("  %1  ")} << true;
        QTest::newRow("file mancante") << QStringList{QStringLiteral("\"%1.manca\"")} << false;
        // Kept whole, so a save or the recovery copy still finds it from any working folder.
        QTest::newRow("relativa alla cartella di lavoro") << QStringList{QStringLiteral("\"%nome\"")} << true;
    }

    void rigaDiComando()
    {
        QFETCH(QStringList, argomenti);
        QFETCH(bool, aperta);
        BancoForm1 banco;
        const QString scheda = SchedaDiProva(banco, QStringLiteral("la mia scheda.crd"));
        QVERIFY(!scheda.isEmpty());
        // A path handed over unquoted arrives split at its blanks.
        const QString lavoro = QDir::currentPath();
        // The working folder moves to the card folder so a bare file name resolves; it is restored
        // right after Form_Load.
        QVERIFY(QDir::setCurrent(QFileInfo(scheda).path()));
        QStringList parti;
        // Taken by value, so replace works on a local copy of the pattern.
        for (QString argomento : argomenti)
            parti += argomento.replace(QStringLiteral("%nome"), QFileInfo(scheda).fileName())
                         .replace(QStringLiteral("%1"), scheda)
                         .split(u' ');

        banco.form->Form_Load(parti);
        QVERIFY(QDir::setCurrent(lavoro));
        // The stored path is always the full one, even when a bare name was given.
        QCOMPARE(banco.stato.PercorsoScheda, aperta ? scheda : QString());
        // The first line's word shows whether the card's content really loaded.
        QCOMPARE(banco.form->PicLine.front()->parola, aperta ? QStringLiteral("CASA") : QString());
        // Never the first-run dialog, and a missing file says nothing.
        QVERIFY(banco.piattaforma.DiTipo(QStringLiteral("ScegliFile")).isEmpty());
        QVERIFY(banco.piattaforma.DiTipo(QStringLiteral("Messaggio")).isEmpty());
    }

    // Escape and the close glyph end the program at once; with the exit locked, in play mode
    // they ask first, and only a click on "Sì" ends it.
    void uscita_data()
    {
        QTest::addColumn<bool>("bloccata");
        QTest::addColumn<bool>("progetto");
        QTest::addColumn<bool>("croce");
        QTest::addColumn<bool>("clicSi");
        QTest::addColumn<bool>("domanda");
        QTest::addColumn<bool>("chiusa");
        // Both exit routes run through the same four cases.
        for (const bool croce : {false, true}) {
            const QByteArray via = croce ? "close glyph" : "Escape";
            QTest::newRow(via + ", free") << false << false << croce << false << false << true;
            QTest::newRow(via + ", locked, no") << true << false << croce << false << true << false;
            QTest::newRow(via + ", locked, click on Sì") << true << false << croce << true << true << true;
            // In project mode the locked exit asks nothing.
            QTest::newRow(via + ", locked, project mode") << true << true << croce << false << false << true;
        }
    }
    void uscita()
    {
        QFETCH(bool, bloccata);
        QFETCH(bool, progetto);
        QFETCH(bool, croce);
        QFETCH(bool, clicSi);
        QFETCH(bool, domanda);
        QFETCH(bool, chiusa);
        BancoForm1 banco;
        // Blocco in the settings sets the exit lock.
        banco.ScriviIni(QByteArray("[PATH]\r\nCount=1\r\n[SETTING]\r\nBlocco=") + (bloccata ? "1" : "0") + "\r\n");
        banco.form->Form_Load({});
        // Keys and clicks sent to the window need it exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(banco.form.get()));
        QCOMPARE(banco.stato.Blocco, bloccata);
        QWindow *finestra = banco.form->windowHandle();
        if (progetto)
            QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(banco.stato.ModoProgetto, progetto ? 1 : 0);
        // Queued before the key so ConfermaConClic finds the answer; it stays unused when no
        // question comes.
        banco.piattaforma.clicConferma.enqueue(clicSi);
        if (croce)
            QTest::mouseClick(finestra, Qt::LeftButton, {}, QPoint(banco.form->width() - 12, 12));
        else
            QTest::keyClick(finestra, Qt::Key_Escape);
        QList<FakePiattaforma::Chiamata> domande;
        if (domanda)
            domande.append({QStringLiteral("ConfermaConClic"), {QStringLiteral("Vuoi uscire da Velumbo?")}});
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("ConfermaConClic")), domande);
        QCOMPARE(banco.form->isHidden(), chiusa);
        QCOMPARE(banco.form->Scaricata(), chiusa);
        // Settings are written only when the program really ends, moving Count from 1 to 2.
        QCOMPARE(banco.Ini().contains(QStringLiteral("Count=2")), chiusa);
        if (chiusa)
            QVERIFY(banco.Ini().contains(QStringLiteral("Blocco=") + (bloccata ? u'1' : u'0')));
    }

    void escapeMentreSiApreLaSchedaDellaRigaDiComando()
    {
        BancoForm1 banco;
        const QString scheda = SchedaDiProva(banco, QStringLiteral("casa.crd"));
        banco.ScriviIni("[PATH]\r\nCount=1\r\n");
        // Escape on the fly-in's fifth step, before the event loop has ever run.
        RitmoAnimazioni::AlPasso(5, [&] { QTest::keyClick(banco.form->windowHandle(), Qt::Key_Escape); });
        // Opening a card from the start arguments starts the tiles' fly-in.
        banco.form->Form_Load({scheda});
        // The window knows it closed, so the start routine ends the program instead of entering
        // an event loop whose quit was lost; the key first brought the flying tiles home.
        QVERIFY(banco.form->Scaricata());
        QVERIFY(banco.form->isHidden());
        QCOMPARE(banco.form->P1.size(), std::size_t(4));
        for (const Tessera *tessera : banco.form->P1)
            QCOMPARE(tessera->pos(), tessera->casa);
    }

    void finestraEModelloDelleTessere()
    {
        BancoForm1 banco;
        banco.ScriviIni("[PATH]\r\nCount=1\r\n");
        banco.form->Form_Load({});
        Form1 &form = *banco.form;
        const QRect schermo = form.screen()->geometry();
        // The window covers the whole screen and has no frame.
        QCOMPARE(form.geometry(), schermo);
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        const int w = schermo.width();
        // Two 20×20 boxes 2 pixels from the top, the minimise box just left of the close box.
        QCOMPARE(form.RettChiudi, (Rett{w - 22, 2, w - 2, 22}));
        QCOMPARE(form.RettRiduci, (Rett{w - 44, 2, w - 24, 22}));
        // The card area leaves 50 pixels at both sides, 120 at the top and 30 at the bottom.
        QCOMPARE(form.PicScheda->geometry(), QRect(50, 120, w - 100, schermo.height() - 150));

        const Tessera *modello = form.P1.front();
        // The first tile in P1 is a hidden 35×40 model with an 18-point bold font.
        QCOMPARE(modello->geometry(), QRect(0, 0, 35, 40));
        QVERIFY(modello->isHidden());
        QCOMPARE(modello->font().pointSize(), 18);
        QVERIFY(modello->font().bold());
    }

    void sfondoEGlifi()
    {
        BancoForm1 banco;
        banco.ScriviIni("[PATH]\r\nCount=1\r\n");
        banco.form->Form_Load({});
        Form1 &form = *banco.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The top row should match the first band and the bottom row the second; the game colour
        // darkened by 60 is where the gradient starts.
        const QList<Colore> bande = CalcolaSfumatura(VariaColore(Form1::ColoreGioco, -60), Form1::ColoreGioco, 30, 0);
        QImage schermata = form.grab().toImage();
        QCOMPARE(DaQColor(schermata.pixelColor(10, 0)), bande[0]);
        QCOMPARE(DaQColor(schermata.pixelColor(10, form.height() - 1)), bande[1]);
        // Away from the edges the background is the plain game colour.
        QCOMPARE(DaQColor(schermata.pixelColor(10, 60)), Form1::ColoreGioco);

        const QPoint chiudi = form.RettChiudi.AQRect().center();
        const QColor rosso(255, 0, 0), grigio(0x94, 0x94, 0x94);
        // The close glyph is grey at rest and red while hovered; QTRY waits for the repaint that
        // follows the mouse.
        QCOMPARE(form.grab().toImage().pixelColor(chiudi), grigio);
        QTest::mouseMove(form.windowHandle(), chiudi);
        QTRY_COMPARE(form.grab().toImage().pixelColor(chiudi), rosso);
        QTest::mouseMove(form.windowHandle(), QPoint(300, 20));
        QTRY_COMPARE(form.grab().toImage().pixelColor(chiudi), grigio);

        // A click on the glyph closes the window.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, chiudi);
        QVERIFY(form.isHidden());
    }

    void riduciAIcona()
    {
        BancoForm1 banco;
        banco.ScriviIni("[PATH]\r\nCount=1\r\n");
        banco.form->Form_Load({});
        QVERIFY(QTest::qWaitForWindowExposed(banco.form.get()));
        // The boxes' own edges do not count as inside.
        QTest::mouseClick(banco.form->windowHandle(), Qt::LeftButton, {},
                          QPoint(banco.form->RettRiduci.left, banco.form->RettRiduci.top + 5));
        // The click on the box's left edge did not minimise.
        QVERIFY(!banco.form->isMinimized());
        QTest::mouseClick(banco.form->windowHandle(), Qt::LeftButton, {}, banco.form->RettRiduci.AQRect().center());
        // Minimising is asynchronous, so the check retries.
        QTRY_VERIFY(banco.form->isMinimized());
        // Minimised, not hidden.
        QVERIFY(!banco.form->isHidden());
    }
};

QTEST_MAIN(TestAvvio)
#include "test_avvio.moc"
