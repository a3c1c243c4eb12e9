/*
 * Tests how a letter tile is drawn. RegioneTessera gives the tile's shape: a 35 by 40 box with a
 * notch cut into the left side and a tab reaching out on the right. DipingiTessera fills that
 * shape with a background, light and dark bevel edges, and a letter drawn in three offset copies.
 * Further tests cover forced case, the larger path used on screens with a higher pixel ratio and
 * its kept letter pictures, and the contrast rules of ColoreLettera and RapportoContrasto. Dipingi
 * draws at one pixel per unit without smoothing, so each pixel can be compared exactly with the
 * colour expected from Bordi.
 */
#include <QImage>
#include <QSet>
#include <QTest>

#include "aspetto/caratteri.h"
#include "formati/testo1252.h"
#include "model/formatessera.h"
#include "model/pitturatessera.h"

namespace {
// Four distinct colours let each test tell background, light edge, dark edge and letter apart,
// pixel by pixel.
constexpr Colore Sfondo = RGB(40, 120, 200);
constexpr Colore Luce = RGB(100, 180, 255);
constexpr Colore Ombra = RGB(0, 60, 140);
constexpr Colore Lettera = RGB(250, 30, 90);

QImage Dipingi(const QString &lettera, bool maiuscolo)
{
    QImage immagine(LarghezzaTessera, AltezzaTessera, QImage::Format_RGB32);
    // None of the tile colours is magenta, so any pixel that DipingiTessera leaves unpainted stays
    // visible.
    immagine.fill(Qt::magenta);
    QFont font = CarattereWindows(QStringLiteral("Arial"), true, 18);
    // Without smoothing every pixel of the three letters has exactly its colour.
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter pittore(&immagine);
    DipingiTessera(pittore, immagine.size(), lettera, maiuscolo, font, Sfondo, Lettera, Luce, Ombra);
    return immagine;
}

// A point outside the image counts as not having the colour, so offsets past the edge need no
// check of their own.
bool Di(const QImage &immagine, QPoint p, Colore colore)
{
    return immagine.rect().contains(p) && immagine.pixel(p) == AQColor(colore).rgb();
}

// The edge pixels as drawn: light first, dark over it where they meet.
QHash<QPoint, Colore> Bordi()
{
    QHash<QPoint, Colore> bordi;
    const auto segna = [&bordi](int x1, int y1, int x2, int y2, Colore c) {
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                bordi[QPoint(x, y)] = c;
    };
    // Light runs down the left column and along the top row, then around the notch between rows 15
    // and 25.
    segna(0, 0, 0, 40, Luce);
    segna(0, 0, 35, 0, Luce);
    segna(0, 15, 2, 15, Luce);
    segna(3, 15, 3, 15, Luce);
    segna(4, 16, 4, 16, Luce);
    segna(5, 17, 5, 22, Luce);
    segna(4, 23, 4, 23, Luce);
    segna(3, 24, 3, 24, Luce);
    segna(0, 25, 2, 25, Luce);
    // Dark runs down x 29 above and below the tab, along row 39, and around the tab, which reaches
    // x 34. Where light and dark meet, such as at (0, 39) and (29, 0), dark wins. Points like y 40
    // lie outside the tile.
    segna(29, 0, 29, 14, Ombra);
    segna(29, 25, 29, 40, Ombra);
    segna(0, 39, 34, 39, Ombra);
    segna(29, 25, 32, 25, Ombra);
    segna(33, 16, 33, 16, Ombra);
    segna(34, 17, 34, 22, Ombra);
    segna(33, 23, 33, 23, Ombra);
    segna(29, 24, 32, 24, Ombra);
    return bordi;
}
} // namespace

class TestPitturaTessera : public QObject {
    Q_OBJECT
private slots:
    void contorno_data();
    void contorno();
    void contornoFuoriDalleRighe();
    void bordi();
    void sfondoFuoriDallaLettera();
    void trecopieDellaLettera();
    void letteraGrandeDoveLaMetteQt();
    void contornoLiscioSulloSchermoIngrandito();
    void letteraGrandeRiusataNelSuoColore();
    void maiuscoleEMinuscole_data();
    void maiuscoleEMinuscole();
    void coloreLettera_data();
    void coloreLettera();
    void rapportoContrasto_data();
    void rapportoContrasto();
};

