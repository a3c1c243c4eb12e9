#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "support/contenutofile.h"
#include "support/immaginiprova.h"
#include "support/metafileostili.h"
#include "support/limitefile.h"
#include "support/sorgenti.h"

#include "iconeditor/fileicona.h"
#include "iconeditor/testiicona.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
const QString CartellaFixture = Sorgente(u"tests/data/icone/");
constexpr Colore Trasparente = RGB(85, 106, 142);
constexpr Colore SfondoBmp = RGB(192, 192, 192);

QRgb Qrgb(Colore colore) { return qRgb(Rosso(colore), Verde(colore), Blu(colore)); }

// The pixels of a test icon of any size: every channel tells something else (red the column,
// green the row, blue the icon), so swapped channels, mirrored rows or columns and shifted
// pixels all show. No pixel of the pattern is the transparent colour: 85 is no multiple of 8.
QImage Motivo(QSize dimensione, int blu)
{
    QImage immagine(dimensione, QImage::Format_RGB32);
    for (int y = 0; y < dimensione.height(); ++y)
        for (int x = 0; x < dimensione.width(); ++x)
            immagine.setPixel(x, y, qRgb(8 * x % 256, 8 * y % 256, blu));
    return immagine;
}

// The icon of the fixtures: the pattern with the 3 x 2 block at the top-left and the
// bottom-right pixel transparent, one pixel painted with the bitmap background and one
// opaque black pixel, which must stay apart from the transparent ones in the icon file.
QImage IconaDiProva()
{
    QImage icona = Motivo({32, 32}, 0x80);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            icona.setPixel(x, y, Qrgb(Trasparente));
    icona.setPixel(31, 31, Qrgb(Trasparente));
    icona.setPixel(5, 0, Qrgb(SfondoBmp));
    icona.setPixel(6, 0, qRgb(0, 0, 0));
    return icona;
}

// A few transparent pixels spread over an icon of any size.
QImage ConTrasparenti(QImage icona)
{
    for (int y = 0; y < icona.height(); ++y)
        for (int x = 0; x < icona.width(); ++x)
            if ((x + 2 * y) % 5 == 0)
                icona.setPixel(x, y, Qrgb(Trasparente));
    return icona;
}

QImage Sostituisci(QImage icona, Colore da, QRgb a)
{
    for (int y = 0; y < icona.height(); ++y)
        for (int x = 0; x < icona.width(); ++x)
            if (icona.pixel(x, y) == Qrgb(da))
                icona.setPixel(x, y, a);
    return icona;
}

QByteArray U16(quint16 valore) { return QByteArray::number(valore & 0xFF, 16).rightJustified(2, '0') + QByteArray::number(valore >> 8, 16).rightJustified(2, '0'); }
QByteArray U32(quint32 valore) { return U16(quint16(valore & 0xFFFF)) + U16(quint16(valore >> 16)); }

QImage Leggi(const QByteArray &dati, const QByteArray &formato)
{
    QBuffer buffer;
    buffer.setData(dati);
    QImageReader lettore(&buffer, formato);
    return lettore.read();
}

void ScriviFile(const QString &percorso, const QByteArray &dati) { QVERIFY(ScriviContenuto(percorso, dati)); }

// An icon file of one 24-bit image with its AND mask: set bits see-through, whatever colour
// the colour bitmap holds there, as older icon editors wrote them.
QByteArray Ico24(const QImage &colori, const QImage &maschera)
{
    const int lato = colori.width(), rigaColori = (lato * 3 + 3) / 4 * 4, rigaMaschera = (lato + 31) / 32 * 4;
    const auto byteBitmap = quint32(40 + (rigaColori + rigaMaschera) * lato);
    QByteArray dati;
    QDataStream flusso(&dati, QIODevice::WriteOnly);
    flusso.setByteOrder(QDataStream::LittleEndian);
    flusso << quint16(0) << quint16(1) << quint16(1) << quint8(lato) << quint8(lato) << quint8(0) << quint8(0)
           << quint16(1) << quint16(24) << byteBitmap << quint32(22);
    flusso << quint32(40) << qint32(lato) << qint32(2 * lato) << quint16(1) << quint16(24) << quint32(0)
           << quint32(byteBitmap - 40) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = lato - 1; y >= 0; --y) {
        QByteArray riga(rigaColori, '\0');
        for (int x = 0; x < lato; ++x) {
            const QRgb colore = colori.pixel(x, y);
            riga[3 * x] = char(qBlue(colore));
            riga[3 * x + 1] = char(qGreen(colore));
            riga[3 * x + 2] = char(qRed(colore));
        }
        flusso.writeRawData(riga.constData(), int(riga.size()));
    }
    for (int y = lato - 1; y >= 0; --y) {
        QByteArray riga(rigaMaschera, '\0');
        for (int x = 0; x < lato; ++x)
            if (maschera.pixelIndex(x, y) == 1)
                riga[x / 8] = char(riga[x / 8] | (0x80 >> (x % 8)));
        flusso.writeRawData(riga.constData(), int(riga.size()));
    }
    return dati;
}

} // namespace

