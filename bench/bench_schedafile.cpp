// Time to write and read one card of 20 lines, to a file and in memory; each
// QBENCHMARK iteration handles one card.

#include <QTemporaryDir>
#include <QTest>

#include "model/formatoscheda.h"
#include "model/lettorescheda.h"
#include "model/scrittorescheda.h"

// Times writing and reading one card of 20 lines, both through a file in a temporary folder and as
// bytes in memory. initTestCase, which Qt Test runs before the other slots, fills the shared
// header and lines once and writes the card, so that Leggi has a file to read. Every benchmark
// reuses those same fields.
class BenchSchedaFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(cartella.isValid());
        percorso = cartella.filePath(QStringLiteral("venti.crd"));
        testata.Testi[1] = QStringLiteral("Bravi bambini!#scheda per le prove di velocità");
        testata.ImmagineSfondo = QStringLiteral("/home/maestra/Disegni/fiore.bmp");
        for (int i = 0; i < 20; ++i) {
            righe.Immagini.append(QStringLiteral("..\\Icone\\immagine%1.ico").arg(i));
            righe.Parole.append(QStringLiteral("parolà%1").arg(i));
        }
        // An empty returned string counts as success, and the file must exist before Leggi times
        // reading it.
        QCOMPARE(ScrittoreScheda(percorso).Scrivi(testata, righe), QString());
    }

    void Scrivi()
    {
        const ScrittoreScheda scrittore(percorso);
        QBENCHMARK {
            scrittore.Scrivi(testata, righe);
        }
    }

    void Leggi()
    {
        const LettoreScheda lettore(percorso);
        QBENCHMARK {
            lettore.Leggi();
        }
    }

    void Codifica()
    {
        QString errore;
        QBENCHMARK {
            CodificaScheda(testata, righe, &errore);
        }
    }

    void Decodifica()
    {
        // The card is encoded once, outside the loop, so only decoding is timed.
        const QByteArray dati = CodificaScheda(testata, righe, nullptr);
        QBENCHMARK {
            DecodificaScheda(dati);
        }
    }

private:
    QTemporaryDir cartella;
    QString percorso;
    TestataScheda testata;
    RigheScheda righe;
};

QTEST_GUILESS_MAIN(BenchSchedaFile)
#include "bench_schedafile.moc"
