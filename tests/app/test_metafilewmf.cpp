#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <numbers>

#include "aspetto/colori.h"
#include "formati/esamelettura.h"
#include "formati/metafilewmf.h"
#include "support/metafileostili.h"
#include "support/sorgenti.h"

namespace {
// Writes a metafile record by record, so each fixture reads as what it draws.
class Wmf {
public:
    static QByteArray Parole(const QList<int> &parole)
    {
        QByteArray byte;
        for (const int parola : parole)
            byte.append(char(parola & 0xFF)).append(char((parola >> 8) & 0xFF));
        return byte;
    }

    // The record's size is counted from the body; an odd body is padded.
    Wmf &RecordByte(quint16 funzione, QByteArray corpo)
    {
        if (corpo.size() % 2)
            corpo.append('\0');
        return RecordDiParole(funzione, 3 + corpo.size() / 2, corpo);
    }
    Wmf &Record(quint16 funzione, const QList<int> &parole = {}) { return RecordByte(funzione, Parole(parole)); }
    // A record whose size field says parole, whatever its body holds.
    Wmf &RecordDiParole(quint16 funzione, quint32 parole, const QByteArray &corpo)
    {
        records += Parole({int(parole & 0xFFFF), int(parole >> 16), funzione}) + corpo;
        massimo = std::max(massimo, parole);
        return *this;
    }

    Wmf &Finestra(QPoint origine, QSize estensione)
    {
        Record(0x020B, {origine.y(), origine.x()});
        return Record(0x020C, {estensione.height(), estensione.width()});
    }
    Wmf &Penna(int stile, int larghezza, Colore colore) { return Record(0x02FA, {stile, larghezza, 0, colore & 0xFFFF, colore >> 16}); }
    Wmf &Pennello(int stile, Colore colore, int tratteggio = 0)
    {
        return Record(0x02FC, {stile, colore & 0xFFFF, colore >> 16, tratteggio});
    }
    Wmf &Carattere(int altezza, const QByteArray &nome)
    {
        return RecordByte(0x02FB, Parole({altezza, 0, 0, 0, 400, 0, 0, 0, 0}) + nome + '\0');
    }
    Wmf &Seleziona(int posto) { return Record(0x012D, {posto}); }
    Wmf &Elimina(int posto) { return Record(0x01F0, {posto}); }
    // Shapes take their box as left, top, right, bottom.
    Wmf &Rettangolo(int l, int t, int r, int b) { return Record(0x041B, {b, r, t, l}); }
    Wmf &Ellisse(int l, int t, int r, int b) { return Record(0x0418, {b, r, t, l}); }
    Wmf &Spicchio(int l, int t, int r, int b, QPoint inizio, QPoint fine)
    {
        return Record(0x081A, {fine.y(), fine.x(), inizio.y(), inizio.x(), b, r, t, l});
    }
    Wmf &Poligono(const QList<QPoint> &punti) { return RecordByte(0x0324, Parole({int(punti.size())}) + Coordinate(punti)); }
    Wmf &Poligoni(const QList<QList<QPoint>> &poligoni)
    {
        QList<int> quanti{int(poligoni.size())};
        QByteArray punti;
        for (const QList<QPoint> &poligono : poligoni) {
            quanti.append(int(poligono.size()));
            punti += Coordinate(poligono);
        }
        return RecordByte(0x0538, Parole(quanti) + punti);
    }
    Wmf &Testo(QPoint punto, const QByteArray &testo)
    {
        QByteArray corpo = Parole({int(testo.size())}) + testo;
        if (corpo.size() % 2)
            corpo.append('\0');
        return RecordByte(0x0521, corpo + Parole({punto.y(), punto.x()}));
    }
    Wmf &TestoEsteso(QPoint punto, const QByteArray &testo, const QList<int> &spaziature = {})
    {
        // Opaque, with its rectangle; the letters' advances after the text, which is padded.
        QByteArray corpo = Parole({punto.y(), punto.x(), int(testo.size()), 0x0002, 0, 0, 10, 10}) + testo;
        if (corpo.size() % 2)
            corpo.append('\0');
        return RecordByte(0x0A32, corpo + Parole(spaziature));
    }

