/*
 * Checks the tool pictures. Tools 0 to 6 must each get a distinct drawn icon, and 7, 8 and
 * negative numbers must get none. Tools 0 to 6 and 8 must get a 32 x 32 bitmap cursor whose hot
 * spot lies on an opaque pixel, and any other number must fall back to the arrow.
 */
#include <QtTest>

#include "aspetto/cursori.h"
#include "aspetto/iconestrumenti.h"

class TestIconeStrumenti : public QObject {
    Q_OBJECT
private slots:
    void icona_data()
    {
        QTest::addColumn<int>("strumento");
        // Seven rows, one for each tool from 0 to 6, which is the same range iconeDiverse expects
        // to be pairwise different.
        for (int i = 0; i <= 6; ++i)
            QTest::addRow("%d", i) << i;
    }
    // A picture with something drawn on it, at the palette's size.
    void icona()
    {
        QFETCH(int, strumento);
        const QImage immagine = IconaStrumento(strumento).pixmap(24, 24).toImage();
        QCOMPARE(immagine.size(), QSize(24, 24));
        int opachi = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                opachi += immagine.pixelColor(x, y).alpha() == 255;
        // More than 40 fully opaque pixels out of 576 rules out a blank or nearly blank pixmap.
        // The count is printed when the check fails.
        QVERIFY2(opachi > 40, qPrintable(QString::number(opachi)));
    }

    void iconeDiverse()
    {
        QSet<QByteArray> viste;
        for (int i = 0; i <= 6; ++i) {
            const QImage immagine = IconaStrumento(i).pixmap(24, 24).toImage();
            // Each icon's raw pixel bytes serve as the key, so two identical pictures collapse
            // into one entry and the set drops below seven.
            viste.insert(QByteArray(reinterpret_cast<const char *>(immagine.constBits()), immagine.sizeInBytes()));
        }
        QCOMPARE(viste.size(), 7);
    }

    void senzaPulsante_data()
    {
        QTest::addColumn<int>("strumento");
        // Tool 8 has a cursor in cursore_data but must still give a null icon.
        QTest::newRow("contagocce") << 8;
        QTest::newRow("7") << 7;
        QTest::newRow("-1") << -1;
    }
    void senzaPulsante()
    {
        QFETCH(int, strumento);
        QVERIFY(IconaStrumento(strumento).isNull());
    }

    void cursore_data()
    {
        QTest::addColumn<int>("strumento");
        for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
            QTest::addRow("%d", i) << i;
    }
    // A picture of the tool that points where the tool works: on its drawing, not a transparent pixel.
    void cursore()
    {
        QFETCH(int, strumento);
        const QCursor cursore = CursoreStrumento(strumento);
        // A bitmap shape shows that the cursor comes from a picture rather than from one of Qt's
        // standard shapes.
        QCOMPARE(cursore.shape(), Qt::BitmapCursor);
        const QImage immagine = cursore.pixmap().toImage();
        QCOMPARE(immagine.size(), QSize(32, 32));
        const QPoint punto = cursore.hotSpot();
        QVERIFY2(immagine.rect().contains(punto), qPrintable(QStringLiteral("%1,%2").arg(punto.x()).arg(punto.y())));
        // Alpha 255 at the hot spot means the click point sits on the drawing itself.
        QCOMPARE(immagine.pixelColor(punto).alpha(), 255);
    }

    // The palette's colour grid asks for the picker by a name of another case.
    void contagocceDellaTavolozza()
    {
        QCOMPARE(CursoreRisorsa(QStringLiteral("point")).pixmap().toImage(), CursoreStrumento(8).pixmap().toImage());
    }

    void cursoreSconosciuto_data()
    {
        QTest::addColumn<int>("strumento");
        QTest::newRow("7") << 7;
        QTest::newRow("9") << 9;
        QTest::newRow("-1") << -1;
    }
    void cursoreSconosciuto()
    {
        QFETCH(int, strumento);
        // Numbers with no cursor of their own fall back to the standard arrow.
        QCOMPARE(CursoreStrumento(strumento).shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestIconeStrumenti)
#include "test_iconestrumenti.moc"
