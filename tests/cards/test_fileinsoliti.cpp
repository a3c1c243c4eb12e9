// Card files come from anywhere: what they hold must not drive work or memory unchecked, and
// a path that is not a regular file must never hold the program.

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "cards/areascheda.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "cards/riquadrotitolo.h"
#include "model/formatoscheda.h"
#include "support/bancoform1.h"
#include "support/contenutofile.h"
#include "support/metafileostili.h"

namespace {
using namespace std::chrono_literals;

// Should a reader still wait on the FIFO after a few seconds, opens the other end and closes
// it, so the reader sees an empty file: a test that would hang for good fails instead.
class Sblocco {
public:
    explicit Sblocco(const QString &fifo) : percorso(QFile::encodeName(fifo)), filo([this] { Veglia(); }) {}
    ~Sblocco()
    {
        {
            const std::lock_guard blocco(mutex);
            finito = true;
        }
        sveglia.notify_all();
        filo.join();
    }

    bool Servito()
    {
        const std::lock_guard blocco(mutex);
        return servito;
    }

private:
    void Veglia()
    {
        std::unique_lock blocco(mutex);
        if (sveglia.wait_for(blocco, 3s, [this] { return finito; }))
            return;
        while (!finito) {
            // Succeeds only while a reader has the FIFO open or is waiting to.
            const int descrittore = ::open(percorso.constData(), O_WRONLY | O_NONBLOCK);
            if (descrittore >= 0) {
                ::close(descrittore);
                servito = true;
            }
            sveglia.wait_for(blocco, 100ms, [this] { return finito; });
        }
    }

    QByteArray percorso;
    std::mutex mutex;
    std::condition_variable sveglia;
    bool finito = false;
    bool servito = false;
    std::thread filo;
};

// The card's bytes as given, whatever the file tool would make of them.
QString Scheda(BancoForm1 &banco, const TestataScheda &testata, const RigheScheda &righe)
{
    QString errore;
    const QByteArray dati = CodificaScheda(testata, righe, &errore);
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("insolita.crd");
    QFile file(percorso);
    if (!errore.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size())
        return QString();
    return percorso;
}

QString Fifo(BancoForm1 &banco, const QString &nome)
{
    const QString percorso = banco.stato.CartellaIcone + nome;
    return ::mkfifo(QFile::encodeName(percorso).constData(), 0600) == 0 ? percorso : QString();
}
} // namespace