    // The metafile with the standard header only; the frame is its first window.
    QByteArray Dati(int oggetti = 16) const
    {
        const QByteArray fine = Parole({3, 0, 0});
        const qsizetype parole = (18 + records.size() + fine.size()) / 2;
        return Parole({1, 9, 0x0300, int(parole & 0xFFFF), int(parole >> 16), oggetti, int(massimo & 0xFFFF), int(massimo >> 16), 0})
               + records + fine;
    }
    // With the placeable header before it: the frame in logical units and their units an inch.
    QByteArray Piazzabile(int l, int t, int r, int b, int pollice, int oggetti = 16) const
    {
        QByteArray testata = Parole({0xCDD7, 0x9AC6, 0, l, t, r, b, pollice, 0, 0});
        quint16 somma = 0;
        for (int i = 0; i < testata.size(); i += 2)
            somma ^= quint16(uchar(testata[i]) | uchar(testata[i + 1]) << 8);
        return testata + Parole({somma}) + Dati(oggetti);
    }

private:
    static QByteArray Coordinate(const QList<QPoint> &punti)
    {
        QList<int> parole;
        for (const QPoint &punto : punti)
            parole << punto.x() << punto.y();
        return Parole(parole);
    }

    QByteArray records;
    quint32 massimo = 3;
};

constexpr Colore RossoPieno = RGB(255, 0, 0), BluPieno = RGB(0, 0, 255), VerdeScuro = RGB(0, 128, 0);
constexpr QRgb Vuoto = 0;

// A red brush and no pen, in a 100 x 100 window unless told: what most cases draw with.
Wmf Tela(QPoint origine = {0, 0}, QSize estensione = {100, 100})
{
    Wmf wmf;
    wmf.Finestra(origine, estensione).Penna(5, 0, 0).Seleziona(0).Pennello(0, RossoPieno).Seleziona(1);
    return wmf;
}

// Three quadrants coloured and the fourth left clear, as an outside program would write it:
// objects made, used and deleted, a saved state, a record no reader needs.
QByteArray Quadranti()
{
    Wmf wmf;
    wmf.Finestra({0, 0}, {4000, 4000}).Penna(5, 0, 0).Seleziona(0);
    wmf.Record(0x0103, {8}); // map mode, which a placeable file leaves to its reader
    wmf.Pennello(0, RossoPieno).Seleziona(1).Rettangolo(0, 0, 2000, 2000);
    wmf.Record(0x001E).Pennello(0, BluPieno).Seleziona(2).Rettangolo(2000, 0, 4000, 2000);
    wmf.Record(0x0127, {-1}).Elimina(1);
    // The table is full but for the place just freed, where the green brush must go.
    wmf.Pennello(0, VerdeScuro).Seleziona(1).Rettangolo(0, 2000, 2000, 4000);
    wmf.RecordByte(0x0F43, QByteArray(40, '\x7F')); // a bitmap, passed over
    return wmf.Piazzabile(0, 0, 4000, 4000, 1000, 3);
}

QImage Leggi(const QByteArray &dati, QSize scalata = {})
{
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    // No format named: the content alone must lead Qt to the metafile reader.
    QImageReader lettore(&buffer);
    if (scalata.isValid())
        lettore.setScaledSize(scalata);
    return lettore.read();
}

QString Descrivi(const QImage &immagine, QPoint punto)
{
    return QStringLiteral("(%1, %2): %3").arg(punto.x()).arg(punto.y()).arg(immagine.pixel(punto), 8, 16, QChar(u'0'));
}
} // namespace

