#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include "drawing/riempimento.h"
#include "drawing/strumentidisegno.h"

#include "support/sorgenti.h"

// The colouring pages shipped in data/Disegni. The bucket fills a 4-connected region of one exact
// colour, so a page must be pure black lines on white whose outlines are closed: a gap lets the
// paint of one shape run into its neighbour or over the whole page.
//
// What "closed" means comes from the drawing, not from the page: tools/disegni/NAME.semi lists a
// point inside every shape a child can colour. A page is sound when every point lies in a region
// apart from the outer background (the white reaching the page's edge) and from every other point,
// and every closed region large enough to colour holds a point. Regions of a gap-free page are then
// exactly the listed shapes, and any gap through an outline between two of them, or between one
// and the outside, puts two points in one region or one point in the outside.

namespace {

const QString cartellaPagine = Sorgente(u"data/Disegni");
const QString cartellaSorgenti = Sorgente(u"tools/disegni");

constexpr int LarghezzaMassima = 700;
constexpr int AltezzaMassima = 440;
// A region smaller than this is a detail, too small for a child to aim the bucket at.
constexpr qsizetype AreaColorabile = 200;
// A white region smaller than this is a speck: left white between lines, too small to hit.
constexpr qsizetype AreaPuntino = 20;
constexpr int RegioniMinime = 15;

constexpr Colore Bianco = RGB(255, 255, 255);
constexpr Colore Nero = RGB(0, 0, 0);

QImage Pagina(const QString &nome)
{
    return QImage(cartellaPagine + u'/' + nome).convertToFormat(FormatoDisegno);
}

// "x y" a line, with "#" starting a comment; a line that does not read gives a point outside
// the page, which the check then reports.
QList<QPoint> Semi(const QString &nome)
{
    QFile file(cartellaSorgenti + u'/' + QFileInfo(nome).completeBaseName() + QStringLiteral(".semi"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QPoint> semi;
    for (const QByteArray &riga : file.readAll().split('\n')) {
        const QList<QByteArray> campi = riga.split('#').constFirst().simplified().split(' ');
        if (campi.size() == 1 && campi.first().isEmpty())
            continue;
        bool okX = false, okY = false;
        const int x = campi.value(0).toInt(&okX);
        const int y = campi.value(1).toInt(&okY);
        semi << (okX && okY && campi.size() == 2 ? QPoint(x, y) : QPoint(-1, -1));
    }
    return semi;
}

struct Regione {
    QPoint punto;
    qsizetype pixel = 0;
    bool esterna = false; // reaches the page's edge: the outer background
};

// The white regions as the bucket sees them: each is filled with its index + 1 as colour, which
// neither black nor white can be.
struct Regioni {
    QImage etichette;
    QList<Regione> elenco;

    explicit Regioni(const QImage &pagina) : etichette(pagina)
    {
        for (int y = 0; y < etichette.height(); ++y)
            for (int x = 0; x < etichette.width(); ++x)
                if (ColoreInPunto(etichette, QPoint(x, y)) == Bianco) {
                    elenco << Regione{QPoint(x, y)};
                    RiempiArea(etichette, QPoint(x, y), Colore(elenco.size()));
                }
        for (int y = 0; y < etichette.height(); ++y)
            for (int x = 0; x < etichette.width(); ++x)
                if (const int indice = Indice(QPoint(x, y)); indice >= 0) {
                    ++elenco[indice].pixel;
                    if (x == 0 || y == 0 || x == etichette.width() - 1 || y == etichette.height() - 1)
                        elenco[indice].esterna = true;
                }
    }

    // -1 on a line or outside the page.
    int Indice(QPoint punto) const
    {
        const Colore colore = ColoreInPunto(etichette, punto);
        return colore == Nero || colore < 0 ? -1 : colore - 1;
    }

    bool Colorabile(int indice) const
    {
        return !elenco[indice].esterna && elenco[indice].pixel >= AreaColorabile;
    }
};

QString Testo(QPoint punto) { return QStringLiteral("(%1, %2)").arg(punto.x()).arg(punto.y()); }

// Everything that keeps the bucket from colouring the listed shapes one by one; empty when sound.
QStringList Difetti(const QImage &pagina, const QList<QPoint> &semi)
{
    const Regioni regioni(pagina);
    QStringList difetti;
    QHash<int, QPoint> semeDellaRegione;
    for (const QPoint &seme : semi) {
        const int indice = regioni.Indice(seme);
        if (indice < 0)
            difetti << Testo(seme) + QStringLiteral(" is on a line or off the page");
        else if (regioni.elenco[indice].esterna)
            difetti << Testo(seme) + QStringLiteral(" is in the outer background: its outline is open");
        else if (semeDellaRegione.contains(indice))
            difetti << Testo(seme) + QStringLiteral(" shares its region with ") + Testo(semeDellaRegione[indice])
                           + QStringLiteral(": an outline between them is open");
        else
            semeDellaRegione.insert(indice, seme);
    }
    for (int indice = 0; indice < regioni.elenco.size(); ++indice)
        if (regioni.Colorabile(indice) && !semeDellaRegione.contains(indice))
            difetti << QStringLiteral("the closed region at ") + Testo(regioni.elenco[indice].punto) + QStringLiteral(" (")
                           + QString::number(regioni.elenco[indice].pixel) + QStringLiteral(" pixels) has no point");
    return difetti;
}

void RighePerPagina()
{
    QTest::addColumn<QString>("nome");
    for (const QString &nome : QDir(cartellaPagine).entryList(QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(nome)) << nome;
}

} // namespace

class TestDisegni : public QObject {
    Q_OBJECT

private slots:
    void cartellaPiena()
    {
        QVERIFY(QDir(cartellaPagine).entryList(QDir::Files).size() >= 10);
    }

    void dueColoriNelFormato_data() { RighePerPagina(); }
    void dueColoriNelFormato()
    {
        QFETCH(QString, nome);
        QImageReader lettore(cartellaPagine + u'/' + nome);
        QVERIFY2(lettore.format() == "gif" || lettore.format() == "bmp", lettore.format().constData());
        const QImage pagina = lettore.read().convertToFormat(FormatoDisegno);
        QVERIFY2(!pagina.isNull(), qPrintable(lettore.errorString()));
        QVERIFY(pagina.width() <= LarghezzaMassima && pagina.height() <= AltezzaMassima);
        QSet<Colore> colori;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                colori.insert(ColoreInPunto(pagina, QPoint(x, y)));
        QCOMPARE(colori, (QSet<Colore>{Nero, Bianco}));
    }

    void contorniChiusi_data() { RighePerPagina(); }
    void contorniChiusi()
    {
        QFETCH(QString, nome);
        const QList<QPoint> semi = Semi(nome);
        QVERIFY2(!semi.isEmpty(), "no points listed for the page");
        const QStringList difetti = Difetti(Pagina(nome), semi);
        QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(u'\n')));
    }

    void abbastanzaDaColorare_data() { RighePerPagina(); }
    void abbastanzaDaColorare()
    {
        QFETCH(QString, nome);
        const Regioni regioni(Pagina(nome));
        int colorabili = 0;
        for (int indice = 0; indice < regioni.elenco.size(); ++indice)
            colorabili += regioni.Colorabile(indice);
        QVERIFY2(colorabili >= RegioniMinime, qPrintable(QString::number(colorabili)));
    }

    void nessunPuntino_data() { RighePerPagina(); }
    void nessunPuntino()
    {
        QFETCH(QString, nome);
        const Regioni regioni(Pagina(nome));
        QStringList puntini;
        for (const Regione &regione : regioni.elenco)
            if (regione.pixel < AreaPuntino)
                puntini << Testo(regione.punto) + QStringLiteral(" (%1 pixels)").arg(regione.pixel);
        QVERIFY2(puntini.isEmpty(), qPrintable(puntini.join(u'\n')));
    }

    // Each point's outline is cut to its right, three pixels high, through the whole line: the
    // check must see every such gap that opens the shape onto another listed shape or the outside.
    void varcoScoperto_data() { RighePerPagina(); }
    void varcoScoperto()
    {
        QFETCH(QString, nome);
        const QImage pagina = Pagina(nome);
        const QList<QPoint> semi = Semi(nome);
        QVERIFY(Difetti(pagina, semi).isEmpty());
        const Regioni regioni(pagina);
        int varchi = 0;
        for (const QPoint &seme : semi) {
            const int regione = regioni.Indice(seme);
            int x = seme.x();
            while (regioni.Indice(QPoint(x, seme.y())) == regione)
                ++x;
            const int inizioLinea = x;
            while (x < pagina.width() && regioni.Indice(QPoint(x, seme.y())) < 0)
                ++x;
            const int oltre = regioni.Indice(QPoint(x, seme.y()));
            if (oltre < 0 || oltre == regione || !(regioni.elenco[oltre].esterna || regioni.Colorabile(oltre)))
                continue;
            QImage tagliata = pagina;
            for (int y = seme.y() - 1; y <= seme.y() + 1; ++y)
                for (int xx = inizioLinea; xx < x; ++xx)
                    tagliata.setPixel(xx, y, AQColor(Bianco).rgb());
            QVERIFY2(!Difetti(tagliata, semi).isEmpty(), qPrintable(QStringLiteral("gap right of ") + Testo(seme)));
            ++varchi;
        }
        QVERIFY(varchi > 0);
    }
};

QTEST_GUILESS_MAIN(TestDisegni)
#include "test_disegni.moc"
