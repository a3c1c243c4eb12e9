/*
 * Drives the file and colour dialogs through FakePiattaforma, which records each dialog it is
 * asked to show and answers from queues the test fills beforehand. FinestraFile is checked for how
 * it splits a pipe-separated filter string into descriptions and patterns, and for which filter it
 * shows. It is also checked for passing title, folder, extension and initial name, and for writing
 * back the chosen filter index. ScegliColore is checked for loading sixteen custom colours from
 * the COLORS section of the ini file in a temporary folder, and for writing them back only on
 * confirmation.
 */
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "support/contenutofile.h"

#include "formati/fileini.h"
#include "piattaforma/finestrafile.h"
#include "piattaforma/sceglicolore.h"
#include "formati/wrini.h"
#include "support/fakepiattaforma.h"

using Filtri = QList<FiltroFile>;

namespace {
// Sixteen greys from 255 down in steps of 16, so entry 15 is 255 - 240 = 15 on each channel; the
// tests expect this ramp for every entry with no usable stored value.
ColoriPersonalizzati RampaGrigia()
{
    ColoriPersonalizzati rampa;
    for (int i = 0; i < 16; ++i)
        rampa[i] = RGB(255 - 16 * i, 255 - 16 * i, 255 - 16 * i);
    return rampa;
}
} // namespace

class TestDialoghi : public QObject {
    Q_OBJECT

    QTemporaryDir cartella;

    QString PercorsoIni() const { return cartella.filePath(QStringLiteral("Velumbo.ini")); }

    QByteArray Contenuto() const { return ::Contenuto(PercorsoIni()); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QVERIFY(cartella.isValid());
        // Each test starts with no ini file, so colours written by an earlier test don't reach the
        // next.
        QFile::remove(PercorsoIni());
    }

    void filtri_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<int>("indice");
        QTest::addColumn<Filtri>("attesi");
        QTest::addColumn<int>("indiceMostrato");