class TestMetafileWmf : public QObject {
    Q_OBJECT

private slots:
    // Each shape lands where the window puts it, in the brush selected.
    void Forme_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<QList<QPoint>>("pieni");
        QTest::addColumn<QList<QPoint>>("vuoti");
        const QSize cento(100, 100);
        QTest::newRow("rettangolo") << Tela().Rettangolo(20, 20, 60, 60).Dati() << cento << QList<QPoint>{{21, 21}, {58, 58}}
                                    << QList<QPoint>{{10, 10}, {70, 40}, {40, 70}};
        QTest::newRow("ellisse") << Tela().Ellisse(0, 0, 100, 100).Dati() << cento << QList<QPoint>{{50, 50}, {50, 3}, {3, 50}}
                                 << QList<QPoint>{{4, 4}, {95, 95}};
        QTest::newRow("poligono") << Tela().Poligono({{0, 0}, {100, 0}, {0, 100}}).Dati() << cento
                                  << QList<QPoint>{{10, 10}, {45, 45}} << QList<QPoint>{{55, 55}, {90, 90}};
        // From the right towards the top, anticlockwise: the top-right quarter.
        QTest::newRow("spicchio") << Tela().Spicchio(0, 0, 100, 100, {100, 50}, {50, 0}).Dati() << cento
                                  << QList<QPoint>{{70, 30}, {52, 10}} << QList<QPoint>{{30, 30}, {30, 70}, {70, 70}};
        const QList<QList<QPoint>> cornice{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}};
        QTest::newRow("poligoni con buco") << Tela().Poligoni(cornice).Dati() << cento << QList<QPoint>{{10, 10}, {85, 50}}
                                           << QList<QPoint>{{50, 50}, {35, 65}};
        QTest::newRow("poligoni, riempimento pieno") << Tela().Record(0x0106, {2}).Poligoni(cornice).Dati() << cento
                                                     << QList<QPoint>{{10, 10}, {50, 50}} << QList<QPoint>{};
        // The frame a placeable header gives at 192 units an inch is half the units in pixels;
        // the window then moves and scales what falls in it.
        QTest::newRow("finestra spostata")
            << Tela({1000, 1000}, {200, 200}).Rettangolo(1000, 1000, 1100, 1100).Piazzabile(0, 0, 200, 200, 192)
            << cento << QList<QPoint>{{5, 5}, {45, 45}} << QList<QPoint>{{55, 55}, {5, 95}};
        QTest::newRow("finestra capovolta") << Tela().Finestra({0, 100}, {100, -100}).Rettangolo(0, 0, 100, 30).Dati() << cento
                                            << QList<QPoint>{{50, 85}, {5, 95}} << QList<QPoint>{{50, 15}, {50, 60}};
        QTest::newRow("record sconosciuti") << Tela().Record(0x0999, {1, 2, 3}).RecordByte(0x0F43, QByteArray(30, 'x'))
                                                   .Rettangolo(0, 0, 50, 50).Dati()
                                            << cento << QList<QPoint>{{25, 25}} << QList<QPoint>{{75, 75}};
        // The state saved holds the red brush; the blue one selected after is forgotten.
        QTest::newRow("stato salvato") << Tela().Record(0x001E).Pennello(0, BluPieno).Seleziona(2)
                                              .Record(0x0127, {-1}).Rettangolo(0, 0, 50, 50).Dati()
                                       << cento << QList<QPoint>{{25, 25}} << QList<QPoint>{{75, 75}};
        QTest::newRow("pennello vuoto") << Tela().Pennello(1, BluPieno).Seleziona(2).Rettangolo(0, 0, 100, 100).Ellisse(20, 20, 80, 80).Dati()
                                        << cento << QList<QPoint>{} << QList<QPoint>{{50, 50}, {5, 5}};
        // A thick pen draws the border alone when the brush is hollow.
        QTest::newRow("penna spessa") << Tela().Penna(0, 10, RossoPieno).Seleziona(2).Pennello(1, 0).Seleziona(3)
                                             .Rettangolo(20, 20, 80, 80).Dati()
                                      << cento << QList<QPoint>{{20, 50}, {80, 50}, {50, 18}} << QList<QPoint>{{50, 50}, {8, 50}};
        QTest::newRow("linee") << Tela().Penna(0, 6, RossoPieno).Seleziona(2).Record(0x0214, {50, 10}).Record(0x0213, {50, 90}).Dati()
                               << cento << QList<QPoint>{{10, 50}, {89, 50}} << QList<QPoint>{{50, 40}, {50, 60}};
    }

    void Forme()
    {
        QFETCH(QByteArray, dati);
        QFETCH(QSize, dimensione);
        QFETCH(QList<QPoint>, pieni);
        QFETCH(QList<QPoint>, vuoti);
        const QImage immagine = Leggi(dati);
        QCOMPARE(immagine.size(), dimensione);
        QCOMPARE(immagine.format(), QImage::Format_ARGB32);
        for (const QPoint &punto : pieni)
            QVERIFY2(immagine.pixel(punto) == qRgb(255, 0, 0), qPrintable(Descrivi(immagine, punto)));
        for (const QPoint &punto : vuoti)
            QVERIFY2(immagine.pixel(punto) == Vuoto, qPrintable(Descrivi(immagine, punto)));
    }

    // Objects go in the first free place, and a selection follows the place.
    void TabellaDegliOggetti()
    {
        const QImage immagine = Leggi(Quadranti());
        QCOMPARE(immagine.pixel(100, 100), qRgb(255, 0, 0));
        QCOMPARE(immagine.pixel(300, 100), qRgb(0, 0, 255));
        QCOMPARE(immagine.pixel(100, 300), qRgb(0, 128, 0));
        QCOMPARE(immagine.pixel(300, 300), Vuoto);
    }

    // The size is known before reading; a size asked for is drawn straight at that size, its
    // edges as sharp as at full size.
    void DimensioniEScalatura_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QSize>("naturale");
        QTest::addColumn<QSize>("scalata");
        QTest::newRow("pollici del riquadro") << Tela().Rettangolo(0, 0, 50, 50).Piazzabile(0, 0, 1440, 720, 1440) << QSize(96, 48)
                                              << QSize(30, 60);
        QTest::newRow("dalla finestra") << Tela({-50, -20}, {300, 200}).Rettangolo(-50, -20, 100, 80).Dati()
                                        << QSize(300, 200) << QSize(60, 40);
        // No window: the box of what it draws.
        Wmf senzaFinestra;
        senzaFinestra.Penna(5, 0, 0).Seleziona(0).Pennello(0, RossoPieno).Seleziona(1);
        QTest::newRow("dal disegno") << senzaFinestra.Rettangolo(20, 10, 60, 35).Record(0x0214, {60, 100}).Dati()
                                     << QSize(80, 50) << QSize(40, 25);
        QTest::newRow("enorme, ridotta") << Tela({0, 0}, {32000, 16000}).Rettangolo(0, 0, 16000, 8000).Dati()
                                         << QSize(4096, 2048) << QSize(64, 32);
        QTest::newRow("riquadro rovesciato")
            << Tela({0, 0}, {1000, 1000}).Rettangolo(0, 0, 500, 500).Piazzabile(1000, 1000, 0, 0, 500)
            << QSize(192, 192) << QSize(20, 20);
    }

    void DimensioniEScalatura()
    {
        QFETCH(QByteArray, dati);
        QFETCH(QSize, naturale);
        QFETCH(QSize, scalata);
        QBuffer buffer(&dati);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImageReader lettore(&buffer);
        QCOMPARE(lettore.format(), QByteArray("wmf"));
        QVERIFY(lettore.supportsOption(QImageIOHandler::ScaledSize));
        QCOMPARE(lettore.size(), naturale);
        QCOMPARE(lettore.imageFormat(), QImage::Format_ARGB32);
        QCOMPARE(Leggi(dati).size(), naturale);

        // The red rectangle takes the top-left half of the frame on each side.
        const QImage piccola = Leggi(dati, scalata);
        QCOMPARE(piccola.size(), scalata);
        const int w = scalata.width() / 2, h = scalata.height() / 2;
        QCOMPARE(piccola.pixel(w - 1, h - 1), qRgb(255, 0, 0));
        QCOMPARE(piccola.pixel(w, h), Vuoto);
        QCOMPARE(piccola.pixel(0, 0), qRgb(255, 0, 0));
    }

    // A brush of a bitmap paints its pattern, not the brush selected before it.
    void PennelloAMotivo()
    {
        QImage motivo(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                motivo.setPixel(x, y, (x / 4 + y / 4) % 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0));
        QByteArray bmp;
        QBuffer buffer(&bmp);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && motivo.save(&buffer, "BMP"));
        // Style and colour use, then the bitmap without its file header.
        Wmf wmf = Tela();
        wmf.RecordByte(0x0142, Wmf::Parole({3, 0}) + bmp.mid(14)).Seleziona(2).Rettangolo(0, 0, 100, 100);
        // The colours inside the rectangle, away from its edge.
        const auto colori = [](const QImage &immagine) {
            QSet<QRgb> trovati;
            for (int y = 10; y < 90; ++y)
                for (int x = 10; x < 90; ++x)
                    trovati.insert(immagine.pixel(x, y));
            return trovati;
        };
        const QSet<QRgb> nuovo = colori(Leggi(wmf.Dati()));
        QVERIFY(nuovo.contains(qRgb(0, 0, 255)));
        QVERIFY(nuovo.contains(qRgb(255, 255, 0)));
        QVERIFY(!nuovo.contains(qRgb(255, 0, 0)));

        // The older monochrome bitmap: clear bits in the text colour, set ones in the background's.
        QByteArray monocromo = Wmf::Parole({0, 8, 8, 2}) + QByteArray("\x01\x01", 2) + QByteArray(4 + 18, '\0');
        for (int y = 0; y < 8; ++y)
            monocromo += QByteArray(1, char(y < 4 ? 0xF0 : 0x0F)) + QByteArray(1, '\0');
        Wmf vecchio = Tela();
        vecchio.Record(0x0209, {0x00FF, 0x0000}).Record(0x0201, {0xFF00, 0x0000}); // text red, background green
        vecchio.RecordByte(0x01F9, monocromo).Seleziona(2).Rettangolo(0, 0, 100, 100);
        const QSet<QRgb> coloriVecchi = colori(Leggi(vecchio.Dati()));
        QVERIFY(coloriVecchi.contains(qRgb(255, 0, 0)));
        QVERIFY(coloriVecchi.contains(qRgb(0, 255, 0)));
    }

    // Files within the reader's limits that would cost minutes to draw are refused at every
    // size they are shown at, the work they asked for past the allowance; a busy but ordinary
    // picture is drawn.
    void LavoroLimitato_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<bool>("disegnata");
        QTest::newRow("99,990 rectangles over the whole frame")
            << RettangoliATuttoCampo(MetafileWmf::MassimoRecord - 10) << false;
        QTest::newRow("a zig-zag of a million points") << ZigZag(1'000'000) << false;
        // Their edges cross hardly any rows and their letters cover hardly any pixels: only
        // the count of points and letters tells what they cost.
        QTest::newRow("a polygon of a million points") << PoligonoFitto(1'000'000) << false;
        QTest::newRow("100 ExtTextOut of 30,000 spaced letters") << TestoFitto(100, 30'000) << false;
        Wmf affollata = Tela();
        for (int i = 0; i < 2000; ++i)
            affollata.Rettangolo(i % 90, (i / 90) * 4 % 90, i % 90 + 10, (i / 90) * 4 % 90 + 10);
        QTest::newRow("2000 small rectangles") << affollata.Dati() << true;
        QList<QPoint> cerchio;
        for (int i = 0; i < 5000; ++i) {
            const double angolo = i * 2 * std::numbers::pi / 5000;
            cerchio.append(QPoint(qRound(50 + 45 * std::cos(angolo)), qRound(50 + 45 * std::sin(angolo))));
        }
        QTest::newRow("an outline of 5000 points") << Tela().Poligono(cerchio).Dati() << true;
        Wmf scritta = Tela();
        scritta.Carattere(-10, "Arial").Seleziona(2);
        for (int i = 0; i < 200; ++i)
            scritta.Testo({i % 10 * 10, i / 10 * 5}, "parola");
        QTest::newRow("200 words") << scritta.Dati() << true;
    }

    void LavoroLimitato()
    {
        QFETCH(QByteArray, dati);
        QFETCH(bool, disegnata);
        QVERIFY(MetafileWmf::Leggi(dati));
        // A line's picture kept at four times its height, an icon, a page.
        for (const QSize dimensione : {QSize(220, 220), QSize(32, 32), QSize(700, 440)}) {
            QBuffer buffer(&dati);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            QImageReader lettore(&buffer, "wmf");
            lettore.setScaledSize(dimensione);
            QCOMPARE(!lettore.read().isNull(), disegnata);
        }
    }

    // Read at a reduced size, as an icon is, a metafile tells why it gave no picture: only one
    // that was parsed whole can have been too complex to draw.
    void MotivoDelRifiuto_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<int>("rifiuto");
        const QByteArray buono = Tela().Rettangolo(0, 0, 50, 50).Dati();
        QTest::newRow("drawn") << buono << int(RifiutoImmagine::Nessuno);
        QTest::newRow("cut in a record") << buono.left(buono.size() - 9) << int(RifiutoImmagine::Danneggiata);
        QTest::newRow("too complex") << PoligonoFitto(1'000'000) << int(RifiutoImmagine::TroppoComplessa);
    }

    void MotivoDelRifiuto()
    {
        QFETCH(QByteArray, dati);
        QFETCH(int, rifiuto);
        QBuffer buffer(&dati);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImageReader lettore(&buffer);
        const QByteArray formato = lettore.format();
        QCOMPARE(formato, QByteArray("wmf"));
        lettore.setScaledSize(QSize(32, 32));
        const EsameLettura esame(lettore, formato);
        QCOMPARE(int(esame.Rifiuto(lettore.read())), rifiuto);
    }

    // Text lands inside the box its position and font give, in the text colour; an opaque
    // background fills behind it.
    void Testo_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QRect>("riquadro");
        Wmf base;
        base.Finestra({0, 0}, {400, 100}).Carattere(-40, "Arial").Seleziona(0).Record(0x0102, {1}).Record(0x0209, {0, 0});
        QTest::newRow("TextOut dall'alto") << Wmf(base).Testo({20, 10}, "Ciao").Dati() << QRect(20, 10, 200, 50);
        QTest::newRow("ExtTextOut con rettangolo") << Wmf(base).TestoEsteso({200, 50}, "bimbi").Dati() << QRect(200, 50, 200, 50);
        // The file gives each letter's advance: an equation's terms keep their places.
        QTest::newRow("ExtTextOut con gli spazi") << Wmf(base).TestoEsteso({20, 10}, "lil", {150, 150, 0}).Dati()
                                                  << QRect(20, 10, 330, 50);
        // Centred on its point, its baseline there.
        QTest::newRow("centrato, sulla linea di base")
            << Wmf(base).Record(0x012E, {6 | 24}).Testo({200, 80}, "mela").Dati() << QRect(100, 40, 200, 55);
    }

    void Testo()
    {
        QFETCH(QByteArray, dati);
        QFETCH(QRect, riquadro);
        const QImage immagine = Leggi(dati);
        QCOMPARE(immagine.size(), QSize(400, 100));
        QRect inchiostro;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                if (qAlpha(immagine.pixel(x, y)) > 128) {
                    QCOMPARE(qRed(immagine.pixel(x, y)) + qGreen(immagine.pixel(x, y)) + qBlue(immagine.pixel(x, y)), 0);
                    inchiostro |= QRect(x, y, 1, 1);
                }
        QVERIFY(inchiostro.width() > 20 && inchiostro.height() > 10);
        // Ink from the first letter to the last: far apart when the file spaces them.
        if (riquadro.width() > 300)
            QVERIFY2(inchiostro.width() > 290, qPrintable(QString::number(inchiostro.width())));
        QVERIFY2(riquadro.contains(inchiostro), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(inchiostro.x()).arg(inchiostro.y())
                                                               .arg(inchiostro.width()).arg(inchiostro.height())));
    }

    void SfondoOpacoDelTesto()
    {
        Wmf wmf;
        wmf.Finestra({0, 0}, {200, 100}).Carattere(-40, "Arial").Seleziona(0).Record(0x0201, {BluPieno & 0xFFFF, BluPieno >> 16});
        const QImage immagine = Leggi(wmf.Testo({10, 10}, "Oi").Dati());
        // Between the letters and around them the background colour, and nothing clear.
        int blu = 0;
        for (int x = 10; x < 40; ++x)
            blu += immagine.pixel(x, 12) == qRgb(0, 0, 255);
        QVERIFY(blu > 5);
        QCOMPARE(immagine.pixel(150, 90), Vuoto);
    }

    // Broken or hostile bytes give no picture, or a picture of bounded size; never a crash
    // nor a huge allocation.
    void Malformati_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<bool>("leggibile");
        const QByteArray buono = Tela().Rettangolo(0, 0, 50, 50).Dati();
        QTest::newRow("vuoto") << QByteArray() << false;
        QTest::newRow("intestazione troncata") << buono.left(12) << false;
        QTest::newRow("solo l'intestazione piazzabile") << Tela().Piazzabile(0, 0, 10, 10, 96).left(22) << false;
        QTest::newRow("record di misura 0") << Tela().RecordDiParole(0x041B, 0, {}).Dati() << false;
        QTest::newRow("record oltre la fine") << Tela().RecordDiParole(0x041B, 1000, Wmf::Parole({1, 2, 3, 4})).Dati() << false;
        QTest::newRow("record tagliato a metà") << buono.left(buono.size() - 9) << false;
        QTest::newRow("punti oltre il record") << Tela().Record(0x0324, {50, 0, 0, 10, 0, 10, 10}).Dati() << false;
        QTest::newRow("poligoni oltre il record") << Tela().Record(0x0538, {2, 3, 30000, 0, 0, 1, 1, 2, 2}).Dati() << false;
        QTest::newRow("testo oltre il record") << Tela().Record(0x0521, {200, 0x6963, 0, 0}).Dati() << false;
        QTest::newRow("rettangolo senza angoli") << Tela().Record(0x041B, {1, 2}).Dati() << false;
        QTest::newRow("estensione nulla") << Wmf().Finestra({0, 0}, {0, 100}).Dati() << false;
        QTest::newRow("senza finestra, riquadro né disegno") << Wmf().Record(0x0102, {1}).Dati() << false;
        QTest::newRow("riquadro nullo") << Tela().Piazzabile(5, 5, 5, 100, 96) << false;
        QTest::newRow("pollice zero") << Tela().Piazzabile(0, 0, 100, 100, 0) << false;
        QTest::newRow("versione sconosciuta") << QByteArray(buono).replace(4, 2, Wmf::Parole({0x0200})) << false;
        QTest::newRow("riquadro enorme") << Tela().Ellisse(0, 0, 100, 100).Piazzabile(-32768, -32768, 32767, 32767, 1) << true;
        QTest::newRow("estensione enorme") << Tela({-32768, -32768}, {-32768, 32767}).Ellisse(0, 0, 9, 9).Dati() << true;
        QTest::newRow("oggetti fuori tabella") << Tela().Seleziona(9).Seleziona(65535).Elimina(40000).Elimina(9).Rettangolo(0, 0, 9, 9)
                                                      .Dati(2)
                                               << true;
        Wmf profondo = Tela();
        for (int i = 0; i < 5000; ++i)
            profondo.Record(0x001E);
        QTest::newRow("salvataggi profondi") << profondo.Record(0x0127, {-4999}).Record(0x0127, {1}).Record(0x0127, {9000}).Dati() << true;
        Wmf pieno = Tela();
        for (int i = 0; i < 300; ++i)
            pieno.Pennello(0, BluPieno).Penna(0, 1, BluPieno).Carattere(100, "x");
        QTest::newRow("tabella piena") << pieno.Seleziona(65535).Rettangolo(0, 0, 9, 9).Dati(65535) << true;
        Wmf troppi = Tela();
        const QList<QPoint> punti(60000, QPoint(1, 1));
        for (int i = 0; i < 18; ++i)
            troppi.Poligono(punti);
        QTest::newRow("troppi punti") << troppi.Dati() << false;
        Wmf lungo = Tela();
        for (int i = 0; i < MetafileWmf::MassimoRecord; ++i)
            lungo.Record(0x0102, {1});
        QTest::newRow("troppi record") << lungo.Dati() << false;
    }

    void Malformati()
    {
        QFETCH(QByteArray, dati);
        QFETCH(bool, leggibile);
        QCOMPARE(MetafileWmf::Leggi(dati).has_value(), leggibile);
        QBuffer buffer(&dati);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImageReader lettore(&buffer, "wmf");
        const QSize dimensione = lettore.size();
        const QImage immagine = lettore.read();
        QCOMPARE(!immagine.isNull(), leggibile);
        if (leggibile) {
            QCOMPARE(immagine.size(), dimensione);
            QVERIFY(std::max(dimensione.width(), dimensione.height()) <= MetafileWmf::MassimoLato);
        }
    }

    // Drawn on any painter, the frame fits the rectangle given and nothing spills outside.
    void DisegnaInUnRettangolo()
    {
        const std::optional<MetafileWmf> wmf = MetafileWmf::Leggi(Tela().Rettangolo(0, 0, 100, 100).Dati());
        QVERIFY(wmf);
        QImage immagine(60, 60, QImage::Format_ARGB32);
        immagine.fill(Qt::transparent);
        QPainter pittore(&immagine);
        pittore.translate(5, 5);
        wmf->Disegna(pittore, QRectF(10, 20, 30, 20));
        QCOMPARE(pittore.worldTransform(), QTransform::fromTranslate(5, 5));
        pittore.end();
        QCOMPARE(immagine.pixel(16, 26), qRgb(255, 0, 0));
        QCOMPARE(immagine.pixel(44, 44), qRgb(255, 0, 0));
        QCOMPARE(immagine.pixel(14, 24), Vuoto);
        QCOMPARE(immagine.pixel(46, 46), Vuoto);
    }

    // The fixture the line picture, base drawing and icon tests read is the builder's own.
    void FixtureDelCostruttore()
    {
        QFile file(Sorgente(u"tests/data/wmf/quadranti.wmf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Quadranti());
    }

    // The path alone is enough: the file's suffix and content both lead to the reader.
    void LettoDaUnPercorso()
    {
        const QImage immagine = QImageReader(Sorgente(u"tests/data/wmf/quadranti.wmf")).read();
        QCOMPARE(immagine.size(), QSize(384, 384));
        QVERIFY(QImageReader::supportedImageFormats().contains("wmf"));
    }
};

QTEST_MAIN(TestMetafileWmf)
#include "test_metafilewmf.moc"
