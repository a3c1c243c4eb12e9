/*
 * Tests the card's title box: TestoTitolo picks the text from the title or the file name,
 * LarghezzaTitolo sizes the box, and DipingiTitolo paints it. The painting tests draw into an
 * image of the width LarghezzaTitolo gives and a fixed height of 24 pixels. They then read pixels
 * back to find the outline and where the title's ink falls. Inchiostro does that scan for the
 * long-title test, so a huge title can be compared with a short one.
 */
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include "model/titoloscheda.h"

class TestTitoloScheda : public QObject {
    Q_OBJECT
private slots:
    void testo_data();
    void testo();
    void larghezza();
    void pittura();
    void titoloLunghissimo();
};

namespace {
// Where the title's ink lies in the painted box, past the outline: left, right (-1 when none).
QPair<int, int> Inchiostro(const QString &testo, int w, const QFont &carattere)
{
    const int h = 24;
    const Colore titolo = RGB(200, 0, 0), sfondo = RGB(240, 240, 235);
    QImage immagine(w, h, QImage::Format_RGB32);
    QPainter pittore(&immagine);
    DipingiTitolo(pittore, immagine.size(), testo, carattere, titolo, sfondo, QPalette());
    pittore.end();
    // The range starts empty, with left past the last column and right at -1, so a box with no
    // title-coloured pixel returns (w, -1); the scan skips the top and bottom rows, the first
    // column and the last two, where the outline lies.
    int sinistra = w, destra = -1;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 2; ++x)
            if (immagine.pixelColor(x, y) == AQColor(titolo)) {
                sinistra = std::min(sinistra, x);
                destra = std::max(destra, x);
            }
    return {sinistra, destra};
}
} // namespace

void TestTitoloScheda::testo_data()
{
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("il titolo vince") << "Animali" << "/home/a/Schede/gatti.crd" << "Animali";
    QTest::newRow("titolo di soli spazi") << " " << "/home/a/Schede/gatti.crd" << " ";
    // With no title, the file name is used up to its first dot, and a Windows path with
    // backslashes is split as well.
    QTest::newRow("nome del file") << "" << "/home/a/Schede/gatti.crd" << "gatti";
    QTest::newRow("nome fino al primo punto") << "" << "C:\\Schede\\mia.scheda.crd" << "mia";
    // A name with no dot falls back to the new-card title, as an empty path does.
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
    // An empty text still gives a box 20 pixels wide, and a longer text gives a wider box.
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
    // Black fill: a pixel the painter leaves untouched reads as black, which matches neither the
    // background nor the outline.
    immagine.fill(Qt::black);
    QPainter pittore(&immagine);
    DipingiTitolo(pittore, immagine.size(), testo, carattere, titolo, sfondo, tavolozza);
    pittore.end();
    const auto pixel = [&](int x, int y) { return immagine.pixelColor(x, y); };

    // The outline's sides, one pixel short of the right edge; its corners are rounded off.
    QCOMPARE(pixel(0, h / 2), ombra);
    QCOMPARE(pixel(w - 2, h / 2), ombra);
    QCOMPARE(pixel(w / 2, h - 1), ombra);
    QCOMPARE(pixel(w - 1, h / 2), AQColor(sfondo));
    QCOMPARE(pixel(0, 0), AQColor(sfondo));
    QCOMPARE(pixel(w - 2, h - 1), AQColor(sfondo));

    // The title's ink, past the outline's corners: present, in the title colour, centred, at the top.
    int sinistra = w, destra = -1, alto = h, pieni = 0;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 2; ++x) {
            const QColor c = pixel(x, y);
            // Anti-aliased edge pixels are neither background nor outline, so they widen the ink's
            // extent; only exact title-colour pixels count in pieni.
            if (c == AQColor(sfondo) || c == ombra)
                continue;
            sinistra = std::min(sinistra, x);
            destra = std::max(destra, x);
            alto = std::min(alto, y);
            pieni += c == AQColor(titolo);
        }
    QVERIFY(pieni > 0);
    // Centring: the left gap and the right gap (w - 1 - destra) may differ by at most 3; for w =
    // 100 and ink from 10 to 88, the gaps are 10 and 11.
    QVERIFY2(std::abs(sinistra - (w - 1 - destra)) <= 3, qPrintable(QStringLiteral("%1 %2").arg(sinistra).arg(destra)));
    QVERIFY(sinistra >= 8);
    QVERIFY(alto < h / 3);
}

// A title of 32767 characters makes a box that fits a card, showing the title's beginning.
void TestTitoloScheda::titoloLunghissimo()
{
    const QFont carattere(QStringLiteral("Liberation Sans"), 10, QFont::Bold);
    const QString titolo = QStringLiteral("Animali") + QString(32767 - 7, u'x');
    const int w = LarghezzaTitolo(titolo, carattere);
    // The cap is 50 average character widths plus the 20 pixels an empty title takes, so 32767
    // characters give a box no wider than one for about 50 characters.
    QVERIFY2(w <= 50 * QFontMetrics(carattere).averageCharWidth() + 20, qPrintable(QString::number(w)));
    QVERIFY(w > LarghezzaTitolo(QStringLiteral("Animali della fattoria"), carattere));

    // The ink starts at the left margin, as the short title's does, give or take half a
    // letter of centring, and stays inside the box.
    const auto [sinistra, destra] = Inchiostro(titolo, w, carattere);
    // The short title, painted in a box of its own exact width, sets the reference left edge.
    const int breve = Inchiostro(QStringLiteral("Animali"), LarghezzaTitolo(QStringLiteral("Animali"), carattere), carattere).first;
    QVERIFY2(sinistra >= breve && sinistra <= breve + 5, qPrintable(QStringLiteral("%1, breve %2").arg(sinistra).arg(breve)));
    // The ink must pass the middle and stop more than 9 pixels before the right edge, so the
    // cut-off text stays clear of the outline.
    QVERIFY2(destra > w / 2 && destra < w - 9, qPrintable(QStringLiteral("%1 di %2").arg(destra).arg(w)));
}

QTEST_MAIN(TestTitoloScheda)
#include "test_titoloscheda.moc"