        // Description and pattern alternate between '|' signs. Patterns split on ';' with blanks
        // ignored and the empty piece from ';;' dropped, and '*.*' becomes '*'.
        const QString tre = QStringLiteral("Schede      (*.crd)|*.crd|Immagini|*.jpg; *.gif;;*.bmp|Tutti i file   *.*|*.*");
        const Filtri treFiltri = {{QStringLiteral("Schede      (*.crd)"), {QStringLiteral("*.crd")}},
                                  {QStringLiteral("Immagini"), {QStringLiteral("*.jpg"), QStringLiteral("*.gif"), QStringLiteral("*.bmp")}},
                                  {QStringLiteral("Tutti i file   *.*"), {QStringLiteral("*")}}};
        QTest::newRow("index 0 shows the first") << tre << 0 << treFiltri << 0;
        // IndiceFiltro counts from 1 while the shown index counts from 0: 3 shows the third filter
        // as 2, and 0 or 4, outside the three filters, fall back to the first.
        QTest::newRow("index 1") << tre << 1 << treFiltri << 0;
        QTest::newRow("index 3") << tre << 3 << treFiltri << 2;
        QTest::newRow("index past the list shows the first") << tre << 4 << treFiltri << 0;
        // A trailing description with no pattern after it is dropped, leaving one filter.
        QTest::newRow("description without pattern dropped")
            << QStringLiteral("Icone (*.ico)|*.ico|Resto") << 1 << Filtri{{QStringLiteral("Icone (*.ico)"), {QStringLiteral("*.ico")}}} << 0;
        // An empty filter string gives no filters at all, and index 1 then shows 0.
        QTest::newRow("no filter") << QString() << 1 << Filtri{} << 0;
    }

    void filtri()
    {
        QFETCH(QString, filtro);
        QFETCH(int, indice);
        FakePiattaforma piattaforma;
        RichiestaFile richiesta;
        richiesta.Filtro = filtro;
        richiesta.IndiceFiltro = indice;
        FinestraFile(piattaforma, richiesta, 1);
        QCOMPARE(piattaforma.dialoghiFile.size(), 1);
        QTEST(piattaforma.dialoghiFile.first().filtri, "attesi");
        QTEST(piattaforma.dialoghiFile.first().indiceFiltro, "indiceMostrato");
    }

    void richiestaPassata_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("estensione");
        QTest::addColumn<bool>("salva");
        QTest::addColumn<QString>("estensioneMostrata");
        QTest::newRow("open") << 1 << "crd" << false << "crd";
        QTest::newRow("save") << 2 << "crd" << true << "crd";
        // Only mode 1 asks for an open dialog; 2 and any other value, 0 here, ask for a save
        // dialog.
        QTest::newRow("any other mode saves") << 0 << "" << true << "";
        // The leading dot is stripped from the default extension before it reaches the dialog.
        QTest::newRow("extension given with its dot") << 2 << ".ico" << true << "ico";
    }

    void richiestaPassata()
    {
        QFETCH(int, modo);
        QFETCH(QString, estensione);
        FakePiattaforma piattaforma;
        RichiestaFile richiesta{QStringLiteral("Cerca nuove schede"), QStringLiteral("Schede|*.crd"), estensione, 1,
                                QStringLiteral("/cartella/Schede/"), QStringLiteral("Nuova scheda")};
        FinestraFile(piattaforma, richiesta, modo);
        QCOMPARE(piattaforma.dialoghiFile.size(), 1);
        const DialogoFile &dialogo = piattaforma.dialoghiFile.first();
        QTEST(dialogo.salva, "salva");
        QCOMPARE(dialogo.titolo, QStringLiteral("Cerca nuove schede"));
        QTEST(dialogo.estensione, "estensioneMostrata");
        QCOMPARE(dialogo.cartella, QStringLiteral("/cartella/Schede/"));
        QCOMPARE(dialogo.nomeIniziale, QStringLiteral("Nuova scheda"));
    }

    void sceltaConfermata()
    {
        FakePiattaforma piattaforma;
        // The fake answers with a path and the 0-based filter the user ended on; 1 here is
        // Immagini.
        piattaforma.file.enqueue(SceltaFile{QStringLiteral("/tmp/a.jpg"), 1});
        RichiestaFile richiesta;
        richiesta.Filtro = QStringLiteral("Schede|*.crd|Immagini|*.jpg|Tutti i file|*.*");
        richiesta.IndiceFiltro = 1;
        QCOMPARE(FinestraFile(piattaforma, richiesta, 1), QStringLiteral("/tmp/a.jpg"));
        // The chosen filter comes back 1-based: shown index 1 becomes IndiceFiltro 2.
        QCOMPARE(richiesta.IndiceFiltro, 2);
    }

    void sceltaAnnullata()
    {
        FakePiattaforma piattaforma;
        // A cancelled dialog returns an empty path and leaves IndiceFiltro as it was.
        piattaforma.file.enqueue(std::nullopt);
        RichiestaFile richiesta;
        richiesta.Filtro = QStringLiteral("Schede|*.crd|Immagini|*.jpg|Tutti i file|*.*");
        richiesta.IndiceFiltro = 3;
        QCOMPARE(FinestraFile(piattaforma, richiesta, 2), QString());
        QCOMPARE(richiesta.IndiceFiltro, 3);
        QCOMPARE(piattaforma.dialoghiFile.size(), 1);
    }

    void coloreConfermato_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("espanso");
        // Flags 2 and 3 open the expanded dialog and 1 does not, so the bit worth 2 decides it.
        QTest::newRow("flags 1") << 1 << false;
        QTest::newRow("flags 2") << 2 << true;
        QTest::newRow("flags 3") << 3 << true;
    }

    void coloreConfermato()
    {
        QFETCH(int, flags);
        FakePiattaforma piattaforma;
        ColoriPersonalizzati modificati = RampaGrigia();
        // Entry 15 is set to zero to show that every entry is written back, a zero one included.
        modificati[4] = RGB(10, 20, 30);
        modificati[15] = 0;
        piattaforma.coloriModificati.enqueue(modificati);
        piattaforma.colori.enqueue(RGB(1, 2, 3));
        WRini ini(cartella.path());
        ini.Sezione = QStringLiteral("EDITOR");

        // The number 4242 reaches the dialog unchanged as its first recorded argument, and the
        // confirmed colour is the result.
        QCOMPARE(ScegliColore(piattaforma, ini, 4242, flags), RGB(1, 2, 3));

        QCOMPARE(piattaforma.coloriMostrati.size(), 1);
        QCOMPARE(piattaforma.coloriMostrati.first(), RampaGrigia());
        const auto chiamata = piattaforma.DiTipo(QStringLiteral("ScegliColore")).first();
        QCOMPARE(chiamata.argomenti.at(0), QStringLiteral("4242"));
        QTEST(chiamata.argomenti.at(1) == QStringLiteral("espanso"), "espanso");
        // ScegliColore leaves the shared WRini pointing at COLORS, though EDITOR was set before
        // the call.
        QCOMPARE(ini.Sezione, QStringLiteral("COLORS"));
        const FileIni file(PercorsoIni());
        for (int i = 0; i < 16; ++i)
            QCOMPARE(file.Leggi(QStringLiteral("COLORS"), QString::number(i), QStringLiteral("manca")), QString::number(modificati[i]));
    }

    void coloreAnnullato()
    {
        const QByteArray prima = "[COLORS]\r\n0=255\r\n";
        {
            QFile file(PercorsoIni());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(prima);
        }
        FakePiattaforma piattaforma;
        // The edited colours the fake reports are discarded on cancel.
        piattaforma.coloriModificati.enqueue(ColoriPersonalizzati{}); // the user edited the custom colours, then cancelled
        piattaforma.colori.enqueue(std::nullopt);
        WRini ini(cartella.path());
        QCOMPARE(ScegliColore(piattaforma, ini, 0, ColoriEspansi), -1);
        QCOMPARE(piattaforma.coloriMostrati.first().at(0), 255);
        // Nothing is written on cancel: the file keeps its CRLF bytes exactly.
        QCOMPARE(Contenuto(), prima);
        QCOMPARE(ini.Sezione, QStringLiteral("COLORS"));
    }

    void chiaviNonNumeriche()
    {
        {
            QFile file(PercorsoIni());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The section name is lower case, and keys 3, 5 and 9 hold letters, a number too large
            // and an empty value. Key 7 has blanks round 255 and is still taken.
            file.write("[colors]\n3=abc\n5=99999999999\n7= 255 \n9=\n");
        }
        FakePiattaforma piattaforma;
        WRini ini(cartella.path());
        ScegliColore(piattaforma, ini, 0, 1);
        ColoriPersonalizzati attesi = RampaGrigia();
        attesi[7] = 255;
        QCOMPARE(piattaforma.coloriMostrati.first(), attesi);
    }
};

QTEST_GUILESS_MAIN(TestDialoghi)
#include "test_dialoghi.moc"
