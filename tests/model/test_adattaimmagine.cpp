/*
 * Checks where AdattaImmagine puts a picture of a given natural size in a row h high. Icons keep
 * their size and are centred, other pictures are scaled to fit with their proportions kept, and an
 * empty size or a too-short row gives no rectangle. It also checks how PercorsoIcona reads a
 * path's extension and which rectangle ImmagineNonAdattata returns.
 */
#include <QTest>

#include "model/adattaimmagine.h"

class TestAdattaImmagine : public QObject {
    Q_OBJECT
private slots:
    void adatta_data();
    void adatta();
    void nonAdattabile_data();
    void nonAdattabile();
    void icona_data();
    void icona();
    void nonAdattata();
};

void TestAdattaImmagine::adatta_data()
{
    QTest::addColumn<QSize>("naturale");
    QTest::addColumn<bool>("icona");
    QTest::addColumn<int>("h");
    QTest::addColumn<QRect>("atteso");

    // Icons are centred in the rectangle of ImmagineNonAdattata, which is (1, 1, 57, 53) for h 55.
    // So x = 1 + (57 - 32) / 2 = 13.5 and y = 1 + (53 - 32) / 2 = 11.5, rounded to 14 and 12.
    QTest::newRow("icona 32x32") << QSize(32, 32) << true << 55 << QRect(14, 12, 32, 32);
    // For h 55, pictures fit a 55 by 51 box at (2, 2). A 200x100 picture becomes 55 wide and 27.5,
    // so 28, high, with y = 2 + (51 - 28) / 2 = 13.5, rounded to 14.
    QTest::newRow("immagine larga") << QSize(200, 100) << false << 55 << QRect(2, 14, 55, 28);
    QTest::newRow("immagine alta") << QSize(50, 200) << false << 55 << QRect(23, 2, 13, 51);
    // Small pictures are enlarged too: 10x10 grows to the box height of 51 and is centred across
    // at x = 2 + (55 - 51) / 2 = 4.
    QTest::newRow("immagine piccola ingrandita") << QSize(10, 10) << false << 55 << QRect(4, 2, 51, 51);
    QTest::newRow("icona 32x32, h 50") << QSize(32, 32) << true << 50 << QRect(11, 9, 32, 32);
    // The size an icon has on disk is kept, even when it spills over the picture area.
    QTest::newRow("icona più grande della riga") << QSize(64, 64) << true << 55 << QRect(-2, -4, 64, 64);
    // Halves go to the even neighbour, down as here or up as for the 32x32 icon (13.5, 11.5),
    // the larger icon (-2.5, -4.5) and the wide picture (27.5).
    QTest::newRow("icona 30x30: metà in giù") << QSize(30, 30) << true << 55 << QRect(14, 12, 30, 30);
    QTest::newRow("icona 34x34: metà in giù") << QSize(34, 34) << true << 55 << QRect(12, 10, 34, 34);
    QTest::newRow("altezza 24.5 diventa 24") << QSize(110, 49) << false << 55 << QRect(2, 16, 55, 24);
}

void TestAdattaImmagine::adatta()
{
    QFETCH(QSize, naturale);
    QFETCH(bool, icona);
    QFETCH(int, h);
    QFETCH(QRect, atteso);
    const std::optional<QRect> posto = AdattaImmagine(naturale, icona, h);
    QVERIFY(posto);
    QCOMPARE(*posto, atteso);
}

void TestAdattaImmagine::nonAdattabile_data()
{
    QTest::addColumn<QSize>("naturale");
    QTest::addColumn<int>("h");
    // Rows 4, 0 and -10 high, and an empty size, all give no rectangle.
    QTest::newRow("immagine vuota") << QSize(0, 0) << 55;
    QTest::newRow("riga alta 4") << QSize(20, 20) << 4;
    QTest::newRow("riga alta 0") << QSize(20, 20) << 0;
    QTest::newRow("riga negativa") << QSize(20, 20) << -10;
}

void TestAdattaImmagine::nonAdattabile()
{
    QFETCH(QSize, naturale);
    QFETCH(int, h);
    QVERIFY(!AdattaImmagine(naturale, false, h));
}

void TestAdattaImmagine::icona_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<bool>("atteso");
    QTest::newRow("ico") << "/home/a/Icone/gatto.ico" << true;
    QTest::newRow("ICO maiuscolo, percorso Windows") << "C:\\Icone\\Gatto.ICO" << true;
    QTest::newRow("bmp") << "/home/a/Icone/gatto.bmp" << false;
    // Only the text after the last dot of the file name counts, compared without regard to case.
    QTest::newRow("conta l'ultimo punto") << "gatto.ico.bmp" << false;
    QTest::newRow("icon non è ico") << "gatto.icon" << false;
    QTest::newRow("punto solo nella cartella") << "/home/a/immagini.ico/gatto" << false;
    // A name without a dot is its own extension.
    QTest::newRow("file chiamato ico") << "/home/a/ico" << true;
    QTest::newRow("vuoto") << "" << false;
}

void TestAdattaImmagine::icona()
{
    QFETCH(QString, percorso);
    QFETCH(bool, atteso);
    QCOMPARE(PercorsoIcona(percorso), atteso);
}

void TestAdattaImmagine::nonAdattata()
{
    // Both results have the form (1, 1, h + 2, h - 2).
    QCOMPARE(ImmagineNonAdattata(55), QRect(1, 1, 57, 53));
    QCOMPARE(ImmagineNonAdattata(50), QRect(1, 1, 52, 48));
}

QTEST_GUILESS_MAIN(TestAdattaImmagine)
#include "test_adattaimmagine.moc"
