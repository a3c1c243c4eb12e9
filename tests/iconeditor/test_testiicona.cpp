/*
 * Checks the pure decisions and texts around the icon editor. These include colour and status bar
 * strings, file names, and when a save can go straight to the current file. They also include what
 * a save-as writes, what a drop of files loads, and when to ask before work is lost. Most cases
 * are table-driven pairs of input and expected result. The last case drives ChiediSalvataggio
 * through FakePiattaforma, with one queued answer and a save callback that counts its calls.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "iconeditor/testiicona.h"
#include "model/statoprogramma.h"
#include "support/fakepiattaforma.h"

class TestTestiIcona : public QObject {
    Q_OBJECT
private slots:
    void getRgb_data();
    void getRgb();
    void testiBarra();
    void nomeFile_data();
    void nomeFile();
    void salvataggioRapido_data();
    void salvataggioRapido();
    void nomeProposto();
    void tipoSalvaConNome_data();
    void tipoSalvaConNome();
    void rilascio_data();
    void rilascio();
    void chiediSalvataggio_data();
    void chiediSalvataggio();
};

void TestTestiIcona::getRgb_data()
{
    QTest::addColumn<Colore>("colore");
    QTest::addColumn<QString>("testo");
    QTest::newRow("rosso") << RGB(255, 0, 0) << "RGB(255,0,0)";
    // Red sits in the lowest byte of a Colore and blue in the third. 0x00FF8000 therefore reads as
    // red 0, green 0x80 = 128 and blue 0xFF = 255.
    QTest::newRow("valore grezzo") << Colore(0x00FF8000) << "RGB(0,128,255)";
    QTest::newRow("nero") << RGB(0, 0, 0) << "RGB(0,0,0)";
}

void TestTestiIcona::getRgb()
{
    QFETCH(Colore, colore);
    QFETCH(QString, testo);
    QCOMPARE(GetRgb(colore), testo);
    // The three parts come back in red, green, blue order and rebuild the same value.
    const auto parti = ScomponiColore(colore);
    QCOMPARE(RGB(parti[0], parti[1], parti[2]), colore);
}

void TestTestiIcona::testiBarra()
{
    // Cells are shown counted from 1, after a leading space.
    QCOMPARE(TestoCella({4, 11}), " 5,12");
    QCOMPARE(TestoCella({0, 0}), " 1,1");
    // 37.5 lies in cell 2, 82.5 in cell 5 and 67.5 in cell 4. That makes 5 - 2 + 1 = 4 cells wide
    // and 4 - 2 + 1 = 3 high, whichever end comes first.
    QCOMPARE(TestoDimensione({37.5, 37.5}, {82.5, 67.5}, 15, 15), " 4x3");
    QCOMPARE(TestoDimensione({82.5, 67.5}, {37.5, 37.5}, 15, 15), " 4x3");
    const StatoProgramma stato;
    RasterIcona raster(stato.ColoreTrasparente);
    raster.ImpostaPunto({3, 4}, RGB(0, 0, 128));
    QCOMPARE(TestoColore(raster, {3, 4}, stato.ColoreTrasparente), "RGB(0,0,128)");
    QCOMPARE(TestoColore(raster, {4, 4}, stato.ColoreTrasparente), "Trasparente");
    // A cell outside the icon reads as transparent rather than failing.
    QCOMPARE(TestoColore(raster, {32, 4}, stato.ColoreTrasparente), "Trasparente");
}

void TestTestiIcona::nomeFile_data()
{
    QTest::addColumn<QString>("nomeFile");
    QTest::addColumn<QString>("testo");
    QTest::newRow("nuova") << "" << "Nuova icona";
    // Both backslash and slash separators are stripped, whatever the platform.
    QTest::newRow("windows") << "C:\\Disegni\\sole.ico" << "sole.ico";
    QTest::newRow("barra") << "/home/bimbo/icone/casa.bmp" << "casa.bmp";
    QTest::newRow("senza cartella") << "gatto.ico" << "gatto.ico";
}

void TestTestiIcona::nomeFile()
{
    QFETCH(QString, nomeFile);
    QFETCH(QString, testo);
    QCOMPARE(TestoNomeFile(nomeFile), testo);
}

// The kinds of files are read in test_fileicona; here, what decides: the file's own format
// and a name that agrees with it.
void TestTestiIcona::salvataggioRapido_data()
{
    QTest::addColumn<QString>("nomeFile");
    QTest::addColumn<QByteArray>("formato");
    QTest::addColumn<int>("tipo"); // 0: asks for a name
    // With no file name there is nothing to write to, so a name must be asked for.
    QTest::newRow("nuova") << "" << QByteArray("ico") << 0;
    // The extension is matched without regard to case.
    QTest::newRow("icona maiuscola") << "C:\\x.ICO" << QByteArray("ico") << int(TipoSalvataggio::Icona);
    QTest::newRow("bitmap") << "/tmp/casa.Bmp" << QByteArray("bmp") << int(TipoSalvataggio::Bitmap);
    // A name and a format that disagree force a save-as, so the file is not rewritten in another
    // format under the same name.
    QTest::newRow("bitmap chiamata ico") << "/tmp/casa.ico" << QByteArray("bmp") << 0;
    QTest::newRow("PNG chiamata ico") << "/tmp/sole.ico" << QByteArray("png") << 0;
    QTest::newRow("icona chiamata cur") << "/tmp/horse.cur" << QByteArray("ico") << 0;
    QTest::newRow("icona di nome strano") << "/tmp/prova.dat" << QByteArray("ico") << 0;
}

void TestTestiIcona::salvataggioRapido()
{
    QFETCH(QString, nomeFile);
    QFETCH(QByteArray, formato);
    QFETCH(int, tipo);
    const auto esito = DecidiSalvataggioRapido(nomeFile, FileLetto{formato, 1, QSize(32, 32)});
    QCOMPARE(esito.has_value(), tipo != 0);
    if (esito)
        QCOMPARE(*esito, (SalvataggioRapido{nomeFile, tipo}));
    // A file the editor wrote is written in place at the next save, as the kind written.
    for (const QString &nome : {QStringLiteral("/tmp/x.ico"), QStringLiteral("/tmp/x.bmp")}) {
        // Takes the kind from the extension of each name. Both .ico and .bmp are expected to yield
        // one.
        const int scritto = *TipoDalNome(nome);
        QCOMPARE(DecidiSalvataggioRapido(nome, FileSalvato(scritto)), std::optional(SalvataggioRapido{nome, scritto}));
    }
}

// Beside the file, of its name, never over one already there.
void TestTestiIcona::nomeProposto()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // Only the file name comes back, with its extension replaced by .ico.
    QCOMPARE(NomeProposto(cartella.filePath(QStringLiteral("foto.bmp"))), QStringLiteral("foto.ico"));
    QFile occupato(cartella.filePath(QStringLiteral("sole.ico")));
    QVERIFY(occupato.open(QIODevice::WriteOnly));
    occupato.close();
    // The plain name is taken, so " (2)" is added before the extension.
    QCOMPARE(NomeProposto(occupato.fileName()), QStringLiteral("sole (2).ico"));
}

void TestTestiIcona::tipoSalvaConNome_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<int>("filtro");
    QTest::addColumn<int>("tipo");
    QTest::newRow("icona, filtro icone") << "/a/sole.ico" << 1 << int(TipoSalvataggio::Icona);
    QTest::newRow("bitmap, filtro bitmap") << "/a/sole.bmp" << 2 << int(TipoSalvataggio::Bitmap);
    // The extension decides, so an icon file never holds a bitmap.
    QTest::newRow("icona, filtro bitmap") << "/a/sole.ICO" << 2 << int(TipoSalvataggio::Icona);
    QTest::newRow("bitmap, filtro icone") << "/a/sole.bmp" << 1 << int(TipoSalvataggio::Bitmap);
    // With an extension that fits neither kind, the chosen filter decides: 2 gives a bitmap.
    QTest::newRow("altro nome, filtro bitmap") << "/a/sole.x" << 2 << int(TipoSalvataggio::Bitmap);
    // Same with no extension at all: filter 1 gives an icon.
    QTest::newRow("altro nome, filtro icone") << "/a/sole" << 1 << int(TipoSalvataggio::Icona);
}

void TestTestiIcona::tipoSalvaConNome()
{
    QFETCH(QString, percorso);
    QFETCH(int, filtro);
    QFETCH(int, tipo);
    QCOMPARE(TipoSalvaConNome(percorso, filtro), tipo);
}

void TestTestiIcona::rilascio_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<AzioneRilascio>("azione");
    // Only the first file of the drop counts, so the .txt after it is ignored.
    QTest::newRow("icona") << QStringList{"/a/b.Ico", "/a/c.txt"} << AzioneRilascio::CaricaIcona;
    QTest::newRow("jpg maiuscolo") << QStringList{"/a/Disegno.JPG"} << AzioneRilascio::CaricaImmagine;
    QTest::newRow("jpeg") << QStringList{"/a/foto.jpeg"} << AzioneRilascio::CaricaImmagine;
    QTest::newRow("bmp") << QStringList{"x.bmp"} << AzioneRilascio::CaricaImmagine;
    QTest::newRow("gif") << QStringList{"x.gif"} << AzioneRilascio::CaricaImmagine;
    QTest::newRow("wmf") << QStringList{"x.wmf"} << AzioneRilascio::CaricaImmagine;
    // A text file first makes the drop unsupported, even with an icon after it.
    QTest::newRow("testo") << QStringList{"/a/testo.txt", "/a/b.ico"} << AzioneRilascio::NonSupportato;
    QTest::newRow("png") << QStringList{"/a/b.png"} << AzioneRilascio::CaricaImmagine;
    QTest::newRow("cur") << QStringList{"/a/b.CUR"} << AzioneRilascio::CaricaImmagine;
    // "png" here is a bare name with no dot, not an extension.
    QTest::newRow("senza estensione") << QStringList{"/a/png"} << AzioneRilascio::NonSupportato;
    QTest::newRow("niente") << QStringList{} << AzioneRilascio::Nessuna;
}

void TestTestiIcona::rilascio()
{
    QFETCH(QStringList, file);
    QFETCH(AzioneRilascio, azione);
    QCOMPARE(DecidiRilascio(file), azione);
}

void TestTestiIcona::chiediSalvataggio_data()
{
    QTest::addColumn<bool>("disegnata");
    QTest::addColumn<bool>("modificata");
    QTest::addColumn<Risposta>("risposta");
    QTest::addColumn<bool>("salvata"); // what the save as gives, when asked
    QTest::addColumn<bool>("chiede");
    QTest::addColumn<bool>("salva");
    QTest::addColumn<bool>("prosegue");
    QTest::newRow("non modificata") << true << false << Risposta::Annulla << true << false << false << true;
    // An icon that is all transparent is not worth asking about, even when changed.
    QTest::newRow("tutta trasparente") << false << true << Risposta::Annulla << true << false << false << true;
    QTest::newRow("si") << true << true << Risposta::Si << true << true << true << true;
    // Answering yes hands the outcome to the save callback. A failed save stops the caller from
    // going on.
    QTest::newRow("si, salvataggio mancato") << true << true << Risposta::Si << false << true << true << false;
    QTest::newRow("no") << true << true << Risposta::No << true << true << false << true;
    QTest::newRow("annulla") << true << true << Risposta::Annulla << true << true << false << false;
}

void TestTestiIcona::chiediSalvataggio()
{
    QFETCH(bool, disegnata);
    QFETCH(bool, modificata);
    QFETCH(Risposta, risposta);
    QFETCH(bool, salvata);
    QFETCH(bool, chiede);
    QFETCH(bool, salva);
    QFETCH(bool, prosegue);
    const StatoProgramma stato;
    PixelIcona pixel;
    pixel.fill(stato.ColoreTrasparente);
    if (disegnata)
        pixel[1023] = RGB(0, 0, 0);
    FakePiattaforma piattaforma;
    // The fake platform answers the message box with this queued reply.
    piattaforma.risposte.enqueue(risposta);
    int salvataggi = 0;
    QCOMPARE(ChiediSalvataggio(piattaforma, pixel, stato.ColoreTrasparente, modificata, [&] {
                 ++salvataggi;
                 return salvata;
             }),
             prosegue);
    QCOMPARE(salvataggi, salva ? 1 : 0);
    // The question is shown once, and only in the rows that expect it.
    QCOMPARE(piattaforma.Messaggi().size(), chiede ? 1 : 0);
    if (chiede)
        QCOMPARE(piattaforma.DiTipo("Messaggio").first().argomenti,
                 QStringList({"Vuoi salvare questa icona?", "ATTENZIONE: NON HAI SALVATO IL TUO LAVORO", "SiNoAnnulla", "avviso"}));
}

QTEST_MAIN(TestTestiIcona)
#include "test_testiicona.moc"
