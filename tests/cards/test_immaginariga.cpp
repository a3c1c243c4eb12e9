#include <QTemporaryDir>
#include <QTest>

#include "cards/immaginariga.h"

namespace {
// Red on the left half, blue on the right, so a reduced copy can be told from garbage.
QImage Disegno(QSize dimensione)
{
    QImage immagine(dimensione, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = immagine.width() / 2; x < immagine.width(); ++x)
            immagine.setPixel(x, y, qRgb(0, 0, 255));
    return immagine;
}
} // namespace

class TestImmagineRiga : public QObject {
    Q_OBJECT

private slots:
    // A picture is kept no larger than four times its line's height, in proportion, whatever
    // its file's kind; its natural size, which fitting needs, is still the file's.
    void TenutaRidotta_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QImage::Format>("formato");
        QTest::addColumn<QSize>("naturale");
        QTest::addColumn<int>("altezzaRiga");
        QTest::addColumn<QSize>("tenuta");
        QTest::newRow("PNG a colori") << "a.png" << QImage::Format_RGB32 << QSize(1200, 600) << 50 << QSize(200, 100);
        QTest::newRow("PNG a tavolozza") << "b.png" << QImage::Format_Indexed8 << QSize(600, 1200) << 60 << QSize(120, 240);
        QTest::newRow("PNG a grigi") << "c.png" << QImage::Format_Grayscale8 << QSize(900, 300) << 50 << QSize(200, 66);
        QTest::newRow("JPEG") << "d.jpg" << QImage::Format_RGB32 << QSize(1000, 1000) << 200 << QSize(800, 800);
        QTest::newRow("poco più grande") << "e.png" << QImage::Format_RGB32 << QSize(260, 130) << 50 << QSize(200, 100);
        QTest::newRow("piccola, intera") << "f.png" << QImage::Format_RGB32 << QSize(64, 32) << 50 << QSize(64, 32);
    }

    void TenutaRidotta()
    {
        QFETCH(QString, nome);
        QFETCH(QImage::Format, formato);
        QFETCH(QSize, naturale);
        QFETCH(int, altezzaRiga);
        QFETCH(QSize, tenuta);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(nome);
        QVERIFY(Disegno(naturale).convertToFormat(formato).save(file));

        QWidget riga;
        riga.resize(700, altezzaRiga);
        ImmagineRiga immagine(&riga);
        QVERIFY(immagine.Carica(file));
        QCOMPARE(immagine.DimensioneNaturale(), naturale);
        QCOMPARE(immagine.Immagine().size(), tenuta);
        const QColor sinistra = immagine.Immagine().pixelColor(tenuta.width() / 4, tenuta.height() / 2);
        const QColor destra = immagine.Immagine().pixelColor(tenuta.width() * 3 / 4, tenuta.height() / 2);
        // Red is lighter than blue, in colour and in grey alike.
        QVERIFY2(qGray(sinistra.rgb()) > qGray(destra.rgb()) + 20, qPrintable(sinistra.name() + u' ' + destra.name()));
    }
};

QTEST_MAIN(TestImmagineRiga)
#include "test_immaginariga.moc"
