/*
 * Tests the recovery copy that Velumbo keeps of an unsaved card, and of a drawing being coloured,
 * by checking it through FileRecupero. Three kinds of test are used. One runs a separate child
 * program that is killed and then started again. Others use a BancoForm1 bench that drives Form1
 * through a fake platform, which queues answers and records messages. The rest write files
 * straight into the recovery folder before start-up. Most tests set the recovery delay with
 * ImpostaRitardo before Avvia, so the copy appears only after that short wait.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "cards/areascheda.h"
#include "cards/form1.h"
#include "cards/recuperoscheda.h"
#include "drawing/disegnicolorati.h"
#include "drawing/lavagnadisegno.h"
#include "drawing/superficiedisegno.h"
#include "model/cartelle.h"
#include "model/filerecupero.h"
#include "model/lettorescheda.h"
#include "model/salvataggioscheda.h"
#include "support/azioniform1.h"
#include "support/bancoform1.h"
#include "support/contenutofile.h"

namespace {
// The text after || names the kind of message, as ||avviso and ||informazione do in the tests
// further down.
const QString Domanda = QStringLiteral("Velumbo si è chiuso senza salvare «animali». Vuoi recuperare la scheda?||domanda");

// Reads the card file back from disk, so the checks see what was really saved and not what a form
// shows.
QStringList Parole(const QString &scheda) { return LettoreScheda(scheda).Leggi().righe.Parole; }

// The child card screen is built beside this test.
QString Figlio() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("figlio_recupero")); }

// The lines of a child's report, "key value".
QHash<QString, QString> Rapporto(const QByteArray &uscita)
{
    // Each line is split at its first space. A key seen again has its new value joined to the old
    // one with a newline, so "parole A" then "parole B" give "A\nB". A line with no space gives an
    // empty value.
    QHash<QString, QString> valori;
    for (const QString &riga : QString::fromUtf8(uscita).split(u'\n', Qt::SkipEmptyParts)) {
        const QString chiave = riga.section(u' ', 0, 0);
        valori[chiave] += (valori.contains(chiave) ? QStringLiteral("\n") : QString()) + riga.section(u' ', 1);
    }
    return valori;
}
} // namespace

class TestRecuperoScheda : public QObject {
    Q_OBJECT

private slots:
    // Test mode makes QStandardPaths return test locations, so nothing here touches the user's own
    // folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A real Velumbo killed with SIGKILL right after a change, then started again.
    void uccisoDopoUnaModifica_data()
    {
        // Whether the restarted child answers yes to the recovery question.
        QTest::addColumn<bool>("recupera");
        QTest::newRow("Sì") << true;
        QTest::newRow("No") << false;
    }

    void uccisoDopoUnaModifica()
    {
        QFETCH(bool, recupera);
        // The child gets this base folder as its first argument, so it finds the same folders, the
        // ini and the icons prepared here.
        QTemporaryDir base;
        QVERIFY(base.isValid());
        StatoProgramma stato;
        PreparaCartelle(stato, base.path());
        QVERIFY(ScriviContenuto(base.filePath(QStringLiteral("Velumbo.ini")), "[PATH]\r\nCount=1\r\n"));
        // The saved card holds only GATTO. The CANE icon is there for the child's change, which
        // the recovered card later shows as GATTO,CANE.
        for (const char *nome : {"GATTO.png", "CANE.png"})
            QVERIFY(QImage(16, 16, QImage::Format_RGB32).save(stato.CartellaIcone + QLatin1String(nome)));
        const QString scheda = stato.CartellaSchede + QStringLiteral("animali.crd");
        QCOMPARE(SalvaScheda(scheda, {}, {{stato.CartellaIcone + QStringLiteral("GATTO.png"), QStringLiteral("GATTO")}},
                             QString(), base.path()),
                 QString());
        const FileRecupero recupero(stato.CartellaRecupero);

        QProcess figlio;
        // In "modifica" mode the child changes the card. The test waits up to 20 s for the
        // recovery description, which is written only once the change has settled.
        figlio.start(Figlio(), {base.path(), QStringLiteral("modifica"), scheda});
        QVERIFY(figlio.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(recupero.FileDescrizione()), 20000);
        figlio.kill();
        QVERIFY(figlio.waitForFinished());
        // CrashExit shows that the child was killed. A clean exit would have removed the copy, as
        // the "uscita" row below checks.
        QCOMPARE(figlio.exitStatus(), QProcess::CrashExit);
        QCOMPARE(figlio.readAllStandardOutput(), QByteArray("modificata\n"));
        // The card on disk is untouched, so the change lives only in the recovery copy.
        QCOMPARE(Parole(scheda), QStringList{QStringLiteral("GATTO")});

        // The same QProcess is reused now that the first run has finished. "riapri" reopens the
        // program with the given answer ready for its question.
        figlio.start(Figlio(),
                     {base.path(), QStringLiteral("riapri"), recupera ? QStringLiteral("si") : QStringLiteral("no")});
        QVERIFY(figlio.waitForFinished(60000));
        QCOMPARE(figlio.exitCode(), 0);
        const QHash<QString, QString> rapporto = Rapporto(figlio.readAllStandardOutput());
        // The question is asked with either answer, and the copy is gone afterwards with either
        // answer.
        QCOMPARE(rapporto.value(QStringLiteral("messaggio")), Domanda);
        QVERIFY(!recupero.Esiste());
        // The adult goes on in project mode; a card not taken back leaves the child's screen as it was.
        QCOMPARE(rapporto.value(QStringLiteral("progetto")), recupera ? QStringLiteral("1") : QStringLiteral("0"));
        if (recupera) {
            QCOMPARE(rapporto.value(QStringLiteral("parole")), QStringLiteral("GATTO,CANE"));
            QCOMPARE(rapporto.value(QStringLiteral("titolo")), QStringLiteral("animali"));
            QCOMPARE(rapporto.value(QStringLiteral("percorso")), scheda);
            QCOMPARE(rapporto.value(QStringLiteral("modificata")), QStringLiteral("1"));
            // Ctrl+S wrote where the card came from.
            QCOMPARE(rapporto.value(QStringLiteral("salvata")), QStringLiteral("1"));
            QCOMPARE(Parole(scheda), (QStringList{QStringLiteral("GATTO"), QStringLiteral("CANE")}));
        } else {
            // With No nothing is loaded, and the card on disk keeps only its saved word.
            QCOMPARE(rapporto.value(QStringLiteral("parole")), QString());
            QCOMPARE(Parole(scheda), QStringList{QStringLiteral("GATTO")});
            // The refused copy is moved into exactly one subfolder of Scartati, still holding the
            // changed words in Scheda.crd.
            const QDir scartati(stato.CartellaRecupero + QStringLiteral("Scartati"));
            const QStringList cartelle = scartati.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            QCOMPARE(cartelle.size(), 1);
            QCOMPARE(Parole(scartati.filePath(cartelle[0] + QStringLiteral("/Scheda.crd"))),
                     (QStringList{QStringLiteral("GATTO"), QStringLiteral("CANE")}));
        }
    }

    // Written only once the change has settled; gone when the card is saved, discarded or
    // the program ends cleanly; a failed save keeps it.
    void toltoQuandoNonServePiu_data()
    {
        // How the session ends, and whether the recovery copy should still exist afterwards.
        QTest::addColumn<QString>("come");
        QTest::addColumn<bool>("resta");
        QTest::newRow("salvata") << QStringLiteral("salva") << false;
        // Saving to a folder path cannot succeed, so the copy must outlive the failed save.
        QTest::newRow("salvataggio fallito") << QStringLiteral("salvaInUnaCartella") << true;
        QTest::newRow("scartata con No") << QStringLiteral("no") << false;
        QTest::newRow("tenuta con Annulla") << QStringLiteral("annulla") << true;
        QTest::newRow("uscita") << QStringLiteral("esci") << false;
    }

    void toltoQuandoNonServePiu()
    {
        QFETCH(QString, come);
        QFETCH(bool, resta);
        BancoForm1 banco;
        // A 20 ms delay, set before start-up, so the copy is missing just after the change and
        // appears only after it settles.
        banco.form->Recupero().ImpostaRitardo(20);
        banco.Avvia();
        const FileRecupero recupero(banco.stato.CartellaRecupero);
        RigheInProgetto(banco, {QStringLiteral("ORSO")});
        QVERIFY(!recupero.Esiste());
        // QTRY_VERIFY polls with its default timeout until the delayed copy is written. Leggi on
        // it must report no error.
        QTRY_VERIFY(recupero.Esiste());
        QCOMPARE(recupero.Leggi().errore, QString());

        if (come == QStringLiteral("salva")) {
            QVERIFY(banco.form->SchedaSalva(banco.stato.CartellaSchede + QStringLiteral("orso.crd"), false));
        } else if (come == QStringLiteral("salvaInUnaCartella")) {
            // The target is the cards folder itself, so SchedaSalva returns false.
            QVERIFY(!banco.form->SchedaSalva(banco.stato.CartellaSchede, false));
        } else if (come == QStringLiteral("esci")) {
            // The answer is queued before close, so the question about the unsaved card gets No
            // and the form unloads.
            banco.piattaforma.risposte.enqueue(Risposta::No);
            banco.form->close();
            QVERIFY(banco.form->Scaricata());
        } else {
            // SchedaNuova asks about the unsaved card. No discards it along with the copy, while
            // Annulla keeps both.
            banco.piattaforma.risposte.enqueue(come == QStringLiteral("no") ? Risposta::No : Risposta::Annulla);
            banco.form->SchedaNuova();
        }
        QCOMPARE(recupero.Esiste(), resta);
    }

    // A file that cannot be read is set aside with a message, and the program goes on.
    void illeggibileMessoDaParte()
    {
        BancoForm1 banco;
        const FileRecupero recupero(banco.stato.CartellaRecupero);
        // A card file that is not a card, next to a valid description titled "animali", so only
        // reading the card fails.
        QVERIFY(ScriviContenuto(recupero.FileScheda(), "crd\x01 non una scheda"));
        QVERIFY(ScriviContenuto(recupero.FileDescrizione(), CodificaDescrizione({QStringLiteral("animali"), {}})));
        banco.Avvia();
        const QStringList messaggi = banco.piattaforma.Messaggi();
        // Exactly one message, the warning, so no recovery question is asked for a copy that
        // cannot be read.
        QCOMPARE(messaggi.size(), 1);
        QVERIFY2(messaggi[0].startsWith(QStringLiteral("Non riesco a recuperare la scheda rimasta senza salvare: "
                                                       "File non riconosciuto oppure corrotto.\nL'ho messa da parte "
                                                       "nella cartella \"")),
                 qPrintable(messaggi[0]));
        QVERIFY(messaggi[0].endsWith(QStringLiteral("||avviso")));
        QVERIFY(!recupero.Esiste());
        // Nothing was loaded into the form.
        QVERIFY(!banco.form->HaRighe());
    }

    // The question may stay up for as long as the adult likes: the copy is still there to open.
    void laDomandaAttende()
    {
        BancoForm1 banco;
        const FileRecupero recupero(banco.stato.CartellaRecupero);
        const QString icona = banco.Immagine(QStringLiteral("ORSO.png"));
        // The copy is written directly, with the title "bosco" and one row, before the form
        // starts.
        QCOMPARE(recupero.Scrivi({QStringLiteral("bosco"), {}}, {}, {{icona, QStringLiteral("ORSO")}}, QString(),
                                 banco.stato.CartellaBase),
                 QString());
        banco.form->Recupero().ImpostaRitardo(0);
        // Every message call blocks for 200 ms while events go on being processed, as if the adult
        // were slow to answer. The zero delay set above would let any pending recovery work run
        // during the wait.
        banco.piattaforma.allaChiamata = [](const FakePiattaforma::Chiamata &chiamata) {
            if (chiamata.tipo == QStringLiteral("Messaggio"))
                QTest::qWait(200);
        };
        banco.piattaforma.risposte.enqueue(Risposta::Si);
        banco.Avvia();
        QCOMPARE(banco.piattaforma.Messaggi().value(0),
                 QStringLiteral("Velumbo si è chiuso senza salvare «bosco». Vuoi recuperare la scheda?||domanda"));
        // Yes loads the rows and the title, and marks the card modified, so it still has to be
        // saved.
        QVERIFY(banco.form->HaRighe());
        QCOMPARE(banco.stato.Testata.Testi[0], QStringLiteral("bosco"));
        QVERIFY(banco.stato.SchedaModificata);
    }

    // The drawing being coloured is copied once the colouring settles, never on the stroke
    // itself, and the copy goes whenever the board keeps the drawing.
    void disegnoCopiatoFinoAllaConservazione_data()
    {
        QTest::addColumn<QString>("come");
        QTest::newRow("tavolozza chiusa") << QStringLiteral("chiudi");
        QTest::newRow("scheda sostituita") << QStringLiteral("nuova");
        QTest::newRow("uscita") << QStringLiteral("esci");
    }

    void disegnoCopiatoFinoAllaConservazione()
    {
        QFETCH(QString, come);
        BancoForm1 banco;
        // With a 20 ms delay the drawing copy cannot exist straight after the stroke, only once
        // colouring settles.
        banco.form->Recupero().ImpostaRitardo(20);
        QImage pagina(200, 100, QImage::Format_RGB32);
        pagina.fill(Qt::white);
        QVERIFY(pagina.save(banco.stato.CartellaDisegni + QStringLiteral("pagina.bmp")));
        banco.Avvia();
        Form1 &form = *banco.form;
        const QString scheda = banco.stato.CartellaSchede + QStringLiteral("uva.crd");
        // The card is saved with an empty header and no background.
        QCOMPARE(SalvaScheda(scheda, {}, {{banco.Immagine(QStringLiteral("UVA.png")), QStringLiteral("UVA")}}, QString(),
                             banco.stato.CartellaBase),
                 QString());
        QVERIFY(form.SchedaCarica(scheda));
        for (QChar c : QStringLiteral("UVA"))
            Digita(form.PicScheda, c);
        // Typing the card's whole word opens the colouring palette, which the click below needs.
        QVERIFY(form.Lavagna()->TavolozzaAperta());
        const FileRecupero recupero(banco.stato.CartellaRecupero);
        SuperficieDisegno *picx = form.Lavagna()->Superficie();
        // One click in the middle of the surface colours it.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, picx->mapTo(&form, picx->rect().center()));
        QVERIFY(!QFileInfo::exists(recupero.FileDisegno()));
        QTRY_VERIFY(QFileInfo::exists(recupero.FileDisegno()));
        const QImage colorato = form.Lavagna()->Gesti().Immagine();
        const DisegnoRecuperato copia = recupero.LeggiDisegno();
        // The image read back may be in another format, so it is converted before the pixel
        // comparison.
        QCOMPARE(copia.immagine.convertToFormat(colorato.format()), colorato);
        // The header was empty, so the copy's title is the file name up to its first dot, taken
        // from uva.crd.
        QCOMPARE(copia.titolo, QStringLiteral("uva"));

        if (come == QStringLiteral("chiudi")) {
            form.Lavagna()->ChiudiTavolozza();
        } else if (come == QStringLiteral("nuova")) {
            form.SchedaNuova();
        } else {
            form.close();
            QVERIFY(form.Scaricata());
        }
        // Each way of ending removes the copy and leaves exactly one coloured drawing kept.
        QVERIFY(!QFileInfo::exists(recupero.FileDisegno()));
        QCOMPARE(QDir(banco.stato.CartellaColorati).entryList(QDir::Files).size(), 1);
    }

    // A drawing left by a crash joins the coloured drawings without a question, under its
    // card's title and the time of its copy; one that cannot be read is set aside.
    void disegnoRimastoAllAvvio_data()
    {
        // An empty value leaves the copy whole. "troncato" cuts the file to half its size, and
        // "altro" replaces it with text.
        QTest::addColumn<QString>("danno");
        QTest::newRow("intero") << QString();
        QTest::newRow("troncato") << QStringLiteral("troncato");
        QTest::newRow("non un disegno") << QStringLiteral("altro");
    }

    void disegnoRimastoAllAvvio()
    {
        QFETCH(QString, danno);
        BancoForm1 banco;
        const FileRecupero recupero(banco.stato.CartellaRecupero);
        QImage disegno(64, 48, QImage::Format_RGB32);
        disegno.fill(Qt::red);
        QCOMPARE(recupero.ScriviDisegno(disegno, QStringLiteral("Il bosco")), QString());
        if (danno == QStringLiteral("troncato")) {
            QFile file(recupero.FileDisegno());
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(file.size() / 2));
        } else if (danno == QStringLiteral("altro")) {
            QVERIFY(ScriviContenuto(recupero.FileDisegno(), "non un disegno"));
        }
        // The modification time is read before start-up, because the name of the kept drawing is
        // built from it.
        const QDateTime quando = QFileInfo(recupero.FileDisegno()).lastModified();
        banco.Avvia();

        QVERIFY(!QFileInfo::exists(recupero.FileDisegno()));
        const QStringList messaggi = banco.piattaforma.Messaggi();
        // Every case produces exactly one message, either information or a warning.
        QCOMPARE(messaggi.size(), 1);
        const QDir colorati(banco.stato.CartellaColorati);
        const QDir scartati(banco.stato.CartellaRecupero + QStringLiteral("Scartati"));
        const QStringList cartelle = scartati.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (danno.isEmpty()) {
            // The expected name comes from the copy's title and its time, plus ".png".
            const QString nome = NomeDisegnoColorato(QStringLiteral("Il bosco"), quando) + QStringLiteral(".png");
            QCOMPARE(colorati.entryList(QDir::Files), QStringList{nome});
            QCOMPARE(QImage(colorati.filePath(nome)).convertToFormat(disegno.format()), disegno);
            QCOMPARE(messaggi[0], QStringLiteral("Il disegno colorato prima della chiusura improvvisa è stato salvato in "
                                                 "\"%1\".||informazione")
                                      .arg(QDir::toNativeSeparators(colorati.filePath(nome))));
            QVERIFY(cartelle.isEmpty());
        } else {
            QVERIFY(colorati.entryList(QDir::Files).isEmpty());
            QCOMPARE(cartelle.size(), 1);
            // A damaged drawing is moved to a single folder under Scartati as Disegno.png, and
            // nothing reaches the coloured drawings.
            QVERIFY(QFileInfo::exists(scartati.filePath(cartelle[0] + QStringLiteral("/Disegno.png"))));
            QVERIFY2(messaggi[0].startsWith(QStringLiteral("Non riesco a salvare il disegno colorato prima della chiusura "
                                                           "improvvisa: Il disegno non si può leggere.\nL'ho messo da parte")),
                     qPrintable(messaggi[0]));
            QVERIFY(messaggi[0].endsWith(QStringLiteral("||avviso")));
        }
    }

    // A second Velumbo on the same folder leaves the first one's copy alone.
    void unSecondoVelumboNonTocca()
    {
        BancoForm1 primo;
        // A zero delay makes the first program's copy appear as soon as polling allows.
        primo.form->Recupero().ImpostaRitardo(0);
        primo.Avvia();
        RigheInProgetto(primo, {QStringLiteral("ORSO")});
        QTRY_VERIFY(FileRecupero(primo.stato.CartellaRecupero).Esiste());

        // A second form on the same base folder, with its own state, fake platform and ini. It is
        // never started with Avvia.
        StatoProgramma stato;
        PreparaCartelle(stato, primo.base.path());
        FakePiattaforma piattaforma;
        WRini ini(primo.base.path());
        Form1 secondo(stato, piattaforma, ini);
        // Togli and Offri on the second form must not touch the first one's copy. Offri returns
        // false without a single platform call, so there is no question and no message.
        secondo.Recupero().Togli();
        QVERIFY(!secondo.Recupero().Offri());
        QVERIFY(piattaforma.chiamate.isEmpty());
        QVERIFY(FileRecupero(primo.stato.CartellaRecupero).Esiste());
    }
};

QTEST_MAIN(TestRecuperoScheda)
#include "test_recuperoscheda.moc"
