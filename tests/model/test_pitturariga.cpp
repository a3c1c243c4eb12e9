#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include "model/pitturariga.h"

class TestPitturaRiga : public QObject {
    Q_OBJECT
private slots:
    void sfumature_data();
    void sfumature();
    void bande_data();
    void bande();
    void immagineEBordi_data();
    void immagineEBordi();
};

namespace {
const Colore SfondoRighe = RGB(120, 160, 200);
const Colore SfondoImmagini = RGB(7, 9, 11);
const QColor Luce(255, 0, 255), Ombra(0, 0, 90);

struct Riga {
    GeometriaScheda geometria;
    SfumatureRiga sfumature;
    QImage immagine;

    Colore Pixel(int x, int y) const { return DaQColor(immagine.pixelColor(x, y)); }
};

Riga Dipinta(int h)
{
    Riga riga{CalcolaGeometria(QSize(500, 400), h), Sfumature(SfondoRighe), {}};
    riga.immagine = QImage(riga.geometria.RettRiga.right, h, QImage::Format_RGB32);
    riga.immagine.fill(Qt::black);
    QPalette tavolozza;
    tavolozza.setColor(QPalette::Light, Luce);
    tavolozza.setColor(QPalette::Dark, Ombra);
    QPainter pittore(&riga.immagine);
    DipingiRiga(pittore, riga.geometria, riga.sfumature.alta, riga.sfumature.bassa, SfondoRighe, SfondoImmagini,
                tavolozza);
    return riga;
}

void AggiungiAltezze()
{
    QTest::addColumn<int>("h");
    QTest::newRow("h 55") << 55;
    QTest::newRow("h 50") << 50;
    // Lower than two bands: the bottom band, painted second, covers the top one.
    QTest::newRow("h 20, bande sovrapposte") << 20;
}
} // namespace

void TestPitturaRiga::sfumature_data()
{
    QTest::addColumn<Colore>("sfondo");
    QTest::addColumn<int>("indice");
    QTest::addColumn<Colore>("alta");
    QTest::addColumn<Colore>("bassa");
    // From 20 lighter or darker towards the line's colour in 11 steps of 20 / 11.
    QTest::newRow("prima riga") << RGB(100, 100, 100) << 0 << RGB(118, 118, 118) << RGB(82, 82, 82);
    QTest::newRow("decima riga è lo sfondo") << RGB(100, 100, 100) << 10 << RGB(100, 100, 100) << RGB(100, 100, 100);
    QTest::newRow("l'ultima va oltre") << RGB(100, 100, 100) << 11 << RGB(98, 98, 98) << RGB(102, 102, 102);
    // White cannot lighten: the top band is all white.
    QTest::newRow("bianco") << RGB(255, 255, 255) << 0 << RGB(255, 255, 255) << RGB(237, 237, 237);
}

void TestPitturaRiga::sfumature()
{
    QFETCH(Colore, sfondo);
    QFETCH(int, indice);
    QFETCH(Colore, alta);
    QFETCH(Colore, bassa);
    const SfumatureRiga s = Sfumature(sfondo);
    QCOMPARE(s.alta.size(), 12);
    QCOMPARE(s.bassa.size(), 12);
    QCOMPARE(s.alta[indice], alta);
    QCOMPARE(s.bassa[indice], bassa);
}

void TestPitturaRiga::bande_data()
{
    AggiungiAltezze();
}

void TestPitturaRiga::bande()
{
    QFETCH(int, h);
    const Riga riga = Dipinta(h);
    const int inizio = h + 8; // two pixels after the separator's right side
    const int fine = riga.geometria.RettTesto.right; // first pixel after the band
    QCOMPARE(riga.geometria.RettSeparatore.right + 2, inizio);

    // Row 0 and row h - 1 are the line's edge; every row between is a band row or plain.
    for (int y = 1; y < h - 1; ++y) {
        const int dalBasso = h - 2 - y;
        const Colore atteso = dalBasso <= 11 ? riga.sfumature.bassa[dalBasso]
                            : y <= 11       ? riga.sfumature.alta[y]
                                            : SfondoRighe;
        QCOMPARE(riga.Pixel(inizio, y), atteso);
        QCOMPARE(riga.Pixel(fine - 1, y), atteso);
        QCOMPARE(riga.Pixel(inizio - 1, y), SfondoRighe);
        QCOMPARE(riga.Pixel(fine, y), SfondoRighe);
    }
    if (h == 50) {
        QCOMPARE(riga.Pixel(inizio, 12), SfondoRighe);
        QCOMPARE(riga.Pixel(inizio, 36), SfondoRighe);
    }
}

void TestPitturaRiga::immagineEBordi_data()
{
    AggiungiAltezze();
}

void TestPitturaRiga::immagineEBordi()
{
    QFETCH(int, h);
    const Riga riga = Dipinta(h);
    const int larghezza = riga.immagine.width();
    const Colore luce = DaQColor(Luce), ombra = DaQColor(Ombra);

    // The picture area, both corners included.
    QCOMPARE(riga.Pixel(1, 1), SfondoImmagini);
    QCOMPARE(riga.Pixel(h + 2, h - 2), SfondoImmagini);
    QCOMPARE(riga.Pixel(h + 3, h / 2), SfondoRighe);

    // The raised edge around the line; bottom and right own their corners.
    QCOMPARE(riga.Pixel(0, 0), luce);
    QCOMPARE(riga.Pixel(0, h - 2), luce);
    QCOMPARE(riga.Pixel(larghezza - 2, 0), luce);
    QCOMPARE(riga.Pixel(0, h - 1), ombra);
    QCOMPARE(riga.Pixel(larghezza - 1, 0), ombra);
    QCOMPARE(riga.Pixel(larghezza - 1, h - 1), ombra);
    QCOMPARE(riga.Pixel(h + 8, h - 1), ombra);

    // The etched separator: shadow then light, from row 2 to row h - 3.
    for (int y : {2, h / 2, h - 3}) {
        QCOMPARE(riga.Pixel(h + 4, y), ombra);
        QCOMPARE(riga.Pixel(h + 5, y), luce);
        QCOMPARE(riga.Pixel(h + 6, y), SfondoRighe);
    }
    QCOMPARE(riga.Pixel(h + 4, 1), SfondoRighe);
    QCOMPARE(riga.Pixel(h + 4, h - 2), SfondoRighe);
}

QTEST_MAIN(TestPitturaRiga)
#include "test_pitturariga.moc"
