// The drawing surface at the real pace, on a shown window:
// - the airbrush held still for two seconds: the time between bursts, the share of one core
//   the spray takes, and the longest the event loop went without turning (a 1 ms probe timer,
//   run apart from the CPU measure since its wake-ups cost CPU too);
// - a pencil stroke of 1000 moves over a colouring page: the time to handle each move with the
//   repaint it asks for.
//
// Usage: bench_disegno [PAGE]  (default: a 700 x 440 page of the drawings folder, else white)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

#include "piattaforma/ritmoanimazioni.h"
#include "formati/wrini.h"
#include "cpuprocesso.h"
#include "drawing/lavagnadisegno.h"
#include "drawing/superficiedisegno.h"
#include "model/statoprogramma.h"
#include "support/fakepiattaforma.h"
#include "support/schedafinta.h"

namespace {
// The airbrush may take at most a tenth of one core while it is held still; this is compared with
// the share measured without the probe.
constexpr double MassimoCpu = 0.10;
constexpr double MassimaPausaSpruzzoMs = 1000.0 / 60; // one frame
// The worst of the 1000 pencil moves must stay within this, repaint included.
constexpr double MassimoMovimentoMs = 2;

// Members are built in declaration order and destroyed in reverse, so stato, piattaforma, ini and
// scheda exist before lavagna takes references to them and outlive it.
struct Banco {
    explicit Banco(const QString &pagina)
        : scheda(QSize(1024, 768), QRect(0, 40, 1024, 700))
    {
        // Ends with a slash because file names are appended to it directly.
        stato.CartellaDisegni = cartella.path() + QLatin1Char('/');
        QImage bianca(700, 440, QImage::Format_RGB32);
        bianca.fill(Qt::white);
        // With no page, or when the copy fails, a white 700 x 440 page is written instead, so the
        // drawings folder holds a picture either way.
        if (pagina.isEmpty() || !QFile::copy(pagina, stato.CartellaDisegni + QFileInfo(pagina).fileName()))
            bianca.save(stato.CartellaDisegni + QStringLiteral("bianca.png"));
        ini = std::make_unique<WRini>(cartella.path());
        // The random source divides by RAND_MAX + 1, so it gives values from 0 up to but never
        // reaching 1.
        lavagna = std::make_unique<LavagnaDisegno>(stato, piattaforma, *ini, scheda,
                                                   [] { return double(std::rand()) / (double(RAND_MAX) + 1); });
        scheda.finestra.show();
        if (!QTest::qWaitForWindowExposed(&scheda.finestra))
            qFatal("the window was never shown");
        // The page is loaded only after the window is exposed; the 200 ms wait lets the palette
        // and surface settle before any timing.
        lavagna->LoadBase(QString());
        lavagna->MostraTavolozza();
        lavagna->Superficie()->show();
        QTest::qWait(200);
    }
    // Adds the surface's content offset to a page point, then maps it into window coordinates;
    // with a 2-pixel frame, page point (300, 200) becomes (302, 202) on the surface before
    // mapping.
    QPoint NellaFinestra(QPoint punto) const
    {
        const SuperficieDisegno *picx = lavagna->Superficie();
        return picx->mapTo(&scheda.finestra, punto + picx->contentsRect().topLeft());
    }