void TestPitturaTessera::contorno_data()
{
    QTest::addColumn<int>("riga");
    QTest::addColumn<int>("sinistra");
    QTest::addColumn<int>("destra");
    const auto righe = [](int da, int a, int sinistra, int destra) {
        for (int y = da; y <= a; ++y)
            QTest::addRow("riga %d", y) << y << sinistra << destra;
    };
    // Most rows span x 0 to 29. Rows 15 to 25 move in on the left for the notch and reach out on
    // the right for the tab, and they are widest at rows 17 to 22, which span x 5 to 34.
    righe(0, 0, 0, 30);
    righe(14, 14, 0, 30);
    righe(15, 15, 3, 33);
    righe(16, 16, 4, 34);
    righe(17, 22, 5, 35);
    righe(23, 23, 4, 34);
    righe(24, 24, 3, 33);
    righe(25, 25, 0, 30);
    righe(39, 39, 0, 30);
}

void TestPitturaTessera::contorno()
{
    QFETCH(int, riga);
    QFETCH(int, sinistra);
    QFETCH(int, destra);
    const QRegion regione = RegioneTessera();
    // x runs from -1 to 35, so the pixels just outside the tile are checked to be left out.
    for (int x = -1; x <= LarghezzaTessera; ++x)
        QVERIFY2(regione.contains(QPoint(x, riga)) == (x >= sinistra && x < destra), qPrintable(QString::number(x)));
}

void TestPitturaTessera::contornoFuoriDalleRighe()
{
    const QRegion regione = RegioneTessera();
    // The shape fills exactly the 35 by 40 box and nothing above or below it.
    QCOMPARE(regione.boundingRect(), QRect(0, 0, LarghezzaTessera, AltezzaTessera));
    QVERIFY(!regione.contains(QPoint(0, -1)));
    QVERIFY(!regione.contains(QPoint(0, AltezzaTessera)));
}

void TestPitturaTessera::bordi()
{
    const QImage immagine = Dipingi(QStringLiteral("W"), true);
    const QRegion regione = RegioneTessera();
    const QHash<QPoint, Colore> bordi = Bordi();
    int visti = 0;
    for (auto it = bordi.begin(); it != bordi.end(); ++it) {
        // Edge points outside the shape, such as the notch's outer row, are not painted, so they
        // are skipped.
        if (!regione.contains(it.key()))
            continue;
        ++visti;
        QVERIFY2(Di(immagine, it.key(), it.value()),
                 qPrintable(QStringLiteral("(%1, %2)").arg(it.key().x()).arg(it.key().y())));
    }
    // Guards against a shape so small that almost no edge points were checked.
    QVERIFY(visti > 100);
}

void TestPitturaTessera::sfondoFuoriDallaLettera()
{
    const QRegion regione = RegioneTessera();
    const QHash<QPoint, Colore> bordi = Bordi();
    // With no letter, the whole inside is plain background.
    const QImage vuota = Dipingi(QString(), true);
    for (int y = 0; y < AltezzaTessera; ++y)
        for (int x = 0; x < LarghezzaTessera; ++x)
            if (regione.contains(QPoint(x, y)) && !bordi.contains(QPoint(x, y)))
                QVERIFY(Di(vuota, QPoint(x, y), Sfondo));
    const QImage a = Dipingi(QStringLiteral("A"), true);
    // These points of an A lie away from its strokes and their copies.
    for (QPoint p : {QPoint(15, 3), QPoint(3, 5), QPoint(25, 35), QPoint(15, 36)})
        QVERIFY(Di(a, p, Sfondo));
}

