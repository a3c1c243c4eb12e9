/*
 * Tests the card title helpers: which text TestoTitolo picks from a title and a path, how wide
 * LarghezzaTitolo makes the title, and how DipingiTitolo paints it, checked pixel by pixel against
 * the outline, background and title colours.
 */
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include "cards/titoloscheda.h"

class TestTitoloScheda : public QObject {
    Q_OBJECT
private slots:
    void testo_data();
    void testo();
    void larghezza();
    void pittura();
};

void TestTitoloScheda::testo_data()
{
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("atteso");
    // A non-empty title is used as it is, even if it is only spaces. Otherwise the file name up to
    // its first dot is used with either kind of separator, and a name with no dot or no path gives
    // "Nuova scheda".
    QTest::newRow("il titolo vince") << "Animali" << "/home/a/Schede/gatti.crd" << "Animali";
    QTest::newRow("titolo di soli spazi") << " " << "/home/a/Schede/gatti.crd" << " ";
    QTest::newRow("nome del file") << "" << "/home/a/Schede/gatti.crd" << "gatti";
    QTest::newRow("nome fino al primo punto") << "" << "C:\\Schede\\mia.scheda.crd" << "mia";
    QTest::newRow("file senza punto") << "" << "/home/a/Schede/gatti" << "Nuova scheda";
    QTest::newRow("scheda nuova") << "" << "" << "Nuova scheda";
}

void TestTitoloScheda::testo()
{
    QFETCH(QString, titolo);
    QFETCH(QString, percorso);
    QFETCH(QString, atteso);
    QCOMPARE(TestoTitolo(titolo, percorso), atteso);
}

void TestTitoloScheda::larghezza()
{
    const QFont carattere(QStringLiteral("Liberation Sans"), 10, QFont::Bold);
    // Even an empty title is 20 pixels wide, and a longer text is wider.
    QCOMPARE(LarghezzaTitolo(QString(), carattere), 20);
    QVERIFY(LarghezzaTitolo(QStringLiteral("Nuova scheda"), carattere) > LarghezzaTitolo(QStringLiteral("Nuova"), carattere));
}

void TestTitoloScheda::pittura()
{
    const QFont carattere(QStringLiteral("Liberation Sans"), 10, QFont::Bold);
    const QString testo = QStringLiteral("Nuova scheda");
    const int w = LarghezzaTitolo(testo, carattere), h = 24;
    const Colore titolo = RGB(200, 0, 0), sfondo = RGB(240, 240, 235);
    const QColor ombra(0, 0, 160);
    QPalette tavolozza;
    tavolozza.setColor(QPalette::Dark, ombra);

    QImage immagine(w, h, QImage::Format_RGB32);
    // Filled black first, so a pixel the painter leaves alone matches neither the background nor
    // the outline colour.
    immagine.fill(Qt::black);
    QPainter pittore(&immagine);
    DipingiTitolo(pittore, immagine.size(), testo, carattere, titolo, sfondo, tavolozza);
    pittore.end();
    const auto pixel = [&](int x, int y) { return immagine.pixelColor(x, y); };

    // The outline's sides, one pixel short of the right edge; its corners are rounded off.
    QCOMPARE(pixel(0, h / 2), ombra);
    // The right side of the outline is at w - 2, while the last column shows the background.
    QCOMPARE(pixel(w - 2, h / 2), ombra);
    QCOMPARE(pixel(w / 2, h - 1), ombra);
    QCOMPARE(pixel(w - 1, h / 2), AQColor(sfondo));
    QCOMPARE(pixel(0, 0), AQColor(sfondo));
    QCOMPARE(pixel(w - 2, h - 1), AQColor(sfondo));

    // The title's ink, past the outline's corners: present, in the title colour, centred, at the top.
    int sinistra = w, destra = -1, alto = h, pieni = 0;
    // The first and last rows and columns, and the column before the last, hold the outline, so
    // the scan skips them.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 2; ++x) {
            const QColor c = pixel(x, y);
            if (c == AQColor(sfondo) || c == ombra)
                continue;
            sinistra = std::min(sinistra, x);
            destra = std::max(destra, x);
            alto = std::min(alto, y);
            // Anti-aliased pixels widen the bounds, but only exact title-colour pixels count as
            // filled.
            pieni += c == AQColor(titolo);
        }
    QVERIFY(pieni > 0);
    // The left and right margins of the ink differ by at most 3 pixels, the text starts at least 8
    // pixels in, and its top lies in the upper third.
    QVERIFY2(std::abs(sinistra - (w - 1 - destra)) <= 3, qPrintable(QStringLiteral("%1 %2").arg(sinistra).arg(destra)));
    QVERIFY(sinistra >= 8);
    QVERIFY(alto < h / 3);
}

QTEST_MAIN(TestTitoloScheda)
#include "test_titoloscheda.moc"