    QTemporaryDir cartella;
    StatoProgramma stato;
    FakePiattaforma piattaforma;
    std::unique_ptr<WRini> ini;
    SchedaFinta scheda;
    std::unique_ptr<LavagnaDisegno> lavagna;
};

struct Spruzzo {
    QList<double> intervalli; // ms between bursts
    double cpu = 0;
    double pausaMs = 0;
};

// Holds the airbrush at one point for two seconds and returns the gaps between repaints, the CPU
// share and, when the probe runs, the longest pause between its ticks.
Spruzzo Spruzza(Banco &banco, bool sonda)
{
    Spruzzo risultato;
    banco.stato.StrumentoCorrente = Strumento::Aerografo;
    banco.stato.Disegno.Tratto = 5;
    QWindow *finestra = banco.scheda.finestra.windowHandle();
    const QPoint punto = banco.NellaFinestra(QPoint(300, 200));

    QElapsedTimer orologio;
    qint64 ultimo = -1;
    // The first repaint only sets ultimo, so n bursts give n - 1 intervals; main adds one back
    // when it prints the count.
    QObject::connect(&banco.lavagna->Gesti(), &GestiDisegno::Ridisegna, &banco.scheda.finestra, [&] {
        const qint64 adesso = orologio.nsecsElapsed();
        if (ultimo >= 0)
            risultato.intervalli.append((adesso - ultimo) / 1e6);
        ultimo = adesso;
    });
    QTimer battito;
    battito.setTimerType(Qt::PreciseTimer);
    battito.setInterval(1);
    qint64 ultimoBattito = 0;
    // ultimoBattito starts at 0 with the clock, so the first gap is counted from the start of the
    // spray.
    QObject::connect(&battito, &QTimer::timeout, [&] {
        const qint64 adesso = orologio.nsecsElapsed();
        risultato.pausaMs = std::max(risultato.pausaMs, (adesso - ultimoBattito) / 1e6);
        ultimoBattito = adesso;
    });
    // The release is scheduled before the press, since the spray runs from the press onwards.
    QTimer::singleShot(2000, [&] { QTest::mouseRelease(finestra, Qt::LeftButton, {}, punto); });

    if (sonda)
        battito.start();
    orologio.start();
    const qint64 cpu = CpuProcessoNs();
    QTest::mousePress(finestra, Qt::LeftButton, {}, punto);
    // CPU share is process time over wall time: 20 ms of CPU in 2000 ms gives 0.01.
    risultato.cpu = double(CpuProcessoNs() - cpu) / orologio.nsecsElapsed();
    battito.stop();
    // Without this, the next call's repaints would also reach this call's handler, whose captured
    // locals are gone.
    QObject::disconnect(&banco.lavagna->Gesti(), &GestiDisegno::Ridisegna, &banco.scheda.finestra, nullptr);
    return risultato;
}

QList<double> Tratto(Banco &banco)
{
    banco.stato.StrumentoCorrente = Strumento::Matita;
    banco.stato.Disegno.Tratto = 3;
    QWindow *finestra = banco.scheda.finestra.windowHandle();
    QList<double> tempi;
    QTest::mousePress(finestra, Qt::LeftButton, {}, banco.NellaFinestra(QPoint(20, 20)));
    // Handles the press's own work first, so it is not charged to the first move.
    QCoreApplication::processEvents();
    QElapsedTimer orologio;
    for (int i = 0; i < 1000; ++i) {
        // A loop back and forth across the page, as a child scribbles.
        const double t = i / 1000.0 * 6.283;
        // A 3:2 loop centred at (350, 220): x runs from 50 to 650 and y from 30 to 410, inside the
        // 700 x 440 page.
        const QPoint punto(350 + int(300 * std::sin(3 * t)), 220 + int(190 * std::sin(2 * t)));
        orologio.start();
        QTest::mouseMove(finestra, banco.NellaFinestra(punto));
        QCoreApplication::processEvents();
        tempi.append(orologio.nsecsElapsed() / 1e6);
    }
    QTest::mouseRelease(finestra, Qt::LeftButton, {}, banco.NellaFinestra(QPoint(350, 220)));
    return tempi;
}

double Mediana(QList<double> valori)
{
    std::sort(valori.begin(), valori.end());
    // For an even count this takes the upper middle value: with four values, index 2. An empty
    // list gives 0.
    return valori.isEmpty() ? 0 : valori[valori.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    RitmoAnimazioni::ImpostaAttivo(true);
    QTextStream out(stdout);
    // The page is the argument if given, else the first GIF by name in Disegni beside the
    // executable, else none, which means a white page.
    QString pagina = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (pagina.isEmpty()) {
        const QDir disegni(QCoreApplication::applicationDirPath() + QStringLiteral("/Disegni"));
        const QStringList trovati = disegni.entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name);
        if (!trovati.isEmpty())
            pagina = disegni.filePath(trovati.first());
    }
    Banco banco(pagina);
    out << "page: " << (pagina.isEmpty() ? QStringLiteral("white 700 x 440") : pagina) << ", platform "
        << QGuiApplication::platformName() << "\n";

    // Two runs: the first, without the probe, gives CPU and burst gaps; the second gives the loop
    // pause.
    const Spruzzo senzaSonda = Spruzza(banco, false);
    const Spruzzo conSonda = Spruzza(banco, true);
    const double intervallo = Mediana(senzaSonda.intervalli);
    const double peggiore = *std::max_element(senzaSonda.intervalli.begin(), senzaSonda.intervalli.end());
    out << "airbrush held still 2 s: " << senzaSonda.intervalli.size() + 1 << " bursts, median "
        << QString::number(intervallo, 'f', 1) << " ms apart (longest " << QString::number(peggiore, 'f', 1)
        << " ms), CPU " << QString::number(100 * senzaSonda.cpu, 'f', 1) << " % of a core; longest loop pause "
        << QString::number(conSonda.pausaMs, 'f', 1) << " ms\n";

    QList<double> tempi = Tratto(banco);
    const double massimo = *std::max_element(tempi.begin(), tempi.end());
    // Counts the moves over the per-move limit, printed beside the median and worst.
    const auto oltre = std::count_if(tempi.begin(), tempi.end(), [](double t) { return t > MassimoMovimentoMs; });
    out << "pencil stroke of 1000 moves: median " << QString::number(Mediana(tempi), 'f', 3) << " ms, longest "
        << QString::number(massimo, 'f', 3) << " ms (move " << tempi.indexOf(massimo) + 1 << "), " << oltre
        << " over " << MassimoMovimentoMs << " ms\n";

    // Goals: CPU at most 10 %, median burst gap from 40 to 60 ms, probe pause within one frame,
    // worst move within 2 ms. The exit code is 0 whether or not they are met.
    const bool bene = senzaSonda.cpu <= MassimoCpu && intervallo >= 40 && intervallo <= 60
                      && conSonda.pausaMs <= MassimaPausaSpruzzoMs && massimo <= MassimoMovimentoMs;
    out << (bene ? "goals met\n" : "goals missed\n");
    return 0;
}
