/*
 * Paints the row preview with DipingiAnteprimaRiga into a 225x60 image and checks single pixels.
 * The checks cover the plain background, a band at the top and one at the bottom shifted by
 * VariaColore by 18 in either direction, and the picture area on the left. They also cover the
 * separator after that area and the border drawn in the palette's light and dark colours.
 */
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include "settings/anteprimariga.h"

namespace {
const Colore Sfondo = RGB(100, 120, 140), Immagini = RGB(7, 9, 11);
// Light and dark differ from both card colours, so border and separator pixels can be told apart
// from the rest.
const QColor Luce(255, 0, 255), Ombra(0, 0, 90);
} // namespace

class TestAnteprimaRiga : public QObject {
    Q_OBJECT
private slots:
    void pixel_data()
    {
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<QColor>("colore");
        QTest::newRow("sfondo") << QPoint(150, 30) << AQColor(Sfondo);
        QTest::newRow("banda alta, prima riga") << QPoint(66, 2) << AQColor(VariaColore(Sfondo, 18));
        QTest::newRow("banda alta, ultima riga") << QPoint(223, 12) << AQColor(Sfondo);
        QTest::newRow("banda bassa, prima riga") << QPoint(100, 58) << AQColor(VariaColore(Sfondo, -18));
        // The top band begins at x = 66, one column after this point.
        QTest::newRow("prima della banda") << QPoint(65, 2) << AQColor(Sfondo);
        QTest::newRow("area immagine") << QPoint(2, 2) << AQColor(Immagini);
        QTest::newRow("area immagine, angolo") << QPoint(59, 57) << AQColor(Immagini);
        // The picture area ends at x = 59, so x = 60 is background again.
        QTest::newRow("oltre l'area") << QPoint(60, 30) << AQColor(Sfondo);
        QTest::newRow("separatore, ombra") << QPoint(62, 30) << Ombra;
        QTest::newRow("separatore, luce") << QPoint(63, 30) << Luce;
        QTest::newRow("bordo sinistro") << QPoint(0, 30) << Luce;
        QTest::newRow("bordo destro") << QPoint(224, 30) << Ombra;
        QTest::newRow("bordo basso") << QPoint(100, 59) << Ombra;
    }
    void pixel()
    {
        QFETCH(QPoint, punto);
        QFETCH(QColor, colore);
        QImage immagine(225, 60, QImage::Format_RGB32);
        // Black is none of the expected colours, so any pixel left unpainted fails its check.
        immagine.fill(Qt::black);
        QPalette tavolozza;
        tavolozza.setColor(QPalette::Light, Luce);
        tavolozza.setColor(QPalette::Dark, Ombra);
        QPainter pittore(&immagine);
        DipingiAnteprimaRiga(pittore, immagine.size(), Sfondo, Immagini, tavolozza);
        pittore.end();
        QCOMPARE(immagine.pixelColor(punto), colore);
    }
};

QTEST_MAIN(TestAnteprimaRiga)
#include "test_anteprimariga.moc"
