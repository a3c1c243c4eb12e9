/*
 * Tests the printing of a kept drawing through a fake platform that records each question, message
 * and printed page, and answers questions from a queue the test fills beforehand. With a printer,
 * the user is asked first and the page goes to the first printer with a name. Without one, a PDF
 * is offered, or an image when the drawing is larger than A4, and it is saved in the first folder
 * of the list that can be made, beside any files of the same name. VerificaPagina checks each
 * rendered page against the layout ImpaginaStampa computes for the same base size and path: pages
 * printed by the fake, written as PDF, or printed through a real queue.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "aspetto/caratteri.h"
#include "drawing/impaginazionestampa.h"
#include "drawing/stampadisegno.h"
#include "support/codapdf.h"
#include "support/contenutofile.h"
#include "support/fakepiattaforma.h"

namespace {
// Messages are compared as their text and their kind joined by "||".
const QString OffertaPdf = QStringLiteral("Non c'è una stampante. Salvo il disegno come PDF?||domanda");
const QString OffertaImmagine = QStringLiteral(
    "Non c'è una stampante e il disegno è più grande di un foglio A4. Salvo il disegno come immagine?||domanda");
// The only message expected before a page goes to a printer.
const QString Domanda = QStringLiteral("Stampo il disegno?||domanda");
// Passed both to StampaDisegno and to ImpaginaStampa, so the expected layout is computed for the
// same path as the page.
const QString Percorso = QStringLiteral("/casa/Disegni/gatto nero.gif");
// Named as the card screen names a kept drawing: after the card, not the page.
const QString Nome = QStringLiteral("Animali 2026-12-14 09.30");
// 106 x 79 mm on paper.
const QSize Base(400, 300);
// One line at six lines to the inch, about 4.23 mm; the ruled lines at the foot are expected two
// of these apart.
const double MmPerRiga = 25.4 / 6;

// Four coloured quarters, smaller than the base picture, so the page must stretch them.
QImage Disegno()
{
    // A tenth of Base in each direction.
    QImage disegno(40, 30, QImage::Format_RGB32);
    const QColor quarti[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int y = 0; y < disegno.height(); ++y)
        for (int x = 0; x < disegno.width(); ++x)
            disegno.setPixelColor(x, y, quarti[(y >= 15) * 2 + (x >= 20)]);
    return disegno;
}

bool Nero(QColor c)
{
    // A loose threshold, so grey antialiased edges of text and lines still count as ink.
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}

bool Vicino(QColor c, QColor atteso)
{
    // Each channel within 15, so a colour slightly shifted by scaling or rendering still matches.
    return qAbs(c.red() - atteso.red()) < 16 && qAbs(c.green() - atteso.green()) < 16 && qAbs(c.blue() - atteso.blue()) < 16;
}

// A page as printed or rendered: where the printable area begins, in pixels, and its scale.
struct Foglio {
    QImage immagine;
    // Pixel position of the printable area's top-left corner within immagine.
    QPointF origine;
    // Pixels per millimetre.
    double perMm;
    // Size of the printable area in millimetres; its height is the foot of the page.
    QSizeF area;

    QColor Colore(double xMm, double yMm) const
    {
        // Millimetres from the printable corner become pixels; the casts truncate rather than
        // round.
        const QPointF punto = origine + QPointF(xMm, yMm) * perMm;
        return immagine.pixelColor(int(punto.x()), int(punto.y()));
    }
    // The rows of pixels, in mm, of the black runs met going down at xMm from yMm to the foot.
    QList<double> Righe(double xMm, double daMm) const
    {
        QList<double> righe;
        const int x = int(origine.x() + xMm * perMm);
        int inizio = -1;
        // Scans from daMm down to the foot of the printable area; a run still black at the foot is
        // never closed and so is not reported.
        for (int y = qRound(origine.y() + daMm * perMm); y < qRound(origine.y() + area.height() * perMm); ++y) {
            const bool nero = Nero(immagine.pixelColor(x, y));
            if (nero && inizio < 0)
                inizio = y;
            if (!nero && inizio >= 0) {
                // The midpoint of the run, from its first black row to its last (y - 1), converted
                // back to mm from the printable corner: a run on rows 100 to 104 gives row 102.
                righe.append(((inizio + y - 1) / 2.0 - origine.y()) / perMm);
                inizio = -1;
            }
        }
        return righe;
    }
};

// The title centred at the top, the drawing's quarters inside a black frame with white paper
// around it, and five black lines across the foot.
void VerificaPagina(const Foglio &foglio)
{
    // The layout the page should follow, computed on its own for the same base size and path, so
    // the drawing's rectangle in mm can be sampled below.
    const std::optional<ImpaginazioneStampa> attesa = ImpaginaStampa(Base, Percorso, foglio.area);
    QVERIFY(attesa);

    QRectF inchiostro;
    // Collects the bounding box of all ink in the top 30 mm on a 0.1 mm grid; only the title
    // should be there.
    for (double y = 0; y < 30; y += 0.1)
        for (double x = 0; x < foglio.area.width(); x += 0.1)
            if (Nero(foglio.Colore(x, y)))
                inchiostro |= QRectF(x, y, 0.1, 0.1);
    QVERIFY2(inchiostro.top() >= ImpaginazioneStampa::AltoTitolo - 0.3, qPrintable(QString::number(inchiostro.top())));
    QVERIFY2(inchiostro.bottom() < ImpaginazioneStampa::AltoTitolo + 5, qPrintable(QString::number(inchiostro.bottom())));
    QVERIFY(inchiostro.height() > 2.5); // 12 points is 4.2 mm from ascent to descent
    QVERIFY2(qAbs(inchiostro.center().x() - foglio.area.width() / 2) < 1, qPrintable(QString::number(inchiostro.center().x())));
    QVERIFY(inchiostro.width() > 15 && inchiostro.width() < 40); // "Gatto nero"

    const QRectF d = attesa->disegno;
    // Fractions of the drawing's rectangle: the four quarter centres, then points near the
    // top-left and bottom-right corners, which only have the right colour when the drawing is
    // stretched over the whole rectangle.
    const struct {
        double x, y;
        QColor colore;
    } quarti[] = {{0.25, 0.25, Qt::red}, {0.75, 0.25, Qt::green}, {0.25, 0.75, Qt::blue}, {0.75, 0.75, Qt::yellow},
                  {0.03, 0.04, Qt::red}, {0.97, 0.96, Qt::yellow}};
    for (const auto &q : quarti) {
        const QColor c = foglio.Colore(d.left() + q.x * d.width(), d.top() + q.y * d.height());
        QVERIFY2(Vicino(c, q.colore), qPrintable(c.name() + QLatin1String(" invece di ") + q.colore.name()));
    }
    const QPointF centro = d.center();
    // The midpoint of each side of the drawing's rectangle must be black (the frame), and 1.5 mm
    // further out must be white paper.
    const QPointF bordi[] = {{d.left(), centro.y()}, {d.right(), centro.y()}, {centro.x(), d.top()}, {centro.x(), d.bottom()}};
    for (const QPointF &bordo : bordi) {
        QVERIFY2(Nero(foglio.Colore(bordo.x(), bordo.y())),
                 qPrintable(QString::number(bordo.x()) + u',' + QString::number(bordo.y())));
        // One coordinate of bordo - centro is zero, so dividing by its Manhattan length gives a
        // unit step outward; times 1.5 that is 1.5 mm.
        const QPointF fuori = bordo + (bordo - centro) / (bordo - centro).manhattanLength() * 1.5;
        QCOMPARE(foglio.Colore(fuori.x(), fuori.y()), QColor(Qt::white));
    }

    // Five lines, a blank line between each, the last one line above the foot: with a 271 mm foot
    // the last lies at 266.8 mm and the first at 232.9 mm.
    const double altezza = foglio.area.height();
    const QList<double> attese{altezza - 9 * MmPerRiga, altezza - 7 * MmPerRiga, altezza - 5 * MmPerRiga,
                               altezza - 3 * MmPerRiga, altezza - MmPerRiga};
    // Near both side edges and in the middle, so every line must cross the full printable width.
    for (const double x : {0.5, foglio.area.width() / 2, foglio.area.width() - 0.5}) {
        // Starting 1 mm below the drawing skips its frame.
        const QList<double> righe = foglio.Righe(x, d.bottom() + 1);
        QCOMPARE(righe.size(), attese.size());
        for (qsizetype i = 0; i < righe.size(); ++i)
            QVERIFY2(qAbs(righe[i] - attese[i]) < 0.4, qPrintable(QString::number(righe[i])));
    }
}
} // namespace

// Each slot is one QTest case; a _data slot supplies the rows for the slot of the same name.
class TestStampaDisegno : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void domanda_data();
    void domanda();
    void paginaStampata();
    void fogliPiccoli();
    void erroreStampante();
    void senzaStampante_data();
    void senzaStampante();
    void pdfNonScritto();
    void paginaPdf();
    void paginaSullaStampante();
};

void TestStampaDisegno::initTestCase()
{
    // Done once before any test, since every page drawn here carries text.
    RegistraCaratteri();
}

void TestStampaDisegno::domanda_data()
{
    QTest::addColumn<QStringList>("stampanti");
    QTest::addColumn<Risposta>("risposta");
    QTest::addColumn<QStringList>("stampate");
    // Rows for yes, for no, and for a printer list whose first name is empty, where the first
    // named printer is used instead.
    QTest::newRow("sì") << QStringList{"Laser", "Getto"} << Risposta::Si << QStringList{"Laser"};
    QTest::newRow("no") << QStringList{"Laser"} << Risposta::No << QStringList{};
    QTest::newRow("la prima con un nome") << QStringList{"", "Getto"} << Risposta::Si << QStringList{"Getto"};
}

void TestStampaDisegno::domanda()
{
    QFETCH(QStringList, stampanti);
    QFETCH(Risposta, risposta);
    QFETCH(QStringList, stampate);
    FakePiattaforma piattaforma;
    piattaforma.stampanti = stampanti;
    piattaforma.risposte.enqueue(risposta);
    // No row writes a PDF, checked at the end, even though a folder is given.
    StampaDisegno(piattaforma, Disegno(), Nome, Base, Percorso, {QDir::tempPath()});
    QCOMPARE(piattaforma.Messaggi(), QStringList{Domanda});
    QStringList chiamate;
    // Each StampaPagina call carries the printer name as its arguments, so joining them lists the
    // printers used, in order.
    for (const FakePiattaforma::Chiamata &c : piattaforma.DiTipo(QStringLiteral("StampaPagina")))
        chiamate += c.argomenti;
    QCOMPARE(chiamate, stampate);
    QCOMPARE(piattaforma.pagineStampate.size(), stampate.size());
    QVERIFY(piattaforma.DiTipo(QStringLiteral("ScriviPdf")).isEmpty());
}

void TestStampaDisegno::paginaStampata()
{
    FakePiattaforma piattaforma;
    piattaforma.stampanti = QStringList{"Laser"};
    // The origin below is 0, 0 because the fake's page image begins at the printable corner.
    piattaforma.areaStampabile = QSizeF(203.2, 271);
    piattaforma.risposte.enqueue(Risposta::Si);
    StampaDisegno(piattaforma, Disegno(), Nome, Base, Percorso, {QDir::tempPath()});
    QCOMPARE(piattaforma.pagineStampate.size(), 1);
    const double perMm = FakePiattaforma::PixelPerMm;
    VerificaPagina({piattaforma.pagineStampate.constFirst(), QPointF(0, 0), perMm, piattaforma.areaStampabile});
}

// 79 mm of drawing leave less than 60 mm of a 138 mm page for the title and the lines.
void TestStampaDisegno::fogliPiccoli()
{
    FakePiattaforma piattaforma;
    piattaforma.stampanti = QStringList{"Laser"};
    piattaforma.areaStampabile = QSizeF(200, 138);
    piattaforma.risposte.enqueue(Risposta::Si);
    StampaDisegno(piattaforma, Disegno(), Nome, Base, Percorso, {QDir::tempPath()});
    // The question is still asked first; the failure comes after it, naming the printer, and no
    // page is sent.
    QCOMPARE(piattaforma.Messaggi(), (QStringList{Domanda, MessaggioFogliPiccoli("Laser") + "||critico"}));
    QVERIFY(piattaforma.DiTipo(QStringLiteral("StampaPagina")).isEmpty());
}

void TestStampaDisegno::erroreStampante()
{
    FakePiattaforma piattaforma;
    piattaforma.stampanti = QStringList{"Laser"};
    // The fake fails the print with this text, which is then shown as a critical message as it
    // stands.
    piattaforma.erroreStampa = QStringLiteral("Carta inceppata");
    piattaforma.risposte.enqueue(Risposta::Si);
    StampaDisegno(piattaforma, Disegno(), Nome, Base, Percorso, {QDir::tempPath()});
    QCOMPARE(piattaforma.Messaggi(), (QStringList{Domanda, "Carta inceppata||critico"}));
    QVERIFY(piattaforma.pagineStampate.isEmpty());
    // The next page goes out: the failure was reported and cleared.
    piattaforma.risposte.enqueue(Risposta::Si);
    StampaDisegno(piattaforma, Disegno(), Nome, Base, Percorso, {QDir::tempPath()});
    QCOMPARE(piattaforma.pagineStampate.size(), 1);
}

void TestStampaDisegno::senzaStampante_data()
{
    QTest::addColumn<QSize>("base");
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QStringList>("esistenti");
    QTest::addColumn<Risposta>("risposta");
    QTest::addColumn<QString>("scritto"); // "" when nothing is written
    QTest::addColumn<QString>("offerta");
    // Rows cover declining; saving; numbering beside one or two earlier files; an empty path; and
    // a drawing too large for A4. That drawing is offered and saved as PNG, numbered against the
    // .png files present.
    QTest::newRow("no") << Base << Percorso << QStringList{} << Risposta::No << "" << OffertaPdf;
    QTest::newRow("sì") << Base << Percorso << QStringList{} << Risposta::Si << "Animali 2026-12-14 09.30.pdf" << OffertaPdf;
    QTest::newRow("accanto al precedente") << Base << Percorso << QStringList{"Animali 2026-12-14 09.30.pdf"} << Risposta::Si
                                           << "Animali 2026-12-14 09.30 (2).pdf" << OffertaPdf;
    QTest::newRow("accanto a due") << Base << Percorso << QStringList{"Animali 2026-12-14 09.30.pdf", "Animali 2026-12-14 09.30 (2).pdf"}
                                   << Risposta::Si << "Animali 2026-12-14 09.30 (3).pdf" << OffertaPdf;
    QTest::newRow("pagina senza titolo") << Base << "" << QStringList{} << Risposta::Si << "Animali 2026-12-14 09.30.pdf"
                                        << OffertaPdf;
    // 800 x 900 against Base's 400 x 300.
    QTest::newRow("più grande di un A4") << QSize(800, 900) << Percorso << QStringList{"Animali 2026-12-14 09.30.png"} << Risposta::Si
                                         << "Animali 2026-12-14 09.30 (2).png" << OffertaImmagine;
    QTest::newRow("più grande di un A4, no") << QSize(800, 900) << Percorso << QStringList{} << Risposta::No << ""
                                             << OffertaImmagine;
}

// One question, then one message naming the file, in the kept drawings' folder, which is made
// when missing, beside the files there and never over them.
void TestStampaDisegno::senzaStampante()
{
    QFETCH(QSize, base);
    QFETCH(QString, percorso);
    QFETCH(QStringList, esistenti);
    QFETCH(Risposta, risposta);
    QFETCH(QString, scritto);
    QFETCH(QString, offerta);
    QTemporaryDir lavoro;
    QVERIFY(lavoro.isValid());
    // The kept drawings' folder exists beforehand only in rows with earlier files, so the other
    // rows check that it is created.
    const QDir cartella(lavoro.filePath(QStringLiteral("Colorati")));
    for (const QString &nome : std::as_const(esistenti)) {
        QVERIFY(cartella.mkpath(QStringLiteral(".")));
        QFile vecchio(cartella.filePath(nome));
        QVERIFY(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
    }
    FakePiattaforma piattaforma;
    piattaforma.risposte << risposta;
    // The second folder must stay untouched while the first can be used.
    StampaDisegno(piattaforma, Disegno(), Nome, base, percorso, {cartella.path(), lavoro.filePath(QStringLiteral("riserva"))});

    QStringList attesi{offerta};
    if (!scritto.isEmpty())
        attesi.append("Ho salvato il disegno nel file\n" + QDir::toNativeSeparators(cartella.filePath(scritto)) + "||informazione");
    QCOMPARE(piattaforma.Messaggi(), attesi);
    QVERIFY(piattaforma.DiTipo(QStringLiteral("StampaPagina")).isEmpty());
    for (const QString &nome : std::as_const(esistenti)) {
        QFile vecchio(cartella.filePath(nome));
        QVERIFY(vecchio.open(QIODevice::ReadOnly));
        QCOMPARE(vecchio.readAll(), QByteArray("vecchio"));
    }
    QStringList attesiFile = esistenti;
    if (!scritto.isEmpty())
        attesiFile.append(scritto);
    attesiFile.sort();
    // Listing the folder shows that nothing else was written there and no earlier file was
    // replaced.
    QCOMPARE(cartella.entryList(QDir::Files, QDir::Name), attesiFile);
    QVERIFY(!QFileInfo::exists(lavoro.filePath(QStringLiteral("riserva"))));
    if (scritto.endsWith(QStringLiteral(".pdf"))) {
        QFile pdf(cartella.filePath(scritto));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    } else if (!scritto.isEmpty()) {
        // The image is saved at the drawing's own 40 x 30 pixels, not scaled to the base size.
        QCOMPARE(QImage(cartella.filePath(scritto)).convertToFormat(QImage::Format_RGB32), Disegno());
    }
}

// The kept drawings' folder cannot be made: the pictures folder takes the page; when neither
// can, one message says where it looked.
void TestStampaDisegno::pdfNonScritto()
{
    QTemporaryDir lavoro;
    QVERIFY(lavoro.isValid());
    // A regular file, so no folder path under it can ever be made.
    const QString file = lavoro.filePath(QStringLiteral("un file"));
    QVERIFY(ScriviContenuto(file, "un file"));
    const QString colorati = file + QStringLiteral("/Colorati");
    FakePiattaforma piattaforma;
    // Queued in the order the two calls are expected to take them.
    piattaforma.risposte << Risposta::Si << Risposta::Ok << Risposta::Si;
    StampaDisegno(piattaforma, Disegno(), Nome, Base, Percorso, {colorati, lavoro.filePath(QStringLiteral("Immagini"))});
    // The first call falls back to the second folder, creating it.
    QVERIFY(QFileInfo::exists(lavoro.filePath(QStringLiteral("Immagini/") + Nome + QStringLiteral(".pdf"))));
    // The second call gets two folders, both under the same file, so neither can be made.
    StampaDisegno(piattaforma, Disegno(), Nome, Base, Percorso, {colorati, file + QStringLiteral("/Immagini")});
    // Two from each call: the offer, then either the saved file or the failure.
    QCOMPARE(piattaforma.Messaggi().size(), 4);
    QCOMPARE(piattaforma.Messaggi().last(), "Non trovo una cartella dove salvare il disegno:\n"
                                                + QDir::toNativeSeparators(colorati + u'\n' + file + "/Immagini")
                                                + "||critico");
}

// The written file itself, rendered as a viewer would show it.
void TestStampaDisegno::paginaPdf()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) non è installato");
    QTemporaryDir lavoro;
    QVERIFY(lavoro.isValid());
    FakePiattaforma piattaforma;
    piattaforma.risposte << Risposta::Si;
    StampaDisegno(piattaforma, Disegno(), Nome, Base, Percorso, {lavoro.path()});
    const QString pdf = QDir(lavoro.path()).filePath(Nome + QStringLiteral(".pdf"));
    QVERIFY(QFile::exists(pdf));

    const int dpi = 150;
    QProcess rendi;
    // With -singlefile, pdftoppm writes the first page alone as pagina.png, with no page number in
    // the name.
    rendi.start(pdftoppm, {"-r", QString::number(dpi), "-png", "-singlefile", pdf, QDir(lavoro.path()).filePath("pagina")});
    QVERIFY(rendi.waitForFinished());
    QCOMPARE(rendi.exitCode(), 0);
    const QImage pagina(QDir(lavoro.path()).filePath(QStringLiteral("pagina.png")));
    // At 150 dpi an A4 page is about 1240 x 1754 pixels.
    const double perMm = dpi / 25.4;
    // A4 portrait, the printable area inside equal margins.
    QVERIFY(qAbs(pagina.width() - 210 * perMm) < 2 && qAbs(pagina.height() - 297 * perMm) < 2);
    // The same margin is used for the left and the top of the printable area AreaPdfMm.
    const double margine = (210 - AreaPdfMm.width()) / 2;
    VerificaPagina({pagina.convertToFormat(QImage::Format_RGB32), QPointF(margine, margine) * perMm, perMm, AreaPdfMm});
}

// The real printer path: the page goes through QPrinter and the print server to a queue that
// writes what a printer would get as a PDF file.
void TestStampaDisegno::paginaSullaStampante()
{
    // The queue's settings come from the environment; when none are set the test is skipped, but a
    // named queue that is missing fails.
    const CodaPdf coda = CodaPdf::DaAmbiente();
    if (!coda.Impostata())
        QSKIP(CodaPdf::SenzaCoda);
    QVERIFY2(coda.Presente(), qPrintable("manca la coda " + coda.nome));
    // An empty folder list: only the printer path is exercised.
    const QString pdf = coda.Stampa([](Piattaforma &piattaforma) { StampaDisegno(piattaforma, Disegno(), Nome, Base, Percorso, {}); });
    QVERIFY2(!pdf.isEmpty(), "la coda non ha scritto il foglio");

    QTemporaryDir lavoro;
    QVERIFY(lavoro.isValid());
    const int dpi = 150;
    const QImage pagina = RendiPdf(pdf, dpi, lavoro.path());
    QVERIFY(!pagina.isNull());
    // The printable area in mm within the sheet; its corner gives the pixel origin for
    // VerificaPagina.
    const QRectF area = coda.AreaStampabile();
    const QSizeF foglio = coda.Foglio();
    const double perMm = dpi / 25.4;
    // The sheet size must match within 3 pixels.
    QVERIFY(qAbs(pagina.width() - foglio.width() * perMm) < 3 && qAbs(pagina.height() - foglio.height() * perMm) < 3);
    VerificaPagina({pagina.convertToFormat(QImage::Format_RGB32), area.topLeft() * perMm, perMm, area.size()});
}

QTEST_MAIN(TestStampaDisegno)
#include "test_stampadisegno.moc"
