/*
 * Tests the about box against a fake platform: its size, captions and icon, the version label,
 * which keys and clicks close it, and how a click on the address or the envelope asks the platform
 * to open a mail link and reacts to its answer. Every test builds its own FakePiattaforma, hands
 * it to the box and then reads back the calls the box made on it. cleanup clears the application
 * version after each test, so one test's setting cannot carry into the next.
 */
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "about/frmsplash.h"
#include "support/fakepiattaforma.h"

namespace {
// Shown as the platform's modal run would show it, without blocking the test.
void Apri(frmSplash &box)
{
    // open() shows the box and returns at once, so the test can keep driving it; waiting for
    // exposure makes later key and mouse events reach a mapped window.
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
}

// The one argument every mail click must pass to ApriIndirizzo.
const QString Posta = QStringLiteral("mailto:velumbo@velumbo.it?subject=Velumbo");
} // namespace

class TestFrmSplash : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCoreApplication::setApplicationVersion(QString()); }

    void aspetto()
    {
        QWidget principale;
        // The parent's icon is filled with a colour no other picture in the box is expected to
        // use, so one pixel of the logo shows where the picture came from.
        QPixmap icona(32, 32);
        icona.fill(Qt::magenta);
        principale.setWindowIcon(QIcon(icona));
        FakePiattaforma piattaforma;
        frmSplash box(&principale, piattaforma);
        QCOMPARE(box.size(), QSize(295, 263));
        QCOMPARE(box.lblProductName->text(), QStringLiteral("Velumbo"));
        QCOMPARE(box.Label1->text(), QStringLiteral("velumbo@velumbo.it"));
        // The description's first line must end in a carriage return and line feed pair, not a
        // bare line feed.
        QVERIFY(box.lblDes->text().startsWith(QStringLiteral("Per Linux, Windows e macOS\r\n")));
        QVERIFY(box.Command1->isDefault());
        QCOMPARE(box.Command1->text(), QStringLiteral("Chiudi"));
        // The main window's icon, not a picture of its own.
        QCOMPARE(box.imgLogo->pixmap().toImage().pixelColor(10, 10), QColor(Qt::magenta));
    }

    void versione_data()
    {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QString>("attesa"); // a pattern
        // A version that has been set is shown exactly as given.
        QTest::newRow("del programma") << QStringLiteral("2.13.0") << QStringLiteral("^2\\.13\\.0$");
        // This build's: major.minor.revision without leading zeros.
        QTest::newRow("non impostata") << QString() << QStringLiteral("^(0|[1-9]\\d*)(\\.(0|[1-9]\\d*)){2}$");
    }
    void versione()
    {
        QFETCH(QString, programma);
        QFETCH(QString, attesa);
        QCoreApplication::setApplicationVersion(programma);
        FakePiattaforma piattaforma;
        frmSplash box(nullptr, piattaforma);
        QVERIFY2(QRegularExpression(attesa).match(box.lblVersion->text()).hasMatch(), qPrintable(box.lblVersion->text()));
        // The label must end at least 16 pixels inside the box's right edge.
        QVERIFY(box.lblVersion->geometry().right() <= box.width() - 16);
    }

    void chiusura_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("testo");
        QTest::newRow("lettera") << int(Qt::Key_A) << QStringLiteral("a");
        // Escape carries the escape character as its text, the way a real key event does.
        QTest::newRow("Esc") << int(Qt::Key_Escape) << QStringLiteral("\x1b");
        QTest::newRow("spazio sul pulsante") << int(Qt::Key_Space) << QStringLiteral(" ");
        // An arrow key has no text at all, yet it must close the box too.
        QTest::newRow("freccia") << int(Qt::Key_Left) << QString();
    }
    void chiusura()
    {
        QFETCH(int, tasto);
        QFETCH(QString, testo);
        FakePiattaforma piattaforma;
        frmSplash box(nullptr, piattaforma);
        Apri(box);
        // Each key is pressed on the default button itself; every row, text or none, must close
        // the box without a single call to the platform.
        QTest::sendKeyEvent(QTest::Press, box.Command1, Qt::Key(tasto), testo, Qt::NoModifier);
        QVERIFY(!box.isVisible());
        QVERIFY(piattaforma.chiamate.isEmpty());
    }

    void modificatoreDaSoloNonChiude()
    {
        FakePiattaforma piattaforma;
        frmSplash box(nullptr, piattaforma);
        Apri(box);
        // A modifier key pressed alone is not enough to close the box.
        QTest::keyPress(&box, Qt::Key_Shift);
        QVERIFY(box.isVisible());
    }

    void pulsanteChiude()
    {
        FakePiattaforma piattaforma;
        frmSplash box(nullptr, piattaforma);
        Apri(box);
        QTest::mouseClick(box.Command1, Qt::LeftButton);
        QVERIFY(!box.isVisible());
    }

    void posta_data()
    {
        QTest::addColumn<QString>("dove");
        QTest::addColumn<bool>("accettata");
        QTest::newRow("indirizzo") << QStringLiteral("Label1") << true;
        QTest::newRow("busta") << QStringLiteral("Image1") << true;
        QTest::newRow("indirizzo rifiutato") << QStringLiteral("Label1") << false;
        QTest::newRow("busta rifiutata") << QStringLiteral("Image1") << false;
    }
    void posta()
    {
        QFETCH(QString, dove);
        QFETCH(bool, accettata);
        FakePiattaforma piattaforma;
        // The fake answers the next ApriIndirizzo with the value at the head of this queue; one
        // answer is queued because exactly one call is expected.
        piattaforma.esitiIndirizzi.enqueue(accettata);
        frmSplash box(nullptr, piattaforma);
        Apri(box);
        QWidget *controllo = dove == QStringLiteral("Label1") ? static_cast<QWidget *>(box.Label1) : box.Image1;
        QCOMPARE(controllo->cursor().shape(), Qt::WhatsThisCursor);
        // The click goes to the window at the control's centre in the box's coordinates, as a real
        // click would, rather than straight to the widget.
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, controllo->geometry().center());
        const QList<FakePiattaforma::Chiamata> aperti = piattaforma.DiTipo(QStringLiteral("ApriIndirizzo"));
        QCOMPARE(aperti.size(), 1);
        QCOMPARE(aperti.first().argomenti, QStringList{Posta});
        // An accepted link closes the box and shows nothing; a refused one keeps the box open and
        // shows exactly one warning.
        QCOMPARE(box.isVisible(), !accettata);
        const QStringList attesi = accettata ? QStringList() : QStringList{QStringLiteral(
                                       "Impossibile eseguire l'operazione: nessun programma di posta risponde.||avviso")};
        QCOMPARE(piattaforma.Messaggi(), attesi);
    }

    void clicDestroNonScrive()
    {
        FakePiattaforma piattaforma;
        frmSplash box(nullptr, piattaforma);
        Apri(box);
        // A right click on the address starts nothing and leaves the box open.
        QTest::mouseClick(box.windowHandle(), Qt::RightButton, {}, box.Label1->geometry().center());
        QVERIFY(piattaforma.chiamate.isEmpty());
        QVERIFY(box.isVisible());
    }
};

QTEST_MAIN(TestFrmSplash)
#include "test_frmsplash.moc"