void TestPitturaTessera::trecopieDellaLettera()
{
    const QImage immagine = Dipingi(QStringLiteral("H"), true);
    const QHash<QPoint, Colore> bordi = Bordi();
    QSet<QPoint> lettera;
    for (int y = 0; y < AltezzaTessera; ++y)
        for (int x = 0; x < LarghezzaTessera; ++x)
            if (Di(immagine, QPoint(x, y), Lettera))
                lettera.insert(QPoint(x, y));
    // More than 50 letter pixels shows that an H was drawn at all.
    QVERIFY(lettera.size() > 50);

    // The black copy lies one pixel up-left of the coloured one, the white one one pixel down-right.
    const QPoint diagonale(1, 1);
    for (QPoint p : lettera) {
        const QPoint su = p - diagonale;
        if (!lettera.contains(su) && !bordi.contains(su))
            QVERIFY(Di(immagine, su, RGB(0, 0, 0)));
        const QPoint giu = p + diagonale;
        // The extra check skips pixels that lie one step up-left of another letter pixel, where
        // that pixel's black copy covers the white one.
        if (!lettera.contains(giu) && !lettera.contains(giu + diagonale) && !bordi.contains(giu))
            QVERIFY(Di(immagine, giu, RGB(255, 255, 255)));
    }

    // Centred, one pixel up-left of the tile's middle.
    QRect riquadro;
    for (QPoint p : lettera)
        riquadro |= QRect(p, QSize(1, 1));
    const QPointF centro = QRectF(riquadro).center();
    // For a 35 by 40 tile the target centre is (16.5, 19), with 2 pixels of slack across and 3
    // down.
    QVERIFY2(qAbs(centro.x() - (LarghezzaTessera / 2.0 - 1)) <= 2, qPrintable(QString::number(centro.x())));
    QVERIFY2(qAbs(centro.y() - (AltezzaTessera / 2.0 - 1)) <= 3, qPrintable(QString::number(centro.y())));
}

void TestPitturaTessera::maiuscoleEMinuscole_data()
{
    QTest::addColumn<QString>("lettera");
    QTest::addColumn<bool>("maiuscolo");
    QTest::addColumn<QString>("comeLettera");
    // The flag, not the letter's own case, decides how the letter is drawn, accented letters and œ
    // included.
    QTest::newRow("A mostrata piccola") << QStringLiteral("A") << false << QStringLiteral("a");
    QTest::newRow("a mostrata grande") << QStringLiteral("a") << true << QStringLiteral("A");
    QTest::newRow("È mostrata piccola") << QStringLiteral("È") << false << QStringLiteral("è");
    QTest::newRow("à mostrata grande") << QStringLiteral("à") << true << QStringLiteral("À");
    QTest::newRow("œ mostrata grande") << QStringLiteral("œ") << true << QStringLiteral("Œ");
}

void TestPitturaTessera::maiuscoleEMinuscole()
{
    QFETCH(QString, lettera);
    QFETCH(bool, maiuscolo);
    QFETCH(QString, comeLettera);
    const QImage mostrata = Dipingi(lettera, maiuscolo);
    // Rendered in the case it already has, so only the mapping can make the two agree.
    QCOMPARE(mostrata, Dipingi(comeLettera, comeLettera == Maiuscole1252(comeLettera)));
    // Flipping the flag must change the picture, so the flag is not ignored.
    QVERIFY(mostrata != Dipingi(lettera, !maiuscolo));
}

void TestPitturaTessera::coloreLettera_data()
{
    QTest::addColumn<Colore>("tessera");
    QTest::addColumn<int>("almeno"); // different colours
    // Each row asks for at least almeno different colours among 40 random choices. On 119 grey
    // even white reaches only 4.48 (see rapportoContrasto), so that row asks for a single colour.
    QTest::newRow("grigio chiaro delle schede") << Colore(14804710) << 6;
    QTest::newRow("bianco") << RGB(255, 255, 255) << 6;
    QTest::newRow("giallo") << RGB(255, 255, 0) << 6;
    QTest::newRow("grigio medio: solo il nero") << RGB(119, 119, 119) << 1;
    QTest::newRow("blu scuro") << RGB(0, 0, 128) << 6;
    QTest::newRow("nero") << RGB(0, 0, 0) << 6;
}

