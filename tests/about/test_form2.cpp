#include <QLabel>
#include <QScreen>
#include <QTest>

#include "about/form2.h"
#include "aspetto/colori.h"
#include "aspetto/cursori.h"

namespace {
// Shown as exec() would show it, without blocking the test.
void Apri(Form2 &form)
{
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}
} // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void dimensioneEPosizione()
    {
        Form2 form;
        QCOMPARE(form.size(), QSize(450, 280));
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        const QRect schermo = form.screen()->geometry();
        QCOMPARE(form.pos(), QPoint((schermo.width() - 450) / 2, (schermo.height() - 280) / 2));
        Apri(form);
        QCOMPARE(form.pos(), QPoint((schermo.width() - 450) / 2, (schermo.height() - 280) / 2));
    }

    void cornice_data()
    {
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<int>("colore"); // 0x00BBGGRR
        QTest::newRow("angolo") << QPoint(0, 0) << 0xFF0000;
        QTest::newRow("in alto a sinistra") << QPoint(1, 1) << 0xFF0000;
        QTest::newRow("lato destro") << QPoint(448, 140) << 0xFF0000;
        QTest::newRow("ultima colonna") << QPoint(449, 140) << 0xFF0000;
        QTest::newRow("lato basso") << QPoint(225, 278) << 0xFF0000;
        QTest::newRow("dentro la cornice a sinistra") << QPoint(2, 140) << 0xFCEDE2;
        QTest::newRow("dentro la cornice a destra") << QPoint(447, 140) << 0xFCEDE2;
        QTest::newRow("sfondo") << QPoint(420, 250) << 0xFCEDE2;
    }
    void cornice()
    {
        QFETCH(QPoint, punto);
        QFETCH(int, colore);
        Form2 form;
        const QImage immagine = form.grab().toImage();
        QCOMPARE(DaQColor(immagine.pixelColor(punto)), colore);
    }

    void tastoChiudeAlRilascio_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::newRow("lettera") << int(Qt::Key_A);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Invio") << int(Qt::Key_Return);
    }
    void tastoChiudeAlRilascio()
    {
        QFETCH(int, tasto);
        Form2 form;
        Apri(form);
        QTest::keyPress(&form, Qt::Key(tasto));
        QVERIFY(form.isVisible());
        QTest::keyRelease(&form, Qt::Key(tasto));
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void ripetizioneNonChiude()
    {
        Form2 form;
        Apri(form);
        QTest::keyPress(&form, Qt::Key_A);
        QKeyEvent ripetuto(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
        QCoreApplication::sendEvent(&form, &ripetuto);
        QVERIFY(form.isVisible());
    }

    void tastoPremutoPrimaNonChiude()
    {
        // The last letter's key, held past the slide, is let go once the window is open.
        Form2 form;
        Apri(form);
        QTest::keyRelease(&form, Qt::Key_A);
        QVERIFY(form.isVisible());
        QTest::keyClick(&form, Qt::Key_B);
        QVERIFY(!form.isVisible());
    }

    // A key held since before the window opened repeats as X delivers it, as release and press
    // pairs of one time that Qt now and then reports as real ones: none of them closes the
    // window, nor does letting the key go. A key pressed afterwards does.
    void tastoTenutoDaPrimaNonChiude()
    {
        Form2 form;
        Apri(form);
        const auto invia = [&form](QEvent::Type tipo, Qt::Key tasto, bool ripetuto, quint64 tempo) {
            QKeyEvent evento(tipo, tasto, Qt::NoModifier, QString(), ripetuto);
            evento.setTimestamp(tempo);
            QCoreApplication::sendEvent(&form, &evento);
        };
        for (quint64 tempo : {100, 133, 166}) {
            const bool segnato = tempo != 133; // the pairs Qt took for real ones
            invia(QEvent::KeyRelease, Qt::Key_A, !segnato, tempo);
            invia(QEvent::KeyPress, Qt::Key_A, !segnato, tempo);
        }
        invia(QEvent::KeyRelease, Qt::Key_A, false, 190);
        QVERIFY(form.isVisible());
        invia(QEvent::KeyPress, Qt::Key_B, false, 300);
        QVERIFY(form.isVisible());
        invia(QEvent::KeyRelease, Qt::Key_B, false, 380);
        QVERIFY(!form.isVisible());
    }

    void clicChiude_data()
    {
        QTest::addColumn<QRect>("figura"); // where a picture sits, or empty for the bare window
        QTest::addColumn<QPoint>("punto");
        QTest::newRow("fumetto") << QRect(136, 20, 281, 184) << QPoint(276, 80);
        QTest::newRow("parlante") << QRect(32, 180, 108, 79) << QPoint(86, 220);
        QTest::newRow("sfondo") << QRect() << QPoint(420, 250);
    }
    void clicChiude()
    {
        QFETCH(QRect, figura);
        QFETCH(QPoint, punto);
        Form2 form;
        Apri(form);
        if (!figura.isNull()) {
            const QList<QWidget *> figli = form.findChildren<QWidget *>();
            QVERIFY(std::any_of(figli.begin(), figli.end(), [&](QWidget *figlio) {
                return figlio->geometry() == figura && figlio->isVisible();
            }));
        }
        QWindow *finestra = form.windowHandle();
        QTest::mousePress(finestra, Qt::LeftButton, {}, punto);
        QVERIFY(form.isVisible());
        QTest::mouseRelease(finestra, Qt::LeftButton, {}, punto);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void puntatoreIndice()
    {
        Form2 form;
        const QCursor cursore = form.cursor();
        QCOMPARE(cursore.shape(), Qt::BitmapCursor);
        QCOMPARE(cursore.pixmap().toImage(), CursoreRisorsa(QStringLiteral("indice")).pixmap().toImage());
        QVERIFY(cursore.pixmap().toImage() != CursoreRisorsa(QStringLiteral("Mano")).pixmap().toImage());
        // The hot spot is on the drawn fingertip, not on a transparent pixel.
        QCOMPARE(cursore.pixmap().toImage().pixelColor(cursore.hotSpot()).alpha(), 255);
        QVERIFY(cursore.hotSpot().y() < 4);
    }

    void testoNelFumetto()
    {
        Form2 form;
        QCOMPARE(form.findChild<QLabel *>()->pixmap().size(), QSize(108, 79));
        // The lines under the title are the only dark pixels in the bubble's body: they are
        // there, and the font is fitted so that none is clipped by the outline.
        const QImage immagine = form.grab().toImage();
        const QRect corpo(136, 20, 281, 140);
        QRect testo;
        for (int y = corpo.top(); y <= corpo.bottom(); ++y)
            for (int x = corpo.left(); x <= corpo.right(); ++x)
                if (immagine.pixelColor(x, y).lightness() < 110)
                    testo |= QRect(x, y, 1, 1);
        QVERIFY(testo.width() > corpo.width() / 2);
        QVERIFY(corpo.adjusted(6, 6, -6, -6).contains(testo));
    }
};

QTEST_MAIN(TestForm2)
#include "test_form2.moc"