class TestFileIcona : public QObject {
    Q_OBJECT

private slots:
    // The fixtures were written once by these writers and then read byte by byte against the
    // icon and bitmap formats; the next test holds that reading, field by field.
    void ScriveLeFixture_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("icona") << int(TipoSalvataggio::Icona) << "prova.ico";
        QTest::newRow("bitmap") << int(TipoSalvataggio::Bitmap) << "prova.bmp";
    }

    void ScriveLeFixture()
    {
        QFETCH(int, tipo);
        QFETCH(QString, fixture);
        const QByteArray attesi = Contenuto(CartellaFixture + fixture);
        QVERIFY(!attesi.isEmpty());
        const QByteArray dati = tipo == TipoSalvataggio::Icona
                                    ? DatiIco(IconaDiProva(), Trasparente)
                                    : DatiBmp(IconaDiProva(), Trasparente, SfondoBmp);
        QCOMPARE(dati.toHex(' '), attesi.toHex(' '));

        // Saved over an older, longer file, which it replaces whole.
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString percorso = cartella.filePath(fixture);
        ScriviFile(percorso, QByteArray(5000, 'x'));
        const auto errore = SalvaIcona(percorso, IconaDiProva(), tipo, Trasparente, SfondoBmp);
        QVERIFY2(!errore, qPrintable(errore.value_or(QString())));
        QCOMPARE(Contenuto(percorso).toHex(' '), attesi.toHex(' '));
    }

    // How the fixtures were checked by hand, kept as a table: each field of the headers at its
    // offset, the first and last rows of the colour bitmap (stored bottom-up, a pixel as blue,
    // green, red, and in the icon alpha; 32 pixels make 128 or 96 bytes, multiples of 4, so no
    // padding) and of the mask (1 bit a pixel, leftmost in the high bit, 4 bytes a row,
    // bottom-up too). The odd sizes read back by Qt below cover the padding.
    void CampiDelleFixture_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QByteArray>("attesi"); // in hex
        const QString ico = QStringLiteral("prova.ico");
        const QString bmp = QStringLiteral("prova.bmp");
        // ICO: 6-byte header, one 16-byte entry, 40-byte bitmap header at 22, colour rows at
        // 62 (4096 bytes), mask at 4158 (32 rows of 4 bytes), 4286 bytes in all.
        QTest::newRow("ico riservato") << ico << 0 << U16(0);
        QTest::newRow("ico tipo icona") << ico << 2 << U16(1);
        QTest::newRow("ico una immagine") << ico << 4 << U16(1);
        QTest::newRow("ico larghezza, altezza, colori, riservato") << ico << 6 << QByteArray("20200000");
        QTest::newRow("ico piani") << ico << 10 << U16(1);
        QTest::newRow("ico bit per pixel") << ico << 12 << U16(32);
        QTest::newRow("ico byte dell'immagine") << ico << 14 << U32(40 + 4096 + 128);
        QTest::newRow("ico inizio dell'immagine") << ico << 18 << U32(22);
        QTest::newRow("ico intestazione bitmap") << ico << 22 << U32(40);
        QTest::newRow("ico larghezza bitmap") << ico << 26 << U32(32);
        QTest::newRow("ico altezza: colori e maschera") << ico << 30 << U32(64);
        QTest::newRow("ico piani e bit bitmap") << ico << 34 << U16(1) + U16(32);
        QTest::newRow("ico senza compressione") << ico << 38 << U32(0);
        QTest::newRow("ico byte bitmap") << ico << 42 << U32(4096 + 128);
        QTest::newRow("ico risoluzione e tavolozza") << ico << 46 << U32(0) + U32(0) + U32(0) + U32(0);
        QTest::newRow("ico riga 31 inizio") << ico << 62 << QByteArray("80f800ff" "80f808ff");
        QTest::newRow("ico riga 31 fine: trasparente nero") << ico << 62 + 30 * 4 << QByteArray("80f8f0ff" "00000000");
        QTest::newRow("ico riga 0: trasparenti neri") << ico << 62 + 31 * 128 << QByteArray("000000000000000000000000" "800018ff");
        QTest::newRow("ico riga 0: sfondo bitmap e nero opachi") << ico << 62 + 31 * 128 + 20 << QByteArray("c0c0c0ff" "000000ff" "800038ff");
        QTest::newRow("ico maschera riga 31") << ico << 4158 << QByteArray("00000001");
        QTest::newRow("ico maschera riga 2") << ico << 4158 + 29 * 4 << QByteArray("00000000");
        QTest::newRow("ico maschera righe 1 e 0") << ico << 4158 + 30 * 4 << QByteArray("e0000000" "e0000000");
        // BMP: 14-byte file header, 40-byte bitmap header at 14, colour rows at 54, 3126 bytes.
        QTest::newRow("bmp firma e dimensione") << bmp << 0 << QByteArray("424d") + U32(3126);
        QTest::newRow("bmp riservato e inizio dei pixel") << bmp << 6 << U32(0) + U32(54);
        QTest::newRow("bmp intestazione bitmap") << bmp << 14 << U32(40) + U32(32) + U32(32);
        QTest::newRow("bmp piani e bit") << bmp << 26 << U16(1) + U16(24);
        QTest::newRow("bmp senza compressione, byte dei pixel") << bmp << 30 << U32(0) + U32(3072);
        QTest::newRow("bmp risoluzione e tavolozza") << bmp << 38 << U32(0) + U32(0) + U32(0) + U32(0);
        QTest::newRow("bmp riga 31 fine: trasparente sullo sfondo") << bmp << 54 + 30 * 3 << QByteArray("80f8f0" "c0c0c0");
        QTest::newRow("bmp riga 0: trasparenti sullo sfondo") << bmp << 54 + 31 * 96 << QByteArray("c0c0c0c0c0c0c0c0c0" "800018");
        QTest::newRow("bmp riga 0: sfondo bitmap e nero") << bmp << 54 + 31 * 96 + 15 << QByteArray("c0c0c0" "000000" "800038");
    }

    void CampiDelleFixture()
    {
        QFETCH(QString, fixture);
        QFETCH(int, posizione);
        QFETCH(QByteArray, attesi);
        const QByteArray dati = Contenuto(CartellaFixture + fixture);
        QCOMPARE(dati.size(), fixture.endsWith(QStringLiteral("ico")) ? 4286 : 3126);
        QCOMPARE(dati.mid(posizione, attesi.size() / 2).toHex(), attesi);
    }

    // Qt's own readers read the files as the format means them: the colours exact, the masked
    // pixels of an icon see-through, a bitmap's transparent pixels in the background colour.
    // Odd sizes make rows that need padding.
    void LettiDaQt_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QImage>("icona");
        for (const auto &[nome, icona] : {std::pair{"32 x 32", IconaDiProva()},
                                          std::pair{"3 x 2", ConTrasparenti(Motivo({3, 2}, 7))},
                                          std::pair{"13 x 5", ConTrasparenti(Motivo({13, 5}, 9))},
                                          std::pair{"33 x 1", ConTrasparenti(Motivo({33, 1}, 11))},
                                          std::pair{"256 x 256", ConTrasparenti(Motivo({256, 256}, 13))}}) {
            QTest::addRow("icona %s", nome) << int(TipoSalvataggio::Icona) << icona;
            QTest::addRow("bitmap %s", nome) << int(TipoSalvataggio::Bitmap) << icona;
        }
    }

    void LettiDaQt()
    {
        QFETCH(int, tipo);
        QFETCH(QImage, icona);
        const bool ico = tipo == TipoSalvataggio::Icona;
        const QImage letta = ico ? Leggi(DatiIco(icona, Trasparente), "ico") : Leggi(DatiBmp(icona, Trasparente, SfondoBmp), "bmp");
        QCOMPARE(letta.size(), icona.size());
        QCOMPARE(letta.hasAlphaChannel(), ico);
        for (int y = 0; y < icona.height(); ++y) {
            for (int x = 0; x < icona.width(); ++x) {
                const bool trasparente = icona.pixel(x, y) == Qrgb(Trasparente);
                const QRgb attesa = !trasparente ? icona.pixel(x, y) : ico ? qRgba(0, 0, 0, 0) : Qrgb(SfondoBmp);
                if (letta.pixel(x, y) != attesa)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 invece di %4")
                                         .arg(x).arg(y).arg(letta.pixel(x, y), 8, 16).arg(attesa, 8, 16)));
            }
        }
    }

    // Read back, an icon's masked pixels take the transparent colour of the moment, whatever
    // it was at the time of writing; a bitmap has no transparent pixels left.
    void LeggeLeFixture_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("trasparente");
        QTest::addColumn<QImage>("attesa");
        const Colore altro = RGB(1, 2, 3);
        QTest::newRow("icona") << "prova.ico" << Trasparente << IconaDiProva();
        QTest::newRow("icona, altro trasparente") << "prova.ico" << altro << Sostituisci(IconaDiProva(), Trasparente, Qrgb(altro));
        QTest::newRow("bitmap") << "prova.bmp" << altro << Sostituisci(IconaDiProva(), Trasparente, Qrgb(SfondoBmp));
    }

    void LeggeLeFixture()
    {
        QFETCH(QString, fixture);
        QFETCH(int, trasparente);
        QFETCH(QImage, attesa);
        const LetturaIcona lettura = LeggiIcona(CartellaFixture + fixture, trasparente);
        QCOMPARE(lettura.errore, QString());
        QCOMPARE(lettura.icona.format(), QImage::Format_RGB32);
        QCOMPARE(lettura.icona, attesa);
    }

    // Of several images the 32 x 32 one with the most colours is read as it is; without one,
    // the largest image is fitted, as any other picture would be.
    // A metafile that would cost minutes to draw is refused at once, with its reason.
    void MetafileTroppoComplesso()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("rettangoli.wmf"));
        ScriviFile(percorso, RettangoliATuttoCampo(99'990));
        const LetturaIcona lettura = AdattaFileInIcona(percorso, Trasparente);
        QVERIFY(lettura.icona.isNull());
        QVERIFY2(lettura.errore.endsWith(QStringLiteral("Immagine troppo complessa.")), qPrintable(lettura.errore));
    }

    void SceltaDellImmagine_data()
    {
        QTest::addColumn<QList<int>>("lati");
        QTest::addColumn<QList<bool>>("tinteUnite"); // an image of two colours only
        QTest::addColumn<int>("scelta");
        QTest::newRow("16 e 32") << QList<int>{16, 32} << QList<bool>{false, false} << 1;
        QTest::newRow("48, 32 e 16") << QList<int>{48, 32, 16} << QList<bool>{false, false, false} << 1;
        QTest::newRow("32 povera e 32 ricca") << QList<int>{32, 32} << QList<bool>{true, false} << 1;
        QTest::newRow("32 ricca e 32 povera") << QList<int>{32, 32, 48} << QList<bool>{false, true, false} << 0;
        QTest::newRow("48 e 16") << QList<int>{48, 16} << QList<bool>{false, false} << 0;
        QTest::newRow("16 e 48") << QList<int>{16, 48} << QList<bool>{false, false} << 1;
        QTest::newRow("solo 48") << QList<int>{48} << QList<bool>{false} << 0;
        QTest::newRow("solo 20") << QList<int>{20} << QList<bool>{false} << 0;
    }

    void SceltaDellImmagine()
    {
        QFETCH(QList<int>, lati);
        QFETCH(QList<bool>, tinteUnite);
        QFETCH(int, scelta);
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        QList<QByteArray> singole;
        QImage immagineScelta;
        for (int i = 0; i < lati.size(); ++i) {
            QImage immagine = ConTrasparenti(Motivo({lati[i], lati[i]}, 40 * i));
            if (tinteUnite[i])
                immagine.fill(qRgb(0, 0, 40 * i));
            singole.append(DatiIco(immagine, Trasparente));
            if (i == scelta)
                immagineScelta = immagine;
        }
        const QString percorso = cartella.filePath(QStringLiteral("multipla.ico"));
        ScriviFile(percorso, IcoMultipla(singole));

        QImage attesa = immagineScelta;
        if (immagineScelta.size() != QSize(32, 32)) {
            const QString sola = cartella.filePath(QStringLiteral("sola.ico"));
            ScriviFile(sola, DatiIco(immagineScelta, Trasparente));
            attesa = AdattaFileInIcona(sola, Trasparente).icona;
            QVERIFY(!attesa.isNull());
        }
        const LetturaIcona lettura = LeggiIcona(percorso, Trasparente);
        QCOMPARE(lettura.errore, QString());
        QCOMPARE(lettura.icona, attesa);
    }

    // A picture is fitted whole with its proportions kept, in the middle of the square.
    void RiquadroAdattato_data()
    {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<QRect>("riquadro");
        QTest::newRow("32 x 32") << QSize(32, 32) << QRect(0, 0, 32, 32);
        QTest::newRow("2 x 2 ingrandita") << QSize(2, 2) << QRect(0, 0, 32, 32);
        QTest::newRow("300 x 200") << QSize(300, 200) << QRect(0, 5, 32, 21);
        QTest::newRow("200 x 400") << QSize(200, 400) << QRect(8, 0, 16, 32);
        QTest::newRow("striscia sottile") << QSize(5000, 3) << QRect(0, 15, 32, 1);
    }

    void RiquadroAdattato()
    {
        QFETCH(QSize, dimensione);
        QFETCH(QRect, riquadro);
        QCOMPARE(::RiquadroAdattato(dimensione), riquadro);
    }

    // Any picture fills the square with its proportions kept, not cropped; its see-through
    // parts and the margins beside it take the transparent colour.
    void AdattaUnImmagine_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QImage>("immagine");
        QTest::addColumn<QRect>("riquadro"); // where the picture lies
        QTest::addColumn<QList<QRgb>>("quadranti"); // top-left, top-right, bottom-left, bottom-right
        const auto quattro = [](QSize dimensione, QList<QRgb> colori) {
            QImage immagine(dimensione, QImage::Format_ARGB32);
            const int w = dimensione.width() / 2, h = dimensione.height() / 2;
            for (int y = 0; y < dimensione.height(); ++y)
                for (int x = 0; x < dimensione.width(); ++x)
                    immagine.setPixel(x, y, colori[(y >= h ? 2 : 0) + (x >= w ? 1 : 0)]);
            return immagine;
        };
        const QList<QRgb> colori{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(255, 255, 255)};
        const QRect tutto(0, 0, 32, 32);
        QTest::newRow("2 x 2 ingrandita") << "piccola.png" << quattro({2, 2}, colori) << tutto << colori;
        QTest::newRow("320 x 240 con margini sopra e sotto") << "foto.bmp" << quattro({320, 240}, colori) << QRect(0, 4, 32, 24)
                                                             << colori;
        QTest::newRow("200 x 400 con margini ai lati") << "striscia.png" << quattro({200, 400}, colori) << QRect(8, 0, 16, 32)
                                                       << colori;
        const QList<QRgb> trasparenze{qRgba(0, 0, 0, 0), qRgb(0, 128, 0), qRgb(0, 128, 0), qRgba(255, 0, 0, 0)};
        QTest::newRow("parti trasparenti") << "trasparente.png" << quattro({64, 64}, trasparenze) << tutto
                                           << QList<QRgb>{Qrgb(Trasparente), qRgb(0, 128, 0), qRgb(0, 128, 0), Qrgb(Trasparente)};
    }

    void AdattaUnImmagine()
    {
        QFETCH(QString, nome);
        QFETCH(QImage, immagine);
        QFETCH(QRect, riquadro);
        QFETCH(QList<QRgb>, quadranti);
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString percorso = cartella.filePath(nome);
        QVERIFY(immagine.save(percorso));

        const LetturaIcona lettura = AdattaFileInIcona(percorso, Trasparente);
        QCOMPARE(lettura.errore, QString());
        QCOMPARE(lettura.icona.format(), QImage::Format_RGB32);
        QCOMPARE(lettura.icona.size(), QSize(32, 32));
        const QPoint centro = riquadro.topLeft() + QPoint(riquadro.width() / 2, riquadro.height() / 2);
        const auto atteso = [&](int x, int y) {
            if (!riquadro.contains(x, y))
                return Qrgb(Trasparente);
            return quadranti[(y >= centro.y() ? 2 : 0) + (x >= centro.x() ? 1 : 0)];
        };
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (lettura.icona.pixel(x, y) != atteso(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3").arg(x).arg(y).arg(lettura.icona.pixel(x, y), 8, 16)));
    }

    // A picture with a palette fits as its full-colour copy does, not speckled with colours
    // dithered back into a palette.
    void AdattaUnaTavolozza_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("bitmap a 8 bit") << "tavolozza.bmp";
        QTest::newRow("PNG a tavolozza") << "tavolozza.png";
    }

    void AdattaUnaTavolozza()
    {
        QFETCH(QString, nome);
        const QImage tavolozza = TavolozzaSparsa({320, 240});
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString percorso = cartella.filePath(nome), pieno = cartella.filePath(QStringLiteral("pieno.bmp"));
        QVERIFY(tavolozza.save(percorso));
        QCOMPARE(QImage(percorso).format(), QImage::Format_Indexed8);
        QVERIFY(tavolozza.convertToFormat(QImage::Format_RGB32).save(pieno));

        const QImage adattata = AdattaFileInIcona(percorso, Trasparente).icona;
        const QImage attesa = AdattaFileInIcona(pieno, Trasparente).icona;
        QVERIFY(!adattata.isNull() && !attesa.isNull());
        QVERIFY(DifferenzaMassima(adattata, attesa) <= 2);
    }

    // A metafile fits the square as any picture does.
    void AdattaUnMetafile()
    {
        const LetturaIcona lettura = AdattaFileInIcona(Sorgente(u"tests/data/wmf/quadranti.wmf"), Trasparente);
        QCOMPARE(lettura.errore, QString());
        const QList<QRgb> quadranti{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0), Qrgb(Trasparente)};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (lettura.icona.pixel(x, y) != quadranti[(y >= 16 ? 2 : 0) + (x >= 16 ? 1 : 0)])
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3").arg(x).arg(y).arg(lettura.icona.pixel(x, y), 8, 16)));
    }

    // Broken or hostile files are unreadable, never a crash nor a huge allocation.
    // A 24-bit icon's mask makes its pixels see-through, whatever their colour underneath.
    void IconaA24BitConMaschera()
    {
        QImage colori(32, 32, QImage::Format_RGB32);
        colori.fill(Qt::white);
        QImage maschera(32, 32, QImage::Format_Mono);
        maschera.fill(1);
        for (int y = 8; y < 24; ++y)
            for (int x = 4; x < 20; ++x) {
                colori.setPixel(x, y, qRgb(200, 0, 0));
                maschera.setPixel(x, y, 0);
            }
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("vecchia.ico"));
        ScriviFile(percorso, Ico24(colori, maschera));
        const LetturaIcona lettura = LeggiIcona(percorso, Trasparente);
        QCOMPARE(lettura.errore, QString());
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb atteso = maschera.pixelIndex(x, y) == 1 ? Qrgb(Trasparente) : qRgb(200, 0, 0);
                if (lettura.icona.pixel(x, y) != atteso)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3").arg(x).arg(y).arg(lettura.icona.pixel(x, y), 8, 16)));
            }
    }

    // "Salva" writes over the file opened only when it holds one 32 x 32 image of the kind
    // written, so nothing else the file held is lost; any other file asks for a name.
    void SalvataggioRapidoPerFile_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<int>("tipo"); // 0: asks for a name
        const QByteArray ico32 = DatiIco(IconaDiProva(), Trasparente);
        QTest::newRow("icona 32 x 32 sola") << "sole.ico" << ico32 << int(TipoSalvataggio::Icona);
        QTest::newRow("icona di più immagini")
            << "sole.ico" << IcoMultipla({ico32, DatiIco(Motivo({16, 16}, 1), Trasparente), DatiIco(Motivo({48, 48}, 2), Trasparente)})
            << 0;
        QTest::newRow("icona sola di 48 x 48") << "grande.ico" << DatiIco(Motivo({48, 48}, 2), Trasparente) << 0;
        QTest::newRow("bitmap 32 x 32") << "casa.bmp" << DatiBmp(IconaDiProva(), Trasparente, SfondoBmp)
                                        << int(TipoSalvataggio::Bitmap);
        QTest::newRow("bitmap 300 x 200") << "foto.bmp" << Codificata(Motivo({300, 200}, 3), "BMP") << 0;
        QTest::newRow("PNG 32 x 32") << "sole.png" << Codificata(IconaDiProva(), "PNG") << 0;
        QTest::newRow("PNG chiamata bmp") << "finta.bmp" << Codificata(IconaDiProva(), "PNG") << 0;
        QTest::newRow("metafile") << "quadranti.wmf" << Contenuto(Sorgente(u"tests/data/wmf/quadranti.wmf")) << 0;
    }

    void SalvataggioRapidoPerFile()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, dati);
        QFETCH(int, tipo);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(nome);
        ScriviFile(percorso, dati);
        const LetturaIcona lettura = nome.endsWith(u".ico") ? LeggiIcona(percorso, Trasparente) : AdattaFileInIcona(percorso, Trasparente);
        QCOMPARE(lettura.errore, QString());
        const std::optional<SalvataggioRapido> rapido = DecidiSalvataggioRapido(percorso, lettura.file);
        QCOMPARE(rapido.has_value(), tipo != 0);
        if (rapido) {
            QCOMPARE(*rapido, (SalvataggioRapido{percorso, tipo}));
            // What is written in place is read back as such a file.
            QVERIFY(!SalvaIcona(percorso, lettura.icona, tipo, Trasparente, SfondoBmp));
            QVERIFY(DecidiSalvataggioRapido(percorso, LeggiIcona(percorso, Trasparente).file) == rapido);
        }
    }

    // A file that holds no whole picture is refused with the reason a card gives for it.
    void FileMalformati_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QString>("motivo");
        const QByteArray ico = Contenuto(CartellaFixture + QStringLiteral("prova.ico"));
        const QByteArray bmp = Contenuto(CartellaFixture + QStringLiteral("prova.bmp"));
        QByteArray spazzatura(4096, '\0');
        QRandomGenerator generatore(42);
        generatore.fillRange(reinterpret_cast<quint32 *>(spazzatura.data()), spazzatura.size() / 4);
        QByteArray bmpEnorme = bmp;
        bmpEnorme.replace(18, 8, QByteArray::fromHex(U32(100000) + U32(100000)));
        // A size of 0 in the directory sends the reader to the bitmap header's.
        QByteArray icoEnorme = ico;
        icoEnorme.replace(6, 2, QByteArray(2, '\0'));
        icoEnorme.replace(26, 8, QByteArray::fromHex(U32(100000) + U32(200000)));
        QByteArray icoFuori = ico;
        icoFuori.replace(18, 4, QByteArray::fromHex(U32(0x7FFFFFF0)));
        QByteArray icoMolte = ico.left(6);
        icoMolte.replace(4, 2, QByteArray::fromHex(U16(65535)));

        QTest::newRow("vuoto .ico") << "vuoto.ico" << QByteArray() << QStringLiteral("Formato sconosciuto.");
        QTest::newRow("vuoto .bmp") << "vuoto.bmp" << QByteArray() << QStringLiteral("Formato sconosciuto.");
        QTest::newRow("ico: solo la directory") << "corta.ico" << ico.left(22) << QStringLiteral("Immagine danneggiata.");
        QTest::newRow("ico: troncata nell'intestazione") << "corta.ico" << ico.left(40) << QStringLiteral("Immagine danneggiata.");
        QTest::newRow("ico: troncata nei colori") << "corta.ico" << ico.left(1600) << QStringLiteral("Immagine danneggiata.");
        QTest::newRow("ico: senza maschera") << "corta.ico" << ico.left(4158) << QStringLiteral("Immagine danneggiata.");
        QTest::newRow("ico: senza l'ultima riga della maschera") << "corta.ico" << ico.left(ico.size() - 4) << QStringLiteral("Immagine danneggiata.");
        QTest::newRow("ico: immagine fuori dal file") << "fuori.ico" << icoFuori << QStringLiteral("Immagine danneggiata.");
        QTest::newRow("ico: 65535 immagini senza dati") << "molte.ico" << icoMolte << QStringLiteral("Formato sconosciuto.");
        QTest::newRow("ico: bitmap enorme") << "enorme.ico" << icoEnorme << QStringLiteral("Immagine danneggiata.");
        QTest::newRow("bmp: solo le intestazioni") << "corta.bmp" << bmp.left(54) << QStringLiteral("File incompleto.");
        QTest::newRow("bmp: troncata nell'intestazione") << "corta.bmp" << bmp.left(30) << QStringLiteral("Immagine danneggiata.");
        QTest::newRow("bmp: troncata nei pixel") << "corta.bmp" << bmp.left(1000) << QStringLiteral("File incompleto.");
        QTest::newRow("bmp: senza l'ultimo byte") << "corta.bmp" << bmp.chopped(1) << QStringLiteral("File incompleto.");
        QTest::newRow("bmp: 100000 x 100000") << "enorme.bmp" << bmpEnorme << QStringLiteral("File incompleto.");
        QTest::newRow("spazzatura .ico") << "spazzatura.ico" << spazzatura << QStringLiteral("Formato sconosciuto.");
        QTest::newRow("spazzatura .bmp") << "spazzatura.bmp" << spazzatura << QStringLiteral("Formato sconosciuto.");
        QTest::newRow("testo .ico") << "testo.ico" << QByteArray("Caro diario,\n") << QStringLiteral("Formato sconosciuto.");
    }

    void FileMalformati()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, dati);
        QFETCH(QString, motivo);
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString percorso = cartella.filePath(nome);
        ScriviFile(percorso, dati);
        const QString errore = QStringLiteral("Impossibile leggere \"%1\". %2").arg(QDir::toNativeSeparators(percorso), motivo);
        for (const auto &leggi : {LeggiIcona, AdattaFileInIcona}) {
            const LetturaIcona lettura = leggi(percorso, Trasparente);
            QVERIFY(lettura.icona.isNull());
            QCOMPARE(lettura.errore, errore);
        }
    }

    // What is not a regular readable file is refused unread, with the reason.
    void PercorsiNonLeggibili_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("file mancante") << "manca.ico" << "Impossibile trovare il file.";
        QTest::newRow("cartella mancante") << "manca/icona.ico" << "Impossibile trovare il percorso.";
        QTest::newRow("una cartella") << "cartella.ico" << "Non è un file: cartella.ico.";