class TestFileInsoliti : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A FIFO or a device offered as a card is refused unread, and the card shown stays.
    void SchedaCheNonEUnFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("dispositivo") << false;
    }

    void SchedaCheNonEUnFile()
    {
        QFETCH(bool, fifo);
        BancoForm1 banco;
        banco.Avvia();
        const QString percorso = fifo ? Fifo(banco, QStringLiteral("scheda.crd")) : QStringLiteral("/dev/zero");
        QVERIFY(!percorso.isEmpty());
        Sblocco sblocco(percorso);
        QVERIFY(!banco.form->SchedaCarica(percorso));
        QVERIFY(!sblocco.Servito());
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList(QStringLiteral("Non è un file: %1.|Errore caricamento scheda|critico")
                                 .arg(QFileInfo(percorso).fileName())));
        QVERIFY(banco.form->PicLine[0]->isHidden());
    }

    // A FIFO or a device as a line's picture drops that line, and is named as no file.
    void ImmagineCheNonEUnFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("dispositivo") << false;
    }

    void ImmagineCheNonEUnFile()
    {
        QFETCH(bool, fifo);
        BancoForm1 banco;
        banco.Avvia();
        const QString tubo = fifo ? Fifo(banco, QStringLiteral("tubo.png")) : QStringLiteral("/dev/zero");
        QVERIFY(!tubo.isEmpty());
        const QString percorso = Scheda(banco, TestataScheda(),
                                        {{banco.Immagine(QStringLiteral("a.png")), tubo, banco.Immagine(QStringLiteral("b.png"))},
                                         {QStringLiteral("UVA"), QStringLiteral("TUBO"), QStringLiteral("MELA")}});
        QVERIFY(!percorso.isEmpty());
        Sblocco sblocco(tubo);
        QVERIFY(banco.form->SchedaCarica(percorso));
        QVERIFY(!sblocco.Servito());
        QCOMPARE(banco.form->NumeroRighe(), 2);
        QCOMPARE(banco.form->PicLine[1]->parola, QStringLiteral("MELA"));
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList(QStringLiteral("Alcune immagini della scheda ci sono ma non si possono mostrare:\n«%1»: non è un file||avviso")
                                 .arg(QFileInfo(tubo).fileName())));
    }

    // A metafile that would take too long to draw drops its line, and is named with its reason.
    void ImmagineTroppoComplessa()
    {
        BancoForm1 banco;
        banco.Avvia();
        const QString fitta = banco.stato.CartellaIcone + QStringLiteral("fitta.wmf");
        QVERIFY(ScriviContenuto(fitta, PoligonoFitto(1'000'000)));
        const QString percorso = Scheda(banco, TestataScheda(),
                                        {{banco.Immagine(QStringLiteral("a.png")), fitta, banco.Immagine(QStringLiteral("b.png"))},
                                         {QStringLiteral("UVA"), QStringLiteral("FITTA"), QStringLiteral("MELA")}});
        QVERIFY(!percorso.isEmpty());
        QVERIFY(banco.form->SchedaCarica(percorso));
        QCOMPARE(banco.form->NumeroRighe(), 2);
        QCOMPARE(banco.form->PicLine[1]->parola, QStringLiteral("MELA"));
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList(QStringLiteral("Alcune immagini della scheda ci sono ma non si possono mostrare:\n"
                                            "«fitta.wmf»: immagine troppo complessa||avviso")));
    }

    // Whatever height the file gives, the card opens with lines the settings dialog could make.
    void AltezzaFuoriIntervallo_data()
    {
        QTest::addColumn<int>("scritta");
        QTest::addColumn<int>("altezza");
        QTest::newRow("32767") << 32767 << 200;
        QTest::newRow("0") << 0 << 50;
        QTest::newRow("-5") << -5 << 50;
    }

    void AltezzaFuoriIntervallo()
    {
        QFETCH(int, scritta);
        QFETCH(int, altezza);
        BancoForm1 banco;
        banco.Avvia();
        TestataScheda testata;
        testata.AltezzaRighe = scritta;
        const QString percorso = Scheda(banco, testata,
                                        {{banco.Immagine(QStringLiteral("a.png")), banco.Immagine(QStringLiteral("b.png"))},
                                         {QStringLiteral("UVA"), QStringLiteral("MELA")}});
        QVERIFY(banco.form->SchedaCarica(percorso));
        QCOMPARE(banco.form->NumeroRighe(), 2);
        for (const Riga *riga : banco.form->PicLine) {
            QVERIFY(riga->isVisible());
            QCOMPARE(riga->height(), altezza);
        }
        // The lines are painted at that height.
        QCOMPARE(banco.form->Geometria.RettRiga.AQRect().height(), altezza);
        QCOMPARE(banco.form->PicLine[1]->y(), banco.form->PicLine[0]->y() + altezza);
    }

    // A title of 32767 characters leaves a title box that sits over the card, showing its start.
    void TitoloLunghissimo()
    {
        BancoForm1 banco;
        banco.Avvia();
        TestataScheda testata;
        testata.Testi[0] = QStringLiteral("Frutta ") + QString(MaxLunghezzaTesto - 7, u'x');
        const QString percorso = Scheda(banco, testata, {{banco.Immagine(QStringLiteral("a.png"))}, {QStringLiteral("UVA")}});
        QVERIFY(banco.form->SchedaCarica(percorso));
        const QRect titolo = banco.form->PicDes->geometry();
        const QRect scheda = banco.form->PicScheda->geometry();
        QVERIFY2(titolo.left() >= scheda.left() && titolo.right() <= scheda.right(),
                 qPrintable(QStringLiteral("titolo %1..%2, scheda %3..%4")
                                .arg(titolo.left()).arg(titolo.right()).arg(scheda.left()).arg(scheda.right())));
        // The title's ink starts near the box's left edge.
        const QImage resa = banco.form->PicDes->grab().toImage();
        int sinistra = resa.width();
        for (int y = 0; y < resa.height(); ++y)
            for (int x = 0; x < resa.width(); ++x)
                if (resa.pixelColor(x, y) == AQColor(testata.Colori.ColoreTitolo))
                    sinistra = std::min(sinistra, x);
        QVERIFY2(sinistra < 20, qPrintable(QString::number(sinistra)));
        QVERIFY(titolo.width() > 100);
    }
};

QTEST_MAIN(TestFileInsoliti)
#include "test_fileinsoliti.moc"