// A random letter colour stands out on the tile colour, is the same for the same tile, and
// differs from tile to tile; a fixed one is the card's, however pale.
void TestPitturaTessera::coloreLettera()
{
    QFETCH(Colore, tessera);
    QFETCH(int, almeno);
    // A fixed colour, meaning any value but -1, is returned as given, even when it equals the
    // tile.
    QCOMPARE(ColoreLettera(Lettera, tessera, 7), Lettera);
    QCOMPARE(ColoreLettera(tessera, tessera, 7), tessera);
    QSet<Colore> casuali;
    for (quint32 scelta = 0; scelta < 40; ++scelta) {
        // -1 asks for a random colour picked by scelta. The same scelta must give the same colour
        // again, and every choice must reach a contrast of at least 4.5 on the tile.
        const Colore c = ColoreLettera(-1, tessera, scelta);
        QVERIFY2(RapportoContrasto(c, tessera) >= 4.5, qPrintable(QString::number(c, 16)));
        QCOMPARE(ColoreLettera(-1, tessera, scelta), c);
        casuali.insert(c);
    }
    QVERIFY2(casuali.size() >= almeno, qPrintable(QString::number(casuali.size())));
}

void TestPitturaTessera::rapportoContrasto_data()
{
    QTest::addColumn<Colore>("a");
    QTest::addColumn<Colore>("b");
    QTest::addColumn<double>("rapporto");
    // The ratio is the lighter relative luminance plus 0.05 over the darker plus 0.05. Black on
    // white gives 1.05 / 0.05 = 21, and pure red, with luminance 0.2126, gives 1.05 / 0.2626 =
    // 4.0.
    QTest::newRow("nero su bianco") << RGB(0, 0, 0) << RGB(255, 255, 255) << 21.0;
    QTest::newRow("uguali") << RGB(90, 140, 30) << RGB(90, 140, 30) << 1.0;
    QTest::newRow("grigio 777 su bianco") << RGB(0x77, 0x77, 0x77) << RGB(255, 255, 255) << 4.48;
    QTest::newRow("rosso puro su bianco") << RGB(255, 0, 0) << RGB(255, 255, 255) << 4.0;
    // Swapping the arguments gives the same ratio.
    QTest::newRow("giallo su bianco, in ordine inverso") << RGB(255, 255, 255) << RGB(255, 255, 0) << 1.07;
}

void TestPitturaTessera::rapportoContrasto()
{
    QFETCH(Colore, a);
    QFETCH(Colore, b);
    QFETCH(double, rapporto);
    QVERIFY2(qAbs(RapportoContrasto(a, b) - rapporto) < 0.01, qPrintable(QString::number(RapportoContrasto(a, b))));
}

// On a screen of three times the density the letter is filled from its outline, read once: it
// lies where Qt's own text drawing puts it, in the same shape.
void TestPitturaTessera::letteraGrandeDoveLaMetteQt()
{
    // With a pixel ratio of 3, the painter works in tile units while the image has three pixels
    // for each unit.
    constexpr int Scala = 3;
    const QFont font = CarattereWindows(QStringLiteral("Arial"), true, 18);
    const auto tela = [] {
        QImage immagine(LarghezzaTessera * Scala, AltezzaTessera * Scala, QImage::Format_RGB32);
        immagine.setDevicePixelRatio(Scala);
        immagine.fill(Qt::magenta);
        return immagine;
    };
    // Where the letter's own colour is, exactly.
    const auto forma = [](const QImage &immagine) {
        QRegion regione;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                if (immagine.pixel(x, y) == AQColor(Lettera).rgb())
                    regione += QRect(x, y, 1, 1);
        return regione;
    };
    for (const QString &lettera : {QStringLiteral("H"), QStringLiteral("Q"), QStringLiteral("È")}) {
        QImage tessera = tela();
        QPainter pittore(&tessera);
        DipingiTessera(pittore, QSize(LarghezzaTessera, AltezzaTessera), lettera, true, font, Sfondo, Lettera, Luce, Ombra);
        pittore.end();
        QImage qt = tela();
        pittore.begin(&qt);
        pittore.setFont(font);
        pittore.setPen(AQColor(Lettera));
        // Qt's own drawing goes into the tile rectangle moved one unit up-left, which is where the
        // letter is expected to sit.
        pittore.drawText(QRect(-1, -1, LarghezzaTessera, AltezzaTessera), Qt::AlignCenter | Qt::TextSingleLine, lettera);
        pittore.end();
        const QRegion nostra = forma(tessera), diQt = forma(qt);
        // More than 30 device pixels wide, that is 10 tile units, shows that the letter was drawn
        // at the large size.
        QVERIFY2(diQt.boundingRect().width() > 20 * Scala / 2, qPrintable(lettera));
        // The two centres may differ by at most one device pixel.
        QVERIFY2(qAbs(nostra.boundingRect().center().x() - diQt.boundingRect().center().x()) <= 1, qPrintable(lettera));
        QVERIFY2(qAbs(nostra.boundingRect().center().y() - diQt.boundingRect().center().y()) <= 1, qPrintable(lettera));
        // Apart from the edge the two copies cover the same pixels.
        const int diverse = (nostra ^ diQt).rectCount();
        QVERIFY2(diverse < nostra.rectCount() / 2, qPrintable(QStringLiteral("%1: %2").arg(lettera).arg(diverse)));
    }
}