#ifdef Q_OS_UNIX
        // A FIFO with no writer would hold a reader for ever.
        QTest::newRow("FIFO") << "fifo.ico" << "Non è un file: fifo.ico.";
#endif
    }

    void PercorsiNonLeggibili()
    {
        QFETCH(QString, nome);
        QFETCH(QString, motivo);
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("cartella.ico")));
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(cartella.filePath(QStringLiteral("fifo.ico"))).constData(), 0600), 0);
#endif
        const QString percorso = cartella.filePath(nome);
        const QString errore = QStringLiteral("Impossibile leggere \"%1\". %2").arg(QDir::toNativeSeparators(percorso), motivo);
        for (const auto &leggi : {LeggiIcona, AdattaFileInIcona}) {
            const LetturaIcona lettura = leggi(percorso, Trasparente);
            QVERIFY(lettura.icona.isNull());
            QCOMPARE(lettura.errore, errore);
        }
    }

    // A failed save says why and leaves the folder as it was: no new file, no debris, an
    // older file with all its bytes.
    void SalvataggioFallito_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("una cartella") << "cartella" << int(TipoSalvataggio::Icona) << "Errore di accesso al percorso/file.";
        QTest::newRow("cartella mancante") << "manca/icona.bmp" << int(TipoSalvataggio::Bitmap) << "Impossibile trovare il percorso.";
    }

    void SalvataggioFallito()
    {
        QFETCH(QString, nome);
        QFETCH(int, tipo);
        QFETCH(QString, motivo);
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        QDir radice(cartella.path());
        QVERIFY(radice.mkdir(QStringLiteral("cartella")));
        const QStringList prima = radice.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QString percorso = cartella.filePath(nome);
        QCOMPARE(SalvaIcona(percorso, IconaDiProva(), tipo, Trasparente, SfondoBmp).value_or(QString()),
                 QStringLiteral("Impossibile salvare \"%1\". %2").arg(QDir::toNativeSeparators(percorso), motivo));
        QCOMPARE(radice.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), prima);
        QVERIFY(QDir(cartella.filePath(QStringLiteral("cartella"))).isEmpty());
    }

#ifdef Q_OS_UNIX
    // The disk refuses the bytes half-way (a file size limit stands in for a full disk): the
    // icon already there keeps every byte.
    void DiscoCheRifiuta()
    {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString percorso = cartella.filePath(QStringLiteral("icona.ico"));
        const QByteArray vecchia("una vecchia icona");
        ScriviFile(percorso, vecchia);
        std::optional<QString> errore;
        {
            const LimiteFile limite(1000);
            QVERIFY(limite.Attivo());
            errore = SalvaIcona(percorso, IconaDiProva(), TipoSalvataggio::Icona, Trasparente, SfondoBmp);
        }
        QCOMPARE(errore.value_or(QString()), QStringLiteral("Impossibile salvare \"%1\". Errore di I/O della periferica.").arg(QDir::toNativeSeparators(percorso)));
        QCOMPARE(Contenuto(percorso), vecchia);
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("icona.ico")});
    }
#endif
};

QTEST_GUILESS_MAIN(TestFileIcona)
#include "test_fileicona.moc"
