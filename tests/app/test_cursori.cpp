/*
 * Checks that CursoreRisorsa turns a resource name, matched in any letter case, into a 32 by 32
 * bitmap cursor whose hot spot sits on an opaque pixel. It also checks that the open hand and the
 * fist differ, and that an unknown, empty or extension-bearing name falls back to the arrow.
 */
#include <QtTest>

#include "aspetto/cursori.h"

class TestCursori : public QObject {
    Q_OBJECT
private slots:
    void risorse_data()
    {
        QTest::addColumn<QString>("nome");
        // The same two names in four letter cases, so a lookup that cared about case would fail
        // some rows.
        QTest::newRow("mano") << "mano";
        QTest::newRow("MANO") << "MANO";
        QTest::newRow("Pugno") << "Pugno";
        QTest::newRow("pUGNO") << "pUGNO";
    }
    void risorse()
    {
        QFETCH(QString, nome);
        const QCursor cursore = CursoreRisorsa(nome);
        QCOMPARE(cursore.shape(), Qt::BitmapCursor);
        const QImage immagine = cursore.pixmap().toImage();
        QCOMPARE(immagine.size(), QSize(32, 32));
        const QPoint punto = cursore.hotSpot();
        QVERIFY(QRect(0, 0, 32, 32).contains(punto));
        // The hot spot lies on the drawing, not on a transparent corner.
        QCOMPARE(immagine.pixelColor(punto).alpha(), 255);
    }

    void maniDiverse()
    {
        // Whole images are compared, so the open hand and the fist must differ in at least one
        // pixel.
        QVERIFY(CursoreRisorsa(QStringLiteral("Mano")).pixmap().toImage()
                != CursoreRisorsa(QStringLiteral("Pugno")).pixmap().toImage());
    }

    void sconosciuto_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("inesistente") << "inesistente";
        QTest::newRow("vuoto") << "";
        QTest::newRow("con estensione") << "Mano.png";
    }
    void sconosciuto()
    {
        QFETCH(QString, nome);
        QCOMPARE(CursoreRisorsa(nome).shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestCursori)
#include "test_cursori.moc"
