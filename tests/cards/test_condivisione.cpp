/*
 * Covers sharing a card as a .crdz package and opening one back, by keyboard, right-click menu and
 * command line. SchedaInProgetto gives each test the same start: a started bench, a two-line card
 * saved with its pictures under the base folder, loaded and switched to project mode, with the
 * recorded calls emptied. Each test queues file choices, answers or menu picks on the bench's
 * platform before the key or click that uses them, then compares the dialogs, menus and messages
 * the platform recorded. Parole reads back the shown words in line order.
 */
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "model/salvataggioscheda.h"
#include "pacchetto/pacchettoscheda.h"
#include "support/bancoform1.h"

namespace {
// A two-line card with pictures of its own, saved in the base folder, shown in project mode.
QString SchedaInProgetto(BancoForm1 &banco)
{
    banco.Avvia();
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("da condividere.crd");
    // SalvaScheda reports failure as a non-empty string and SchedaCarica as false; either way the
    // empty path returned makes the caller's QVERIFY fail before any keystroke.
    if (!SalvaScheda(percorso, TestataScheda(),
                     {{banco.Immagine(QStringLiteral("gatto.png")), QStringLiteral("GATTO")},
                      {banco.Immagine(QStringLiteral("sole.png")), QStringLiteral("SOLE")}},
                     QString(), banco.stato.CartellaBase)
             .isEmpty()
        || !banco.form->SchedaCarica(percorso))
        return {};
    QTest::keyClick(banco.form->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    // Dropping the calls made while loading and switching mode leaves Messaggi and dialoghiFile
    // holding only what the test itself triggers, which is why the tests can expect exactly one
    // dialog or message.
    banco.piattaforma.chiamate.clear();
    return percorso;
}

QStringList Parole(const Form1 &form)
{
    // Lines are read by index up to NumeroRighe(), so the list follows line order.
    QStringList parole;
    for (int k = 0; k < form.NumeroRighe(); ++k)
        parole.append(form.PicLine[k]->parola);
    return parole;
}
} // namespace

class TestCondivisione : public QObject {
    Q_OBJECT

