/*
 * Checks how DescrizioneErrore picks an Italian message from a Qt file error code, a StatoPercorso
 * snapshot of the path and whether the operation was a write. It also checks that StatoDelPercorso
 * builds the matching snapshot for a real file, a missing file, a folder and a path whose folder
 * is missing.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "model/errorifile.h"

// Lets StatoPercorso serve as a QTest data column.
Q_DECLARE_METATYPE(StatoPercorso)

namespace {
// Each constant sets the five flags of StatoPercorso in order. FileSolaLettura differs from
// FileScrivibile only in the fourth flag, DiscoPieno only in the fifth, and FileNuovo also clears
// the third.
constexpr StatoPercorso FileScrivibile{true, false, true, true, false};
constexpr StatoPercorso FileSolaLettura{true, false, true, false, false};
constexpr StatoPercorso FileNuovo{true, false, false, false, false};
constexpr StatoPercorso DiscoPieno{true, false, true, true, true};
constexpr StatoPercorso SenzaCartella{false, false, false, false, false};
constexpr StatoPercorso UnaCartella{true, true, true, true, false};
} // namespace

class TestErroriFile : public QObject {
    Q_OBJECT

private slots:
    // Qt's own error codes say too little on their own: a save refused because the file is
    // read-only arrives as a write error, the same code as a disk that stopped taking bytes.
    void Descrizione_data()
    {
        QTest::addColumn<int>("errore");
        QTest::addColumn<StatoPercorso>("stato");
        QTest::addColumn<bool>("scrittura");
        QTest::addColumn<QString>("atteso");
        const QString negata = QStringLiteral("Autorizzazione negata.");
        const QString io = QStringLiteral("Errore di I/O della periferica.");
        const QString accesso = QStringLiteral("Errore di accesso al percorso/file.");
        // One WriteError gives three texts: permission denied with the fourth flag clear, disk
        // full with the fifth set, and an I/O error otherwise.
        QTest::newRow("salvata su un file di sola lettura") << int(QFileDevice::WriteError) << FileSolaLettura << true << negata;
        QTest::newRow("salvata in una cartella di sola lettura") << int(QFileDevice::OpenError) << FileNuovo << true << negata;
        QTest::newRow("salvata su un disco pieno") << int(QFileDevice::WriteError) << DiscoPieno << true << "Disco pieno.";
        QTest::newRow("salvata su un disco che rifiuta") << int(QFileDevice::WriteError) << FileScrivibile << true << io;
        QTest::newRow("sostituzione fallita") << int(QFileDevice::RenameError) << FileScrivibile << true << accesso;
        QTest::newRow("letta da un file di sola lettura") << int(QFileDevice::ReadError) << FileSolaLettura << false << io;
        // An OpenError on a read means permission denied when the third flag is set and file not
        // found when it is clear.
        QTest::newRow("letta senza permesso") << int(QFileDevice::OpenError) << FileSolaLettura << false << negata;
        QTest::newRow("letta da un file mancante") << int(QFileDevice::OpenError) << FileNuovo << false << "Impossibile trovare il file.";
        // With the first flag clear, the path itself is reported as not found.
        QTest::newRow("cartella mancante") << int(QFileDevice::OpenError) << SenzaCartella << true << "Impossibile trovare il percorso.";
        // With the second flag set, the access error is given.
        QTest::newRow("una cartella") << int(QFileDevice::OpenError) << UnaCartella << true << accesso;
    }

    void Descrizione()
    {
        QFETCH(int, errore);
        QFETCH(StatoPercorso, stato);
        QFETCH(bool, scrittura);
        QFETCH(QString, atteso);
        QCOMPARE(DescrizioneErrore(QFileDevice::FileError(errore), stato, scrittura), atteso);
    }

    void Stato_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<StatoPercorso>("atteso");
        QTest::newRow("file") << "scheda.crd" << FileScrivibile;
        QTest::newRow("file nuovo") << "nuova.crd" << FileNuovo;
        QTest::newRow("cartella") << "Schede" << UnaCartella;
        QTest::newRow("cartella mancante") << "manca/scheda.crd" << SenzaCartella;
    }

    void Stato()
    {
        QFETCH(QString, nome);
        QFETCH(StatoPercorso, atteso);
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        // The fixture holds a Schede folder and an empty scheda.crd; nuova.crd and the manca
        // folder are never created.
        QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("Schede")));
        QFile file(cartella.filePath(QStringLiteral("scheda.crd")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(StatoDelPercorso(cartella.filePath(nome)) == atteso);
    }
};

QTEST_GUILESS_MAIN(TestErroriFile)
#include "test_errorifile.moc"
