/*
 * Checks how CaricamentoScheda loads a card's lines from a base folder. Each stored picture path
 * is resolved, and the pictures found are handed with their word to a callback that may refuse
 * them. Missing pictures, refused ones and the line limit turn into messages that MessaggiFinali
 * delivers to a fake platform, after the card's comment. The pictures are empty files made once in
 * a temporary folder, and whether one is refused is decided by the Rifiuti table, not by its
 * content.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include "model/caricamentoscheda.h"
#include "support/fakepiattaforma.h"

namespace {
// In the rows below, this warning comes after the refused-picture list and after the line-limit
// warning.
const QString Mancanti = QStringLiteral("Una o più immagini risultano mancanti\r\nprobabilmente dovuto a cancellazione o rinomina.||avviso");

// The warning names the limit that was reached, for example 2 for the row with four pictures.
QString Limite(int maxRighe)
{
    return QStringLiteral("Raggiunto il limite massimo di linee imposto: %1|Overflow|avviso").arg(maxRighe);
}

// The pictures in the folder that the main window refuses, and why.
const QHash<QString, RifiutoImmagine> Rifiuti{
    {QStringLiteral("rotta.ico"), RifiutoImmagine::Danneggiata},
    {QStringLiteral("tagliata.bmp"), RifiutoImmagine::Troncata},
    {QStringLiteral("enorme.png"), RifiutoImmagine::TroppoGrande},
    {QStringLiteral("fitta.wmf"), RifiutoImmagine::TroppoComplessa},
    {QStringLiteral("chiusa.gif"), RifiutoImmagine::Illeggibile},
    {QStringLiteral("testo.jpg"), RifiutoImmagine::FormatoSconosciuto},
    {QStringLiteral("tubo.png"), RifiutoImmagine::NonUnFile},
};

QString Rifiutate(const QStringList &righe)
{
    // All refused pictures go in a single message, one line each.
    return QStringLiteral("Alcune immagini della scheda ci sono ma non si possono mostrare:\n%1||avviso").arg(righe.join(u'\n'));
}
} // namespace

class TestCaricamentoScheda : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(base.isValid());
        QVERIFY(QDir(base.path()).mkdir(QStringLiteral("Icone")));
        // Files are made for the four good pictures and for every name in Rifiuti. manca.ico is
        // never made, so it stays missing.
        for (const QString &nome : QStringList{"a.ico", "b.ico", "c.ico", "d.ico"} + Rifiuti.keys()) {
            QFile file(base.filePath(QStringLiteral("Icone/") + nome));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // Entries as stored ("{F}" stands for the base folder) and the line limit; then the lines
    // added and the messages shown. The main window refuses the pictures named in Rifiuti.
    void Righe_data()
    {
        QTest::addColumn<QStringList>("immagini");
        QTest::addColumn<int>("maxRighe");
        QTest::addColumn<QStringList>("aggiunte");
        QTest::addColumn<QStringList>("messaggi");

        // Stored paths with either separator, taken relative to a folder one level inside the
        // base, resolve to base/Icone, as the expected calls built later show.
        QTest::newRow("tutte presenti") << QStringList{"..\\Icone\\a.ico", "../Icone/b.ico"} << 20
                                        << QStringList{"a", "b"} << QStringList();
        QTest::newRow("una mancante") << QStringList{"..\\Icone\\a.ico", "..\\Icone\\manca.ico", "..\\Icone\\c.ico"} << 20
                                      << QStringList{"a", "c"} << QStringList{Mancanti};
        // An empty entry counts as missing.
        QTest::newRow("scheda nuova salvata subito") << QStringList{""} << 20 << QStringList() << QStringList{Mancanti};
        // A full path with '..' in it is reported missing although the file exists, while the
        // plain full path loads.
        QTest::newRow("percorso intero con ..") << QStringList{"{F}/Icone/../Icone/a.ico", "{F}/Icone/b.ico"} << 20
                                                << QStringList{"b"} << QStringList{Mancanti};
        QTest::newRow("non decodificabile") << QStringList{"..\\Icone\\rotta.ico", "..\\Icone\\b.ico"} << 20
                                            << QStringList{"b"} << QStringList{Rifiutate({"«rotta.ico»: immagine danneggiata"})};
        // Each picture is named once, however many lines it was meant for; the missing one
        // keeps its own warning.
        QTest::newRow("rifiutate e mancante")
            << QStringList{"..\\Icone\\fitta.wmf", "..\\Icone\\manca.ico", "..\\Icone\\a.ico", "..\\Icone\\tagliata.bmp",
                           "..\\Icone\\fitta.wmf", "..\\Icone\\enorme.png"}
            << 20 << QStringList{"a"}
            << QStringList{Rifiutate({"«fitta.wmf»: immagine troppo complessa", "«tagliata.bmp»: file incompleto",
                                      "«enorme.png»: immagine troppo grande"}),
                           Mancanti};
        // With seven refusals, the first five are named in order and the rest are counted, here as
        // "e altre 2.".
        QTest::newRow("più di cinque rifiutate")
            << QStringList{"..\\Icone\\rotta.ico", "..\\Icone\\tagliata.bmp", "..\\Icone\\enorme.png", "..\\Icone\\fitta.wmf",
                           "..\\Icone\\chiusa.gif", "..\\Icone\\testo.jpg", "..\\Icone\\tubo.png"}
            << 20 << QStringList()
            << QStringList{Rifiutate({"«rotta.ico»: immagine danneggiata", "«tagliata.bmp»: file incompleto",
                                      "«enorme.png»: immagine troppo grande", "«fitta.wmf»: immagine troppo complessa",
                                      "«chiusa.gif»: file non leggibile", "e altre 2."})};
        // Reaching the limit exactly raises no warning.
        QTest::newRow("esattamente il limite") << QStringList{"..\\Icone\\a.ico", "..\\Icone\\b.ico", "..\\Icone\\c.ico"} << 3
                                               << QStringList{"a", "b", "c"} << QStringList();
        // Four pictures with a limit of 2 keep the first two and give one warning naming 2.
        QTest::newRow("oltre il limite") << QStringList{"..\\Icone\\a.ico", "..\\Icone\\b.ico", "..\\Icone\\c.ico", "..\\Icone\\d.ico"} << 2
                                         << QStringList{"a", "b"} << QStringList{Limite(2)};
        // A missing picture uses no line, so a limit of 1 still takes a, and the limit warning
        // comes before the missing one.
        QTest::newRow("limite dopo una mancante") << QStringList{"..\\Icone\\manca.ico", "..\\Icone\\a.ico", "..\\Icone\\b.ico"} << 1
                                                  << QStringList{"a"} << QStringList{Limite(1), Mancanti};
        // A refused picture uses no line either, so a and c both fit a limit of 2 with no limit
        // warning.
        QTest::newRow("limite con la rotta") << QStringList{"..\\Icone\\a.ico", "..\\Icone\\rotta.ico", "..\\Icone\\c.ico"} << 2
                                             << QStringList{"a", "c"} << QStringList{Rifiutate({"«rotta.ico»: immagine danneggiata"})};
    }

    void Righe()
    {
        QFETCH(QStringList, immagini);
        QFETCH(int, maxRighe);
        QFETCH(QStringList, aggiunte);
        QFETCH(QStringList, messaggi);

        RigheScheda righe;
        // Entries are edited in place so that {F} is replaced before both the path and the word
        // are taken.
        for (QString &immagine : immagini) {
            immagine.replace(QStringLiteral("{F}"), base.path());
            // The word names its picture, with spaces around it that the tiles do without.
            righe.Immagini.append(immagine);
            // With no separator, both searches give -1, so mid(0) keeps the whole name; the empty
            // entry yields a word made only of two spaces.
            const qsizetype separatore = std::max(immagine.lastIndexOf(u'/'), immagine.lastIndexOf(u'\\'));
            righe.Parole.append(u' ' + immagine.mid(separatore + 1).section(u'.', 0, 0) + u' ');
        }

        FakePiattaforma piattaforma;
        CaricamentoScheda caricamento(piattaforma, base.path(), maxRighe);
        QStringList chiamate;
        // The callback records each call as path|word and refuses by file name, returning Nessuno
        // for any name not in Rifiuti.
        const int quante = caricamento.CaricaRighe(righe, [&](const QString &immagine, const QString &parola) {
            chiamate.append(immagine + u'|' + parola);
            return Rifiuti.value(QFileInfo(immagine).fileName(), RifiutoImmagine::Nessuno);
        });
        // An empty comment adds no message of its own, so only the loading messages are compared.
        caricamento.MessaggiFinali(QString());

        QStringList attese;
        for (const QString &nome : aggiunte)
            attese.append(base.filePath(QStringLiteral("Icone/%1.ico").arg(nome)) + QStringLiteral("| %1 ").arg(nome));
        // Calls for refused pictures are dropped first, so the comparison does not pin whether
        // refused pictures reach the callback.
        chiamate.removeIf([](const QString &c) { return Rifiuti.contains(QFileInfo(c.section(u'|', 0, 0)).fileName()); });
        QCOMPARE(chiamate, attese);
        // CaricaRighe returns the number of lines added.
        QCOMPARE(quante, aggiunte.size());
        // ParoleAggiunte joins the added words without their spaces, so the row adding a and c
        // gives "ac".
        QCOMPARE(caricamento.ParoleAggiunte(), aggiunte.join(QString()));
        QCOMPARE(piattaforma.Messaggi(), messaggi);
    }

    // The card's background, refused, is named after its lines' pictures; one read or missing adds nothing.
    void SfondoRifiutato()
    {
        RigheScheda righe;
        righe.Immagini = QStringList{QStringLiteral("..\\Icone\\fitta.wmf"), QStringLiteral("..\\Icone\\a.ico")};
        righe.Parole = QStringList{QStringLiteral("FITTA"), QStringLiteral("A")};
        FakePiattaforma piattaforma;
        CaricamentoScheda caricamento(piattaforma, base.path(), 20);
        caricamento.CaricaRighe(righe, [](const QString &immagine, const QString &) {
            return Rifiuti.value(QFileInfo(immagine).fileName(), RifiutoImmagine::Nessuno);
        });
        // Adding mare.gif twice still names it only once in the list.
        caricamento.AggiungiRifiuto(base.filePath(QStringLiteral("Disegni/mare.gif")), RifiutoImmagine::Troncata);
        caricamento.AggiungiRifiuto(base.filePath(QStringLiteral("Disegni/mare.gif")), RifiutoImmagine::Troncata);
        caricamento.AggiungiRifiuto(base.filePath(QStringLiteral("Disegni/bosco.gif")), RifiutoImmagine::Nessuno);
        caricamento.MessaggiFinali(QString());
        QCOMPARE(piattaforma.Messaggi(),
                 QStringList{Rifiutate({"«fitta.wmf»: immagine troppo complessa", "«mare.gif»: file incompleto"})});
    }

    void Commento_data()
    {
        QTest::addColumn<QString>("commento");
        QTest::addColumn<QStringList>("messaggi");
        QTest::newRow("nessuno") << "" << QStringList();
        QTest::newRow("solo spazi") << "   " << QStringList();
        QTest::newRow("solo nota") << "#nota" << QStringList();
        QTest::newRow("saluto") << "Ciao!" << QStringList{"Ciao!||informazione"};
        // Text from the first '#' on is dropped, and what is left is shown as it is, spaces
        // included, unless it is only spaces: "  Ciao#nota" shows "  Ciao".
        QTest::newRow("saluto e nota") << "  Ciao#nota" << QStringList{"  Ciao||informazione"};
        QTest::newRow("spazi e nota") << "   #nota" << QStringList();
        QTest::newRow("due note") << "Ciao #a #b" << QStringList{"Ciao ||informazione"};
    }

    // The comment comes before the missing-pictures warning.
    void Commento()
    {
        QFETCH(QString, commento);
        QFETCH(QStringList, messaggi);
        FakePiattaforma piattaforma;
        CaricamentoScheda caricamento(piattaforma, base.path(), 20);
        // One missing picture makes sure there is a warning to follow the comment.
        caricamento.CaricaRighe({{QStringLiteral("..\\Icone\\manca.ico")}, {QStringLiteral("x")}},
                                [](const QString &, const QString &) { return RifiutoImmagine::Nessuno; });
        caricamento.MessaggiFinali(commento);
        // messaggi << Mancanti appends the warning to the expected list.
        QCOMPARE(piattaforma.Messaggi(), messaggi << Mancanti);
    }

private:
    // Made once for the whole class, so every test reads the same Icone folder.
    QTemporaryDir base;
};

QTEST_GUILESS_MAIN(TestCaricamentoScheda)
#include "test_caricamentoscheda.moc"