// A large letter's picture is kept and used again, but only for the same letter in the same colour.
void TestPitturaTessera::letteraGrandeRiusataNelSuoColore()
{
    constexpr int Scala = 3;
    constexpr Colore Altra = RGB(20, 140, 40);
    const auto tessera = [](const QString &lettera, Colore colore) {
        QImage immagine(LarghezzaTessera * Scala, AltezzaTessera * Scala, QImage::Format_RGB32);
        immagine.setDevicePixelRatio(Scala);
        immagine.fill(Qt::magenta);
        QPainter pittore(&immagine);
        DipingiTessera(pittore, QSize(LarghezzaTessera, AltezzaTessera), lettera, true,
                       CarattereWindows(QStringLiteral("Arial"), true, 18), Sfondo, colore, Luce, Ombra);
        return immagine;
    };
    const auto conta = [](const QImage &immagine, Colore colore) {
        int quanti = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                quanti += immagine.pixel(x, y) == AQColor(colore).rgb();
        return quanti;
    };
    const QImage prima = tessera(QStringLiteral("M"), Lettera);
    const QImage altroColore = tessera(QStringLiteral("M"), Altra);
    const QImage altraLettera = tessera(QStringLiteral("I"), Lettera);
    // Drawing M again in the same colour gives an identical image.
    QCOMPARE(tessera(QStringLiteral("M"), Lettera), prima);
    QVERIFY(conta(prima, Lettera) > 100);
    // No pixel of the first colour remains when M is drawn in another colour, and the new colour
    // covers just as many pixels, so a picture kept for one colour is not shown for another.
    QCOMPARE(conta(altroColore, Lettera), 0);
    QCOMPARE(conta(altroColore, Altra), conta(prima, Lettera));
    QVERIFY(conta(altraLettera, Lettera) < conta(prima, Lettera) * 2 / 3);
}

// On a zoomed screen the tile shapes itself, with a smooth edge: the notch is left clear, the tab
// filled, and the bevels blend into what lies below.
void TestPitturaTessera::contornoLiscioSulloSchermoIngrandito()
{
    constexpr int Scala = 3;
    QImage immagine(LarghezzaTessera * Scala, AltezzaTessera * Scala, QImage::Format_ARGB32);
    immagine.setDevicePixelRatio(Scala);
    // Starting fully transparent gives every unpainted pixel an alpha of 0, so coverage can be
    // read straight from alpha.
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    DipingiTessera(pittore, QSize(LarghezzaTessera, AltezzaTessera), QStringLiteral("A"), true,
                   CarattereWindows(QStringLiteral("Arial"), true, 18), Sfondo, Lettera, Luce, Ombra);
    pittore.end();
    // Tile points are scaled by 3 and rounded: (1.5, 20) reads device pixel (5, 60).
    const auto alfa = [&](QPointF p) { return qAlpha(immagine.pixel((p * Scala).toPoint())); };
    QCOMPARE(alfa({1.5, 20}), 0);    // in the notch
    QCOMPARE(alfa({33, 20}), 255);   // in the tab
    QCOMPARE(alfa({33, 10}), 0);     // beside the tab, above it
    int sfumati = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            sfumati += qAlpha(immagine.pixel(x, y)) > 0 && qAlpha(immagine.pixel(x, y)) < 255;
    // At least 8 partly covered pixels show that the edge is blended and not cut hard.
    QVERIFY2(sfumati >= 8, qPrintable(QString::number(sfumati)));
}

QTEST_MAIN(TestPitturaTessera)
#include "test_pitturatessera.moc"