    QTemporaryDir lavoro;

private slots:
    // Test mode moves the standard locations to test folders, so the expected documents folder is
    // never the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Ctrl+Shift+S in project mode: saved, asked where ("<Titolo>.crdz" in the documents
    // folder), written; then the package opens on another computer through Ctrl+O, whole.
    void condividiEApri()
    {
        const QString pacchetto = lavoro.filePath(QStringLiteral("da condividere.crdz"));
        {
            BancoForm1 banco;
            QVERIFY(!SchedaInProgetto(banco).isEmpty());
            // The queued choice answers the save dialog that Ctrl+Shift+S opens.
            banco.piattaforma.file.enqueue(SceltaFile{pacchetto, 0});
            QTest::keyClick(banco.form->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
            QCOMPARE(banco.piattaforma.dialoghiFile.first().nomeIniziale, QStringLiteral("da condividere.crdz"));
            QCOMPARE(banco.piattaforma.dialoghiFile.first().cartella,
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            QVERIFY(QFile::exists(pacchetto));
            // Messages are recorded as "text|title|kind".
            QCOMPARE(banco.piattaforma.Messaggi(),
                     QStringList{QStringLiteral("Ho creato il pacchetto\n%1|Condividi scheda|informazione")
                                     .arg(QDir::toNativeSeparators(pacchetto))});
        }
        // A fresh bench with folders of its own stands for the other computer.
        BancoForm1 altro;
        altro.Avvia();
        altro.piattaforma.file.enqueue(SceltaFile{pacchetto, 0});
        QTest::keyClick(altro.form->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(altro.piattaforma.dialoghiFile.first().filtri.first().maschere,
                 (QStringList{QStringLiteral("*.crd"), QStringLiteral("*.crdz")}));
        QCOMPARE(Parole(*altro.form), (QStringList{QStringLiteral("GATTO"), QStringLiteral("SOLE")}));
        // Opening the package writes the card into this bench's card folder under the package's
        // name with .crd.
        QCOMPARE(altro.stato.PercorsoScheda, altro.stato.CartellaSchede + QStringLiteral("da condividere.crd"));
        QCOMPARE(altro.form->Image1[1]->percorso, altro.stato.CartellaIcone + QStringLiteral("da condividere/sole.png"));
        QVERIFY(!altro.form->Image1[1]->Immagine().isNull());
    }

    // A missing picture is named first; "No" writes nothing, "Sì" writes the package without it.
    void immagineMancante()
    {
        BancoForm1 banco;
        QVERIFY(!SchedaInProgetto(banco).isEmpty());
        // The saved card's pictures live in the icon folder, so removing sole.png there makes one
        // picture missing.
        QVERIFY(QFile::remove(banco.stato.CartellaIcone + QStringLiteral("sole.png")));
        const QString pacchetto = lavoro.filePath(QStringLiteral("senza sole.crdz"));
        banco.piattaforma.risposte.enqueue(Risposta::No);
        QTest::keyClick(banco.form->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Manca 1 immagine: sole.png.\nCreo il pacchetto senza?|Condividi scheda|domanda")});
        // With "No" the save dialog is never opened, so nothing is written.
        QVERIFY(banco.piattaforma.dialoghiFile.isEmpty());

        // The answer and the file choice are queued in the order they are asked for: first the
        // question about the missing picture, then the save dialog.
        banco.piattaforma.risposte.enqueue(Risposta::Si);
        banco.piattaforma.file.enqueue(SceltaFile{pacchetto, 0});
        // Emptying the recorded menus makes last() the menu this click opens.
        banco.piattaforma.menu.clear();
        banco.piattaforma.vociMenu.enqueue(5); // "Condividi scheda..." in the right-click menu
        banco.form->Form_MouseUp(Qt::RightButton, 0, 300, 300);
        QCOMPARE(banco.piattaforma.menu.last().at(4).testo, QStringLiteral("Condividi scheda..."));
        QVERIFY(QFile::exists(pacchetto));
    }

    // A package refused leaves the card shown as it was, and says why.
    void pacchettoRifiutato()
    {
        BancoForm1 banco;
        QVERIFY(!SchedaInProgetto(banco).isEmpty());
        // A file holding plain text, which the open path must refuse as a package.
        const QString finto = lavoro.filePath(QStringLiteral("finto.crdz"));
        QFile file(finto);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("non un pacchetto") > 0);
        file.close();
        banco.piattaforma.file.enqueue(SceltaFile{finto, 0});
        QTest::keyClick(banco.form->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Pacchetto non valido: non è un pacchetto di schede.|Errore caricamento scheda|critico")});
        // The card shown before the failed open keeps both its words.
        QCOMPARE(Parole(*banco.form), (QStringList{QStringLiteral("GATTO"), QStringLiteral("SOLE")}));
    }

    // A package given on the command line, as a double click in the file manager does.
    void rigaDiComando()
    {
        const QString pacchetto = lavoro.filePath(QStringLiteral("da riga di comando.crdz"));
        {
            BancoForm1 origine;
            const QString scheda = SchedaInProgetto(origine);
            QVERIFY(!scheda.isEmpty());
            // CreaPacchetto returns an empty string on success.
            QCOMPARE(CreaPacchetto(scheda, origine.stato.CartellaBase, pacchetto), QString());
        }
        BancoForm1 banco;
        banco.ScriviIni("[PATH]\r\nCount=4\r\n");
        // The package path is passed as the program's argument list.
        banco.form->Form_Load({pacchetto});
        // Words are checked only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(banco.form.get()));
        QCOMPARE(Parole(*banco.form), (QStringList{QStringLiteral("GATTO"), QStringLiteral("SOLE")}));
    }
};

QTEST_MAIN(TestCondivisione)
#include "test_condivisione.moc"
