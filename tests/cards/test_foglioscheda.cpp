/*
 * Tests printing the sheet of tiles for a card. Ctrl+P, or the right-click menu, opens a dialog
 * whose preview, page count and options are checked and used from inside the dialogoAperto
 * callback. With a printer, the pages go to it; without one, the user is asked and the sheet is
 * saved as a PDF. SchedaInProgetto prepares a saved three-line card loaded in project mode,
 * Controllo finds named dialog widgets and stops the run if one is missing, and NonBianchi counts
 * the non-white pixels used to compare previews.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include "cards/form1.h"
#include "model/salvataggioscheda.h"
#include "support/bancoform1.h"

namespace {
// A three-line card shown in project mode.
bool SchedaInProgetto(BancoForm1 &banco)
{
    // The card is written with SalvaScheda, which returns an empty string on success, and then
    // loaded. False on either failure, so callers can QVERIFY the whole setup.
    banco.Avvia();
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("fattoria.crd");
    const bool salvata = SalvaScheda(percorso, TestataScheda(),
                                     {{banco.Immagine(QStringLiteral("mucca.png")), QStringLiteral("MUCCA")},
                                      {banco.Immagine(QStringLiteral("gallina.png")), QStringLiteral("GALLINA")},
                                      {banco.Immagine(QStringLiteral("porcellino.png")), QStringLiteral("PORCELLINO")}},
                                     QString(), banco.stato.CartellaBase)
                             .isEmpty();
    if (!salvata || !banco.form->SchedaCarica(percorso))
        return false;
    // Project mode, then the recorded calls are cleared so each test sees only its own.
    QTest::keyClick(banco.form->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    banco.piattaforma.chiamate.clear();
    return true;
}

// Stops the whole run with the widget's name instead of letting a null pointer be dereferenced.
template <typename T> T *Controllo(QDialog &dialogo, const char *nome)
{
    T *controllo = dialogo.findChild<T *>(QLatin1String(nome));
    if (!controllo)
        qFatal("manca %s", nome);
    return controllo;
}

// Counts the pixels that are not opaque white; qRgb has full alpha, so a transparent pixel counts
// too. A 10×10 white image with one black pixel gives 1.
int NonBianchi(const QImage &immagine)
{
    int quanti = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            quanti += immagine.pixel(x, y) != qRgb(255, 255, 255);
    return quanti;
}
} // namespace

class TestFoglioScheda : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Ctrl+P: the dialog shows the first page as the options change and prints the tiles sheet
    // on the printer, laid out for its printable area.
    void stampaLeTessere()
    {
        BancoForm1 banco;
        QVERIFY(SchedaInProgetto(banco));
        // One printer named Laser, whose name must be passed on to StampaPagina.
        banco.piattaforma.stampanti = {QStringLiteral("Laser")};
        banco.piattaforma.dialogoAperto = [](QDialog &dialogo) {
            auto *anteprima = Controllo<QLabel>(dialogo, "Anteprima");
            // The preview at its first settings must already be drawn: more than 100 non-white
            // pixels on a single page.
            const QImage caselle = anteprima->pixmap().toImage();
            QVERIFY(NonBianchi(caselle) > 100);
            QCOMPARE(Controllo<QLabel>(dialogo, "Pagine")->text(), QStringLiteral("1 pagina"));
            // Small letters start unchecked here because the card window's Check1 was not touched.
            QVERIFY(!Controllo<QCheckBox>(dialogo, "ChkMinuscole")->isChecked());
            Controllo<QAbstractButton>(dialogo, "Tipo2")->click();
            const QImage tessere = anteprima->pixmap().toImage();
            QVERIFY(tessere != caselle);
            QVERIFY(NonBianchi(tessere) > NonBianchi(caselle)); // coloured tiles cover more than boxes
            // Two copies double the page count in the label, and the printer then receives two
            // pages.
            Controllo<QAbstractButton>(dialogo, "ChkDueCopie")->click();
            QCOMPARE(Controllo<QLabel>(dialogo, "Pagine")->text(), QStringLiteral("2 pagine"));
            Controllo<QAbstractButton>(dialogo, "Stampa")->click();
        };
        QTest::keyClick(banco.form->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        // Exactly one StampaPagina call, with the printer's name, and two printed pages with real
        // content on the first.
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("StampaPagina")).size(), 1);
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("StampaPagina")).first().argomenti, QStringList{QStringLiteral("Laser")});
        QCOMPARE(banco.piattaforma.pagineStampate.size(), 2);
        QVERIFY(NonBianchi(banco.piattaforma.pagineStampate.first()) > 1000);
        QVERIFY(banco.piattaforma.Messaggi().isEmpty());
    }

    // Without a printer: one question, a save dialog for the adult, the PDF, one message. The
    // right-click menu opens the same dialog; small letters follow the card screen's.
    void senzaStampanteUnPdf()
    {
        BancoForm1 banco;
        QVERIFY(SchedaInProgetto(banco));
        // Clicking the form's Check1 before opening the dialog is what makes ChkMinuscole start
        // checked.
        QTest::mouseClick(banco.form->Check1, Qt::LeftButton);
        // The temporary folder and its PDF are removed when the test ends.
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("foglio.pdf"));
        // Si answers the no-printer question, and the file choice answers the save dialog that
        // follows it.
        banco.piattaforma.risposte.enqueue(Risposta::Si);
        banco.piattaforma.file.enqueue(SceltaFile{pdf, 0});
        banco.piattaforma.dialogoAperto = [](QDialog &dialogo) {
            QVERIFY(Controllo<QCheckBox>(dialogo, "ChkMinuscole")->isChecked());
            Controllo<QAbstractButton>(dialogo, "Tipo1")->click();
            Controllo<QAbstractButton>(dialogo, "Stampa")->click();
        };
        banco.piattaforma.vociMenu.enqueue(6); // "Stampa scheda..."
        // Right-click on the card at (300, 300); the queued choice picks the print entry from that
        // menu.
        banco.form->Form_MouseUp(Qt::RightButton, 0, 300, 300);
        QCOMPARE(banco.piattaforma.menu.last().at(5).testo, QStringLiteral("Stampa scheda..."));
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
        // The suggested name is built from the card's name, fattoria.
        QCOMPARE(banco.piattaforma.dialoghiFile.first().nomeIniziale, QStringLiteral("fattoria - ricalco.pdf"));
        QCOMPARE(banco.piattaforma.Messaggi(),
                 (QStringList{QStringLiteral("Non c'è una stampante. Salvo il foglio come PDF?||domanda"),
                              QStringLiteral("Ho salvato il foglio nel file\n%1||informazione").arg(QDir::toNativeSeparators(pdf))}));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF file begins with the bytes "%PDF-".
        QVERIFY(file.read(5) == "%PDF-");
    }

    // "No" to the question writes nothing.
    void senzaStampanteNo()
    {
        BancoForm1 banco;
        QVERIFY(SchedaInProgetto(banco));
        // No to the question; the dialog's Stampa is still clicked, so only the answer stops the
        // save dialog and the PDF.
        banco.piattaforma.risposte.enqueue(Risposta::No);
        banco.piattaforma.dialogoAperto = [](QDialog &dialogo) { Controllo<QAbstractButton>(dialogo, "Stampa")->click(); };
        QTest::keyClick(banco.form->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(banco.piattaforma.dialoghiFile.isEmpty());
        QVERIFY(banco.piattaforma.DiTipo(QStringLiteral("ScriviPdf")).isEmpty());
    }
};

// Runs every private slot of TestFoglioScheda as a Qt test.
QTEST_MAIN(TestFoglioScheda)
#include "test_foglioscheda.moc"
