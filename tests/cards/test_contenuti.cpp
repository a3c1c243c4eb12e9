/*
 * Checks the content shipped in data/, which a child meets on the first run: the pictures, the
 * sample cards and their background pages. Picture tests read the icon folder directly and require
 * at least 80 square PNGs with plain lowercase names, fully transparent borders and enough names
 * for each letter or sound. Card tests copy the shipped pictures, pages and one card into a
 * started bench through PreparaScheda, load it, and check the title, colours, greeting, words,
 * free tiles and page together. The accented-words card is also played through to completion by
 * typing each word.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

#include "formati/testo1252.h"
#include "cards/areascheda.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "cards/riquadrotitolo.h"
#include "drawing/lavagnadisegno.h"
#include "model/casetessere.h"
#include "model/lettere.h"
#include "model/regoleparola.h"
#include "model/testatascheda.h"
#include "model/titoloscheda.h"
#include "support/azioniform1.h"
#include "support/bancoform1.h"
#include "support/sorgenti.h"

// The pictures and cards shipped in data/: what a child meets on the first run.
namespace {
// cleanPath drops any doubled or trailing separator, and the one slash added back lets callers
// append a file name directly.
QString CartellaDati(const QString &sotto)
{
    return QDir::cleanPath(Sorgente(u"data/") + sotto) + u'/';
}

QFileInfoList Immagini()
{
    // Files only, sorted by name, so the listing and every failure message come out in a stable
    // order.
    return QDir(CartellaDati(QStringLiteral("Icone"))).entryInfoList(QDir::Files, QDir::Name);
}

QStringList Schede()
{
    return QDir(CartellaDati(QStringLiteral("Schede"))).entryList({QStringLiteral("*.crd")}, QDir::Files, QDir::Name);
}

QStringList NomiImmagini()
{
    QStringList nomi;
    for (const QFileInfo &immagine : Immagini())
        nomi.append(immagine.completeBaseName());
    return nomi;
}

// A started bench with every shipped picture and page in its folder and the card in its card folder.
QString PreparaScheda(BancoForm1 &banco, const QString &nome)
{
    // Only the card's own copy decides the result; the picture and page copies are not checked
    // here, and an empty path means the card could not be copied.
    for (const QFileInfo &immagine : Immagini())
        QFile::copy(immagine.filePath(), banco.stato.CartellaIcone + immagine.fileName());
    for (const QFileInfo &pagina : QDir(CartellaDati(QStringLiteral("Disegni"))).entryInfoList(QDir::Files))
        QFile::copy(pagina.filePath(), banco.stato.CartellaDisegni + pagina.fileName());
    const QString percorso = banco.stato.CartellaSchede + nome;
    return QFile::copy(CartellaDati(QStringLiteral("Schede")) + nome, percorso) ? percorso : QString();
}

// Sorting the characters lets two strings be compared as bags of letters, e.g. "CASA" becomes
// "AACS".
QString Ordinate(QString lettere)
{
    std::sort(lettere.begin(), lettere.end());
    return lettere;
}
} // namespace

class TestContenuti : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void immaginiQuadrateConNomiPiani()
    {
        const QFileInfoList immagini = Immagini();
        QVERIFY2(immagini.size() >= 80, qPrintable(QString::number(immagini.size())));
        // Only lowercase a–z before ".png": no digits, spaces, capitals or accents.
        const QRegularExpression nomePiano(QStringLiteral("^[a-z]+\\.png$"));
        for (const QFileInfo &immagine : immagini) {
            const QString nome = immagine.fileName();
            QVERIFY2(nomePiano.match(nome).hasMatch(), qPrintable(nome));
            QImageReader lettore(immagine.filePath());
            const QImage letta = lettore.read();
            QVERIFY2(!letta.isNull(), qPrintable(nome + u' ' + lettore.errorString()));
            QVERIFY2(letta.width() == letta.height(), qPrintable(nome));
            // Nothing is cut by the frame: the outermost pixels are clear all round.
            const QImage argb = letta.convertToFormat(QImage::Format_ARGB32);
            // For each i the four points lie on the top, bottom, left and right edges, so one loop
            // walks the whole frame; a 64-pixel picture gives ultimo 63 and 256 checks, corners
            // counted twice.
            const int ultimo = argb.width() - 1;
            for (int i = 0; i <= ultimo; ++i)
                for (const QPoint p : {QPoint(i, 0), QPoint(i, ultimo), QPoint(0, i), QPoint(ultimo, i)})
                    QVERIFY2(qAlpha(argb.pixel(p)) == 0,
                             qPrintable(QStringLiteral("%1 tocca il bordo in %2, %3").arg(nome).arg(p.x()).arg(p.y())));
        }
    }

    void coperturaLettere_data()
    {
        QTest::addColumn<QString>("schema");
        // One row per single letter in the string, followed by the digraphs and the soft c, g and
        // sc before e or i.
        for (QChar lettera : QStringLiteral("abcdefghilmnopqrstuvz"))
            QTest::newRow(qPrintable(QString(lettera))) << QString(lettera);
        QTest::newRow("gn") << QStringLiteral("gn");
        QTest::newRow("gl") << QStringLiteral("gl");
        QTest::newRow("sc+e/i") << QStringLiteral("sc[ei]");
        QTest::newRow("g+e/i") << QStringLiteral("g[ei]");
        QTest::newRow("c+e/i") << QStringLiteral("c[ei]");
    }

    void coperturaLettere()
    {
        QFETCH(QString, schema);
        // The pattern is searched anywhere in the picture's base name, so "sc[ei]" counts any name
        // containing "sce" or "sci".
        const QStringList con = NomiImmagini().filter(QRegularExpression(schema));
        // At least three pictures per row; the matching names are printed on failure.
        QVERIFY2(con.size() >= 3, qPrintable(con.join(u' ')));
    }

    void almenoOttoSchede() { QVERIFY2(Schede().size() >= 8, qPrintable(Schede().join(u' '))); }

    void schedaSiApreIntera_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("pagina");
        // A card missing from this table gets an empty page, which the check near the end of
        // schedaSiApreIntera reports as a sample card with no page.
        const QHash<QString, QString> pagine{
            {"A scuola.crd", "la scuola.gif"},      {"A tavola.crd", "la festa.gif"},
            {"Allo zoo.crd", "la fattoria.gif"},    {"Animali.crd", "la fattoria.gif"},
            {"Frutta e cibo.crd", "il giardino.gif"}, {"Il cielo.crd", "il cielo.gif"},
            {"Il mare.crd", "il mare.gif"},         {"In viaggio.crd", "la strada.gif"},
            {"Musica e giochi.crd", "il parco giochi.gif"}, {"Nel bosco.crd", "il bosco.gif"},
            {"Parole con l'accento.crd", "la casa.gif"}};
        // One row for every card found, so a card added to data/ is tested without touching this
        // list.
        for (const QString &nome : Schede())
            QTest::newRow(qPrintable(nome)) << nome << pagine.value(nome);
    }

    void schedaSiApreIntera()
    {
        QFETCH(QString, nome);
        QFETCH(QString, pagina);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        const QString percorso = PreparaScheda(banco, nome);
        QVERIFY(!percorso.isEmpty());
        // Emptying the calls before loading leaves Messaggi holding only what the load shows.
        banco.piattaforma.chiamate.clear();
        QVERIFY(form.SchedaCarica(percorso));

        // The title is the file's name, as the adult wrote it; the comment greets the child and
        // keeps a note for the adult.
        const auto &testi = banco.stato.Testata.Testi;
        // The title must equal the file's base name, e.g. "A scuola.crd" gives "A scuola".
        QCOMPARE(testi[0], QFileInfo(nome).completeBaseName());
        QCOMPARE(form.PicDes->Testo(), testi[0]);
        // The title and fixed letter colours read on their backgrounds.
        const ColoriScheda &colori = banco.stato.Testata.Colori;
        QVERIFY(RapportoContrasto(colori.ColoreTitolo, SfondoTitolo) >= ContrastoLeggibile);
        // A ColoreCarattere of -1 means the card fixes no letter colour, so there is nothing to
        // check against the background.
        QVERIFY(colori.ColoreCarattere == -1 || RapportoContrasto(colori.ColoreCarattere, colori.ColoreSfondo) >= ContrastoLeggibile);
        // Testi[1] is split at the first '#': the part before it is the greeting, the rest the
        // adult's note, e.g. "Ciao!#nota" gives "Ciao!" and "nota"; both must hold more than
        // spaces.
        const QString saluto = testi[1].section(u'#', 0, 0);
        QVERIFY(!saluto.trimmed().isEmpty());
        QVERIFY(!testi[1].section(u'#', 1).trimmed().isEmpty());
        // The greeting is the only message: no picture went missing.
        const QStringList messaggi = banco.piattaforma.Messaggi();
        QCOMPARE(messaggi.size(), 1);
        // The greeting is the message's text part, ahead of the first '|'.
        QVERIFY(messaggi.first().startsWith(saluto + u'|'));

        QVERIFY2(form.NumeroRighe() >= 4 && form.NumeroRighe() <= 8, qPrintable(QString::number(form.NumeroRighe())));
        QString lettere;
        for (int k = 0; k < form.NumeroRighe(); ++k) {
            const QString parola = form.PicLine[k]->parola;
            QVERIFY(!parola.isEmpty());
            // A shipped word must already be in the form ParolaConfermata returns, so confirming
            // it changes nothing.
            QCOMPARE(parola, ParolaConfermata(parola));
            QVERIFY2(parola.size() <= form.Geometria.CapacitaRiga(), qPrintable(parola));
            for (QChar c : parola) {
                // Each character must be accepted and must have a tile house, encoded in 1252,
                // between 'A' and 'Z'.
                const int casa = Codice1252(CaseTessere::CarattereCollocazione(c));
                QVERIFY2(AccettaCarattere(c, false) && casa >= 'A' && casa <= 'Z', qPrintable(parola));
            }
            // A word without accents is the one the line proposes for its picture.
            if (!PulisciParola(parola).caratteriTolti)
                QCOMPARE(parola, InputCheck(form.Image1[k]->percorso, form.Geometria.CapacitaRiga()));
            lettere += parola;
        }
        // Every letter of every word waits as a free tile, and no other.
        QString tessere;
        // Only tiles whose parent is the form are counted as free.
        for (const Tessera *tessera : form.P1)
            if (tessera->parentWidget() == &form)
                tessere += tessera->lettera;
        // Tile letters are uppercased before sorting, so the free tiles and the words must hold
        // the same letters the same number of times.
        QCOMPARE(Ordinate(Maiuscole1252(tessere)), Ordinate(lettere));
        // Every different letter lies in sight, none under another's outline: tiles of one
        // letter are alike and share their place.
        QHash<QString, QRegion> forme;
        // The hash keeps one outline per letter, the last tile's, which is enough because tiles of
        // one letter share their place.
        for (const Tessera *tessera : form.P1)
            if (tessera->parentWidget() == &form)
                forme.insert(tessera->lettera, tessera->mask().translated(tessera->pos()));
        for (auto a = forme.cbegin(); a != forme.cend(); ++a) {
            QVERIFY(form.rect().contains(a->boundingRect()));
            // Starting b after a checks each pair of letters once.
            for (auto b = std::next(a); b != forme.cend(); ++b)
                QVERIFY2(!a->intersects(*b), qPrintable(a.key() + u' ' + b.key()));
        }

        // The page that fits the words lies under them, and stays the card's own when saved.
        QVERIFY2(!pagina.isEmpty(), "a sample card with no page chosen for it");
        // Both the shown background and the base page must name the expected file, so the page
        // survives a save.
        QCOMPARE(QFileInfo(form.Lavagna()->PercorsoSfondo()).fileName(), pagina);
        QCOMPARE(QFileInfo(form.Lavagna()->PercorsoBase()).fileName(), pagina);
    }

    void paroleAccentateConLaTastieraItaliana()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        const QString percorso = PreparaScheda(banco, QStringLiteral("Parole con l'accento.crd"));
        QVERIFY(form.SchedaCarica(percorso));
        QVERIFY(form.NumeroRighe() >= 4);
        QStringList accentate;
        for (int k = 0; k < form.NumeroRighe(); ++k) {
            const QString parola = form.PicLine[k]->parola;
            // Words that PulisciParola strips are the accented ones, counted for the check after
            // the loop.
            if (PulisciParola(parola).caratteriTolti)
                accentate.append(parola);
            // The Italian keyboard has its own key for each accented small letter.
            form.SelezionaRiga(k);
            for (QChar c : Minuscole1252(parola))
                Digita(form.PicScheda, c);
            // A line correctly typed hides itself.
            QVERIFY2(form.PicLine[k]->isHidden(), qPrintable(parola));
        }
        QVERIFY2(accentate.size() >= 4, qPrintable(accentate.join(u' ')));
        // Every line hidden means the card reports itself completed.
        QVERIFY(form.Completata());
    }
};

QTEST_MAIN(TestContenuti)
#include "test_contenuti.moc"
