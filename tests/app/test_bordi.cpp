#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include "app/bordi.h"

Q_DECLARE_METATYPE(TipoBordo)

// Edges drawn on an 8 x 6 picture around the rectangle (1, 1, 7, 5); each row of the
// expected picture reads '.' for untouched, 'L' for light and 'D' for shadow.
class TestBordi : public QObject {
    Q_OBJECT
private slots:
    void bordo_data();
    void bordo();
};

namespace {
const QColor Fondo(0, 200, 0), Luce(255, 0, 0), Ombra(0, 0, 255);

QStringList Disegnato(TipoBordo tipo, int lati)
{
    QImage immagine(8, 6, QImage::Format_RGB32);
    immagine.fill(Fondo);
    QPalette tavolozza;
    tavolozza.setColor(QPalette::Light, Luce);
    tavolozza.setColor(QPalette::Dark, Ombra);
    QPainter pittore(&immagine);
    DisegnaBordo(pittore, Rett{1, 1, 7, 5}, tipo, lati, tavolozza);
    pittore.end();

    QStringList righe;
    for (int y = 0; y < immagine.height(); ++y) {
        QString riga;
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            riga += c == Luce ? u'L' : c == Ombra ? u'D' : c == Fondo ? u'.' : u'?';
        }
        righe << riga;
    }
    return righe;
}
} // namespace

void TestBordi::bordo_data()
{
    QTest::addColumn<TipoBordo>("tipo");
    QTest::addColumn<int>("lati");
    QTest::addColumn<QStringList>("atteso");

    // The bottom and right sides own the bottom-left and top-right corners.
    QTest::newRow("rialzato, tutti i lati") << TipoBordo::RialzatoInterno << int(TuttiILati)
                                            << QStringList{"........", ".LLLLLD.", ".L....D.",
                                                           ".L....D.", ".DDDDDD.", "........"};
    QTest::newRow("rialzato, solo destra") << TipoBordo::RialzatoInterno << int(LatoDestro)
                                           << QStringList{"........", "......D.", "......D.",
                                                          "......D.", "......D.", "........"};
    QTest::newRow("rialzato, sinistra e alto") << TipoBordo::RialzatoInterno << (LatoSinistro | LatoAlto)
                                               << QStringList{"........", ".LLLLLL.", ".L......",
                                                              ".L......", ".L......", "........"};
    // The inner ring steps in at the corners and its bottom and right own its corners too.
    QTest::newRow("inciso, tutti i lati") << TipoBordo::Inciso << int(TuttiILati)
                                          << QStringList{"........", ".DDDDDL.", ".DLLLDL.",
                                                         ".DDDDDL.", ".LLLLLL.", "........"};
    QTest::newRow("inciso, solo destra") << TipoBordo::Inciso << int(LatoDestro)
                                         << QStringList{"........", ".....DL.", ".....DL.",
                                                        ".....DL.", ".....DL.", "........"};
    // No two adjacent sides: the inner ring runs the full length.
    QTest::newRow("inciso, alto e basso") << TipoBordo::Inciso << (LatoAlto | LatoBasso)
                                          << QStringList{"........", ".DDDDDD.", ".LLLLLL.",
                                                         ".DDDDDD.", ".LLLLLL.", "........"};
    QTest::newRow("inciso, sinistra e basso") << TipoBordo::Inciso << (LatoSinistro | LatoBasso)
                                              << QStringList{"........", ".DL.....", ".DL.....",
                                                             ".DDDDDD.", ".LLLLLL.", "........"};
    QTest::newRow("nessun lato") << TipoBordo::Inciso << 0
                                 << QStringList{"........", "........", "........",
                                                "........", "........", "........"};
}

void TestBordi::bordo()
{
    QFETCH(TipoBordo, tipo);
    QFETCH(int, lati);
    QFETCH(QStringList, atteso);
    QCOMPARE(Disegnato(tipo, lati), atteso);
}

QTEST_MAIN(TestBordi)
#include "test_bordi.moc"
