/*
 * Checks how ImmagineRiga loads a picture file for a line of a given height: the reduced copy it
 * keeps, the natural size it reports, which image of a multi-size icon it takes, and the reason it
 * gives when it refuses a file. Each test writes its input into a QTemporaryDir, resizes a plain
 * QWidget to stand for the line and passes it as the ImmagineRiga's parent, then calls Carica
 * before reading Immagine, DimensioneNaturale or Rifiuto. Data-driven tests pair a _data slot with
 * the slot of the same name, and file contents come from helpers in the support headers.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <unistd.h>

#include "cards/immaginariga.h"
#include "support/contenutofile.h"
#include "support/immaginiprova.h"
#include "support/metafileostili.h"
#include "support/sorgenti.h"

// Needed so QTest can store RifiutoImmagine in a data column and QFETCH can read it back.
Q_DECLARE_METATYPE(RifiutoImmagine)

namespace {
// Red on the left half, blue on the right, so a reduced copy can be told from garbage.
QImage Disegno(QSize dimensione)
{
    QImage immagine(dimensione, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    // Columns from width / 2 onward are blue, so for odd widths the blue half is the wider one.
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = immagine.width() / 2; x < immagine.width(); ++x)
            immagine.setPixel(x, y, qRgb(0, 0, 255));
    return immagine;
}

// The JPEG's bytes with an EXIF orientation of 6: shown turned a quarter clockwise.
QByteArray ConOrientamento6(const QByteArray &jpeg)
{
    // An EXIF payload with one orientation entry of value 6, in big-endian TIFF layout.
    const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                                       "\x00\x00\x00\x00",
                                       26);
    const QByteArray app1 = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray segmento("\xFF\xE1");
    // The JPEG segment length is big-endian and counts its own two bytes: the 6-byte header plus
    // the 26-byte TIFF give 32, so the length written is 34.
    segmento.append(char((app1.size() + 2) >> 8)).append(char((app1.size() + 2) & 0xFF)).append(app1);
    // The APP1 segment goes right after the two-byte start-of-image marker, ahead of everything
    // else in the file.
    return jpeg.left(2) + segmento + jpeg.mid(2);
}
} // namespace

// Qt Test case: each private slot is run as a test, and moc builds its table from the file
// included at the end.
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
        QTest::addColumn<bool>("girata");
        // Rows read as file name, pixel format saved, natural size, line height, expected kept
        // size and whether EXIF turns it; 1200x600 on a 50-pixel line is kept as 200x100, 600x1200
        // on 60 as 120x240.
        QTest::newRow("PNG a colori") << "a.png" << QImage::Format_RGB32 << QSize(1200, 600) << 50 << QSize(200, 100) << false;
        QTest::newRow("PNG a tavolozza") << "b.png" << QImage::Format_Indexed8 << QSize(600, 1200) << 60 << QSize(120, 240) << false;
        // 900x300 scaled to 200 wide gives 66.67 rows, kept as 66.
        QTest::newRow("PNG a grigi") << "c.png" << QImage::Format_Grayscale8 << QSize(900, 300) << 50 << QSize(200, 66) << false;
        QTest::newRow("JPEG") << "d.jpg" << QImage::Format_RGB32 << QSize(1000, 1000) << 200 << QSize(800, 800) << false;
        // The file is 1000x500 but shows as 500x1000 once turned, so it is kept at 100x200.
        QTest::newRow("JPEG girato dall'EXIF") << "e.jpg" << QImage::Format_RGB32 << QSize(1000, 500) << 50 << QSize(100, 200) << true;
        QTest::newRow("poco più grande") << "f.png" << QImage::Format_RGB32 << QSize(260, 130) << 50 << QSize(200, 100) << false;
        // Already within bounds, so it is kept at its own size rather than enlarged.
        QTest::newRow("piccola, intera") << "g.png" << QImage::Format_RGB32 << QSize(64, 32) << 50 << QSize(64, 32) << false;
    }

    void TenutaRidotta()
    {
        QFETCH(QString, nome);
        QFETCH(QImage::Format, formato);
        QFETCH(QSize, naturale);
        QFETCH(int, altezzaRiga);
        QFETCH(QSize, tenuta);
        QFETCH(bool, girata);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(nome);
        QVERIFY(Disegno(naturale).convertToFormat(formato).save(file));
        if (girata) {
            QFile jpeg(file);
            QVERIFY(jpeg.open(QIODevice::ReadWrite));
            const QByteArray girato = ConOrientamento6(jpeg.readAll());
            // The EXIF copy is longer than the file it overwrites, so writing from offset 0 leaves
            // no stale tail behind it.
            QVERIFY(jpeg.seek(0) && jpeg.write(girato) == girato.size());
        }

        QWidget riga;
        riga.resize(700, altezzaRiga);
        ImmagineRiga immagine(&riga);
        QVERIFY(immagine.Carica(file));
        // With orientation 6 the natural size is reported turned, width and height swapped.
        QCOMPARE(immagine.DimensioneNaturale(), girata ? naturale.transposed() : naturale);
        QCOMPARE(immagine.Immagine().size(), tenuta);
        // The file's left half shows at the top once turned. Red is lighter than blue, in
        // colour and in grey alike.
        const int w = tenuta.width(), h = tenuta.height();
        // Turned a quarter clockwise, the file's left half ends up on top, so the samples move
        // from left and right to top and bottom.
        const QColor sinistra = immagine.Immagine().pixelColor(girata ? QPoint(w / 2, h / 4) : QPoint(w / 4, h / 2));
        const QColor destra = immagine.Immagine().pixelColor(girata ? QPoint(w / 2, h * 3 / 4) : QPoint(w * 3 / 4, h / 2));
        // The failure message carries both sampled colours, to tell a wrong turn from a wrong
        // scale.
        QVERIFY2(qGray(sinistra.rgb()) > qGray(destra.rgb()) + 20, qPrintable(sinistra.name() + u' ' + destra.name()));
    }

    // A picture with a palette is reduced as its full-colour copy is, not speckled with colours
    // dithered back into a palette.
    void TavolozzaRidottaPulita()
    {
        const QImage tavolozza = TavolozzaSparsa({320, 240});
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("tavolozza.bmp"));
        const QString pieno = cartella.filePath(QStringLiteral("pieno.bmp"));
        // The same picture saved twice, with its palette and as full colour, so the two reduced
        // copies can be compared.
        QVERIFY(tavolozza.save(percorso) && tavolozza.convertToFormat(QImage::Format_RGB32).save(pieno));
        QWidget riga;
        riga.resize(700, 20);
        ImmagineRiga ridotta(&riga), attesa(&riga);
        QVERIFY(ridotta.Carica(percorso) && attesa.Carica(pieno));
        QCOMPARE(ridotta.Immagine().size(), QSize(200, 150));
        // A tolerance of 2 allows rounding, not colours dithered back into a palette.
        QVERIFY(DifferenzaMassima(ridotta.Immagine(), attesa.Immagine()) <= 2);
    }

    // A picture that is there but cannot be shown gives no picture, and says why: a file cut
    // short too, which Qt's readers would give with its missing part black or grey.
    void Rifiutata_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("byte");
        QTest::addColumn<RifiutoImmagine>("rifiuto");
        const QByteArray bmp = Codificata(TavolozzaSparsa({300, 200}).convertToFormat(QImage::Format_RGB32), "BMP");
        const QByteArray jpeg = Codificata(TavolozzaSparsa({300, 200}).convertToFormat(QImage::Format_RGB32), "JPEG");
        const QByteArray gif = Contenuto(Sorgente(u"data/Disegni/la casa.gif"));
        // Each truncated file keeps only the first half of a valid encoding.
        QTest::newRow("BMP troncata") << "cut.bmp" << bmp.left(bmp.size() / 2) << RifiutoImmagine::Troncata;
        QTest::newRow("GIF troncata") << "cut.gif" << gif.left(gif.size() / 2) << RifiutoImmagine::Troncata;
        QTest::newRow("JPEG troncato") << "cut.jpg" << jpeg.left(jpeg.size() / 2) << RifiutoImmagine::Troncata;
        // A correct PNG signature followed by 200 filler bytes.
        QTest::newRow("PNG danneggiato") << "rotta.png" << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, '\x5A')
                                         << RifiutoImmagine::Danneggiata;
        const QByteArray wmf = RettangoliATuttoCampo(10);
        // Dropping the last 9 bytes of the metafile is expected to read as damaged, not as cut
        // short.
        QTest::newRow("metafile danneggiato") << "rotto.wmf" << wmf.left(wmf.size() - 9) << RifiutoImmagine::Danneggiata;
        QTest::newRow("metafile troppo complesso") << "fitta.wmf" << RettangoliATuttoCampo(5000)
                                                   << RifiutoImmagine::TroppoComplessa;
        // A bitmap's header declaring 10,000 x 10,000 pixels, over a few bytes.
        QByteArray enorme = bmp.left(54);
        // In a BMP's 54-byte header the width sits at offset 18 and the height at 22, both
        // little-endian.
        qToLittleEndian<qint32>(10000, enorme.data() + 18);
        qToLittleEndian<qint32>(10000, enorme.data() + 22);
        QTest::newRow("dimensioni enormi") << "enorme.bmp" << enorme << RifiutoImmagine::TroppoGrande;
        QTest::newRow("non un'immagine") << "nota.txt" << QByteArray("ciao, maestra") << RifiutoImmagine::FormatoSconosciuto;
        // The bytes are unused here: the test makes a folder with this name instead of a file.
        QTest::newRow("una cartella") << "cartella" << QByteArray() << RifiutoImmagine::NonUnFile;
        QTest::newRow("senza permesso di lettura") << "chiusa.png" << Codificata(TavolozzaSparsa({8, 8}), "PNG")
                                                   << RifiutoImmagine::Illeggibile;
    }

    void Rifiutata()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, byte);
        QFETCH(RifiutoImmagine, rifiuto);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(nome);
        if (rifiuto == RifiutoImmagine::NonUnFile) {
            QVERIFY(QDir(cartella.path()).mkdir(nome));
        } else {
            QVERIFY(ScriviContenuto(percorso, byte));
            if (rifiuto == RifiutoImmagine::Illeggibile) {
                // Clearing the permissions would not stop root from reading the file, so the row
                // is skipped.
                if (::geteuid() == 0)
                    QSKIP("the superuser reads any file");
                QVERIFY(QFile::setPermissions(percorso, {}));
            }
        }
        const QString intera = cartella.filePath(QStringLiteral("intera.png"));
        QVERIFY(TavolozzaSparsa({40, 30}).save(intera));
        QWidget riga;
        riga.resize(700, 55);
        ImmagineRiga immagine(&riga);
        // A good picture is loaded first, so the failing load must both clear it and replace the
        // Rifiuto of Nessuno.
        QVERIFY(immagine.Carica(intera));
        QCOMPARE(immagine.Rifiuto(), RifiutoImmagine::Nessuno);
        QVERIFY(!immagine.Carica(percorso));
        QVERIFY(immagine.Immagine().isNull());
        QCOMPARE(immagine.Rifiuto(), rifiuto);
    }

    // Of a multi-size icon the line takes the smallest image at least as high as the line,
    // else the largest: never a 256-pixel image spilling over the word, nor a tiny one.
    void IconaMultipla_data()
    {
        QTest::addColumn<QList<int>>("lati");
        QTest::addColumn<int>("altezzaRiga");
        QTest::addColumn<int>("scelta");
        QTest::newRow("256 first, 64 fits") << QList<int>{256, 16, 64, 32} << 50 << 2;
        QTest::newRow("16 first, 72 fits") << QList<int>{16, 72, 128} << 60 << 1;
        // No side reaches 50, so the largest, 32 at index 1, is taken.
        QTest::newRow("all smaller: the largest") << QList<int>{16, 32, 24} << 50 << 1;
        QTest::newRow("one image") << QList<int>{256} << 50 << 0;
    }

    void IconaMultipla()
    {
        QFETCH(QList<int>, lati);
        QFETCH(int, altezzaRiga);
        QFETCH(int, scelta);
        QList<QByteArray> singole;
        for (qsizetype i = 0; i < lati.size(); ++i) {
            QImage voce(lati[i], lati[i], QImage::Format_ARGB32);
            // Each entry gets its own hue, i * 60, so the colour of the image kept tells which
            // entry was chosen.
            voce.fill(QColor::fromHsv(int(i) * 60, 255, 255));
            QByteArray ico;
            QBuffer buffer(&ico);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && voce.save(&buffer, "ICO"));
            singole.append(ico);
        }
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("multipla.ico"));
        // The single-image ICO files are joined into one multi-image icon by the support helper.
        QVERIFY(ScriviContenuto(percorso, IcoMultipla(singole)));
        QWidget riga;
        riga.resize(700, altezzaRiga);
        ImmagineRiga immagine(&riga);
        QVERIFY(immagine.Carica(percorso));
        QCOMPARE(immagine.DimensioneNaturale(), QSize(lati[scelta], lati[scelta]));
        QCOMPARE(immagine.Immagine().pixel(0, 0), QColor::fromHsv(scelta * 60, 255, 255).rgb());
    }

    // A metafile is a line picture too, drawn straight at the size kept.
    void Metafile()
    {
        QWidget riga;
        riga.resize(700, 50);
        ImmagineRiga immagine(&riga);
        QVERIFY(immagine.Carica(Sorgente(u"tests/data/wmf/quadranti.wmf")));
        // The metafile's natural size is 384x384, kept at 200x200 on this 50-pixel line.
        QCOMPARE(immagine.DimensioneNaturale(), QSize(384, 384));
        const QImage tenuta = immagine.Immagine();
        QCOMPARE(tenuta.size(), QSize(200, 200));
        // Pixels on either side of the midline show the quadrants: red top left, blue top right,
        // green bottom left, transparent bottom right.
        QCOMPARE(tenuta.pixel(99, 99), qRgb(255, 0, 0));
        QCOMPARE(tenuta.pixel(100, 0), qRgb(0, 0, 255));
        QCOMPARE(tenuta.pixel(0, 100), qRgb(0, 128, 0));
        QCOMPARE(qAlpha(tenuta.pixel(100, 100)), 0);
    }
};

// Builds a main that runs every test slot of TestImmagineRiga.
QTEST_MAIN(TestImmagineRiga)
#include "test_immaginariga.moc"
