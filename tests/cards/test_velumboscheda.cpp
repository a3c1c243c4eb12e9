/*
 * Runs the built velumbo-scheda command-line tool as a separate process and checks its exit code,
 * standard output and error stream for each command. The commands covered are card creation from
 * JSON, display back to JSON, package making and opening, PDF sheets, help, and a table of failing
 * inputs. Esegui starts the tool from the test binary's own folder and packs the three results
 * into an Esito. All files the tests write go into one temporary folder, cartella. initTestCase
 * must pass first: it checks that the tool exists and that the folder was created.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "support/contenutofile.h"
#include "support/sorgenti.h"

#include "model/lettorescheda.h"
#include "model/percorsiimmagine.h"

namespace {
// The same three-line card in both forms; the round-trip tests rely on each being byte for byte
// what the tool makes from the other.
const QString Json = Sorgente(u"tests/data/schede/tre_righe.json");
const QString Scheda = Sorgente(u"tests/data/schede/tre_righe.crd");


// The default codice of -1 stands for a run that never finished normally; since tests compare
// codice with 0 or 1, such a run fails instead of passing.
struct Esito {
    int codice = -1;
    QByteArray uscita;
    QString errori;
};

// Runs the card tool built beside the tests.
Esito Esegui(const QStringList &argomenti)
{
    QProcess processo;
    // The tool is looked up beside the test executable, not on PATH, so the build under test is
    // the one that runs.
    processo.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velumbo-scheda"), argomenti);
    // No timeout; a crash or failed start returns the default Esito, with empty output and errors.
    if (!processo.waitForFinished(-1) || processo.exitStatus() != QProcess::NormalExit)
        return {};
    // Standard output stays raw bytes for exact comparison with files; the error stream is decoded
    // as UTF-8 so messages with « » and accented letters match as text.
    return {processo.exitCode(), processo.readAllStandardOutput(), QString::fromUtf8(processo.readAllStandardError())};
}
} // namespace

class TestVelumboScheda : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Checking once here gives one clear message instead of every later test failing with code
        // -1.
        QVERIFY2(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/velumbo-scheda")),
                 "velumbo-scheda must be built next to the tests");
        QVERIFY(cartella.isValid());
    }

    void CreaPoiMostra()
    {
        const QString creata = cartella.filePath(QStringLiteral("creata.crd"));
        // crea takes the JSON input first, then the card to write.
        const Esito crea = Esegui({QStringLiteral("crea"), Json, creata});
        // Errors are compared before the code so a failure prints the tool's own message.
        QCOMPARE(crea.errori, QString());
        QCOMPARE(crea.codice, 0);
        // Hex with blanks makes a mismatch show which byte differs.
        QCOMPARE(Contenuto(creata).toHex(' '), Contenuto(Scheda).toHex(' '));

        const Esito mostra = Esegui({QStringLiteral("mostra"), creata});
        QCOMPARE(mostra.codice, 0);
        // The output of mostra must equal the sample JSON exactly, including layout, so that file
        // is kept in the tool's own output form.
        QCOMPARE(mostra.uscita, Contenuto(Json));
    }

    void MostraPoiCrea()
    {
        const Esito mostra = Esegui({QStringLiteral("mostra"), Scheda});
        QCOMPARE(mostra.codice, 0);
        const QString json = cartella.filePath(QStringLiteral("mostrata.json"));
        QFile file(json);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The displayed JSON is saved unchanged, so any loss in mostra shows up in the recreated
        // card.
        file.write(mostra.uscita);
        file.close();

        const QString ricreata = cartella.filePath(QStringLiteral("ricreata.crd"));
        QCOMPARE(Esegui({QStringLiteral("crea"), json, ricreata}).codice, 0);
        QCOMPARE(Contenuto(ricreata), Contenuto(Scheda));
    }

    // Fields left out take a new card's values; a new card has one empty line.
    void CampiMancanti()
    {
        const QString json = cartella.filePath(QStringLiteral("parziale.json"));
        QFile file(json);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the first title text, the title colour and two words are given; every other field
        // is left out.
        file.write(R"({"Testi": ["Frutta"], "Colori": {"ColoreTitolo": 255}, "Parole": ["mela", "pera"]})");
        file.close();
        const QString scheda = cartella.filePath(QStringLiteral("parziale.crd"));
        QCOMPARE(Esegui({QStringLiteral("crea"), json, scheda}).codice, 0);

        TestataScheda attesa;
        attesa.Testi[0] = QStringLiteral("Frutta");
        attesa.Colori.ColoreTitolo = 255;
        // Two lines because two words were given, replacing the new card's single empty line.
        attesa.NumeroRighe = 2;
        const LetturaScheda lettura = LettoreScheda(scheda).Leggi();
        QCOMPARE(lettura.errore, QString());
        // Compared with == under QVERIFY, so a failure says only that the headers differ, not
        // which field.
        QVERIFY(lettura.testata == attesa);
        // With no Immagini given, each word gets an empty picture path: two here.
        QCOMPARE(lettura.righe.Immagini, QStringList(2, QString()));
        QCOMPARE(lettura.righe.Parole, (QStringList{QStringLiteral("mela"), QStringLiteral("pera")}));
    }

    void Errori_data()
    {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("errore");

        // Rows that do not run a bare "crea" write no JSON, so this is just a placeholder for
        // their column.
        const QByteArray nessuno;
        QTest::newRow("nessun argomento") << QStringList() << nessuno << "Uso:";
        QTest::newRow("comando sconosciuto") << QStringList{"apri", Scheda} << nessuno << "comando non riconosciuto: apri";
        // A relative path, resolved against the working folder the tool inherits from the test.
        QTest::newRow("scheda mancante") << QStringList{"mostra", "manca.crd"} << nessuno << "Impossibile trovare il file.";
        QTest::newRow("non una scheda") << QStringList{"mostra", Json} << nessuno << "File non riconosciuto oppure corrotto.";
        QTest::newRow("JSON rotto") << QStringList{"crea"} << QByteArray("{\"Firma\": ") << "non è un JSON valido";
        // Unknown keys are named by their dotted path, as the next row shows for a nested one.
        QTest::newRow("campo sconosciuto") << QStringList{"crea"} << QByteArray(R"({"Parola": []})") << "Campo sconosciuto: «Parola».";
        QTest::newRow("colore sconosciuto") << QStringList{"crea"} << QByteArray(R"({"Colori": {"Rosso": 1}})") << "Campo sconosciuto: «Colori.Rosso».";
        // 256 is one past the byte range 0 to 255.
        QTest::newRow("versione fuori intervallo") << QStringList{"crea"} << QByteArray(R"({"Versione": 256})")
                                                   << "«Versione» deve essere un numero intero da 0 a 255.";
        // 5.5 is rejected for not being whole, though it is inside the range.
        QTest::newRow("altezza non intera") << QStringList{"crea"} << QByteArray(R"({"AltezzaRighe": 5.5})")
                                            << "«AltezzaRighe» deve essere un numero intero da -32768 a 32767.";
        // The index counts from 0: the number 3 is element 1.
        QTest::newRow("parola non testo") << QStringList{"crea"} << QByteArray(R"({"Parole": ["a", 3]})") << "«Parole[1]» deve essere un testo.";
        QTest::newRow("righe spaiate") << QStringList{"crea"} << QByteArray(R"({"Immagini": ["", ""], "Parole": ["a"]})")
                                       << "«Immagini» e «Parole» devono avere lo stesso numero di elementi.";
        QTest::newRow("foglio senza tipo") << QStringList{"foglio", Scheda, "foglio.pdf"} << nessuno
                                           << "manca --tipo caselle, ricalco o tessere";
        QTest::newRow("foglio, opzione sconosciuta")
            << QStringList{"foglio", Scheda, "foglio.pdf", "--tipo", "caselle", "--grande"} << nessuno
            << "opzione non riconosciuta: --grande";
        QTest::newRow("carattere non ammesso") << QStringList{"crea"} << QByteArray(R"({"Parole": ["☃"]})")
                                               << "contiene il carattere «☃» (U+2603)";
    }

    // Every failure is told on the error stream and ends with code 1, writing no card.
    void Errori()
    {
        QFETCH(QStringList, argomenti);
        QFETCH(QByteArray, json);
        QFETCH(QString, errore);
        // Every row uses the same card path, so a card left behind by one row would also fail the
        // check on the following rows.
        const QString scheda = cartella.filePath(QStringLiteral("errore.crd"));
        // Only rows whose arguments are exactly "crea" get their JSON written to a file, with
        // input and output paths appended; other rows run as listed.
        if (argomenti == QStringList{QStringLiteral("crea")}) {
            const QString percorsoJson = cartella.filePath(QStringLiteral("errore.json"));
            QFile file(percorsoJson);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(json);
            file.close();
            argomenti << percorsoJson << scheda;
        }
        const Esito esito = Esegui(argomenti);
        QCOMPARE(esito.codice, 1);
        // Contains rather than equals, since the tool puts its name before the message; the actual
        // error text is printed on failure.
        QVERIFY2(esito.errori.contains(errore), qPrintable(esito.errori));
        QCOMPARE(esito.uscita, QByteArray());
        QVERIFY(!QFile::exists(scheda));
    }

    // A sample card packed and opened into a new folder: the card prints its path, its pictures
    // follow it; a picture given as a package is refused in one line, with code 1.
    void PacchettoEApertura()
    {
        const QString pacchetto = cartella.filePath(QStringLiteral("mare.crdz"));
        const Esito fatto = Esegui({QStringLiteral("pacchetto"), Sorgente(u"data/Schede/Il mare.crd"), pacchetto});
        QCOMPARE(fatto.codice, 0);
        QCOMPARE(fatto.errori, QString());
        // A folder name with a blank checks that paths with spaces survive packing and opening.
        const QString base = cartella.filePath(QStringLiteral("altra base"));
        const Esito aperto = Esegui({QStringLiteral("apri-pacchetto"), pacchetto, base});
        QCOMPARE(aperto.codice, 0);
        // apri-pacchetto prints the opened card's path on standard output; trimmed to drop the
        // newline.
        const QString scheda = QString::fromUtf8(aperto.uscita).trimmed();
        // Separators are normalised so the comparison also holds with backslashes.
        QCOMPARE(QDir::fromNativeSeparators(scheda), base + QStringLiteral("/Schede/Il mare.crd"));
        const LetturaScheda lettura = LettoreScheda(scheda).Leggi();
        QCOMPARE(lettura.righe.Parole.size(), 6);
        for (const QString &immagine : lettura.righe.Immagini)
            QVERIFY2(QFile::exists(ImmagineLetta(immagine, base)), qPrintable(immagine));

        const Esito rifiutato =
            Esegui({QStringLiteral("apri-pacchetto"), Sorgente(u"data/Icone/gatto.png"), base});
        QCOMPARE(rifiutato.codice, 1);
        // The whole error stream is compared: program prefix, one message, one newline.
        QCOMPARE(rifiutato.errori, QStringLiteral("velumbo-scheda: Pacchetto non valido: non è un pacchetto di schede.\n"));
        QCOMPARE(rifiutato.uscita, QByteArray());
    }

    // Each sheet of a sample card as a PDF: A4 pages as many as the layout takes, the title in
    // its text, the pictures in it, and white margins all round the printable area.
    void FoglioPdf_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("opzioni");
        QTest::addColumn<int>("pagine");
        QTest::newRow("caselle") << "caselle" << QStringList() << 1;
        QTest::newRow("ricalco, minuscole") << "ricalco" << QStringList{"--minuscole"} << 1;
        QTest::newRow("tessere") << "tessere" << QStringList() << 1;
        // Six words, two on two rows of tiles: eight rows of 28 mm, in copies 114.5 mm deep.
        QTest::newRow("tessere, due copie") << "tessere" << QStringList{"--due-copie"} << 3;
    }

    void FoglioPdf()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, opzioni);
        QFETCH(int, pagine);
        // All four poppler tools are needed; without any one of them the row is skipped rather
        // than failed.
        for (const char *strumento : {"pdfinfo", "pdftotext", "pdftoppm", "pdfimages"})
            if (QStandardPaths::findExecutable(QLatin1String(strumento)).isEmpty())
                QSKIP("poppler-utils non installato");
        // The data tag names the PDF so each row writes its own file.
        const QString pdf = cartella.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
        const Esito esito = Esegui(QStringList{QStringLiteral("foglio"), Sorgente(u"data/Schede/Il mare.crd"), pdf,
                                               QStringLiteral("--tipo"), tipo} + opzioni);
        QCOMPARE(esito.codice, 0);
        // Runs a helper tool to the end and returns its standard output; its exit code is not
        // checked, so a failure shows up as missing text.
        const auto esegui = [](const QString &programma, const QStringList &argomenti) {
            QProcess processo;
            processo.start(programma, argomenti);
            processo.waitForFinished(-1);
            return QString::fromUtf8(processo.readAllStandardOutput());
        };
        const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
        // Matching up to the newline keeps a count of 1 from also accepting 10 or 12.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pagine))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // "-" makes pdftotext write to standard output.
        const QString testo = esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(testo.contains(QStringLiteral("Il mare")) && testo.contains(QStringLiteral("Nome:")), qPrintable(testo));
        // The footer's page count must agree with the page count pdfinfo reports.
        QVERIFY2(testo.contains(QStringLiteral("Pagina 1 di %1").arg(pagine)), qPrintable(testo));
        const QStringList immagini = esegui(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(immagini.size() - 2 >= 6, qPrintable(immagini.join(u'\n'))); // two heading lines, then one per picture
        // The margins of a page drawn at 50 dots an inch: 5 mm are 9.8 dots, of which 8 stay white.
        const QString foto = cartella.filePath(QString::fromLatin1(QTest::currentDataTag()));
        // -singlefile renders only the first page, into foto plus ".png".
        esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), pdf, foto});
        const QImage pagina(foto + QStringLiteral(".png"));
        QVERIFY(!pagina.isNull());
        // Every pixel in the 8-dot band along each edge must be pure white; the first one that is
        // not is reported with its coordinates.
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (x < 8 || y < 8 || x >= pagina.width() - 8 || y >= pagina.height() - 8)
                    QVERIFY2(qGray(pagina.pixel(x, y)) == 255, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }

    void Aiuto()
    {
        // Unlike running with no arguments, which fails on the error stream, --help prints the
        // usage on standard output with code 0.
        const Esito esito = Esegui({QStringLiteral("--help")});
        QCOMPARE(esito.codice, 0);
        QVERIFY(esito.uscita.startsWith("Uso:"));
    }

private:
    // One folder for the whole test object, removed when the object is destroyed; tests must use
    // distinct file names unless overwriting is intended.
    QTemporaryDir cartella;
};

// Runs without a GUI, but still creates the QCoreApplication that applicationDirPath needs.
QTEST_GUILESS_MAIN(TestVelumboScheda)
#include "test_velumboscheda.moc"
