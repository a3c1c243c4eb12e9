// The tiles' fly-in at the real pace, on the shown main window: how long the event loop can
// go without turning, how much of one core the fly-in takes and how long it lasts on a card of
// twenty lines.
//
// Usage: bench_volo [PAIRS]  (default 4). Each pair opens the card twice:
// - without the probe: process CPU time (all threads) over the wall time of the fly-in;
// - with the probe, a 1 ms precise timer: its ticks arrive whenever the loop turns, so the
//   longest time between two ticks is the longest a click would have waited. The probe's own
//   wake-ups cost CPU, which is why the CPU goal is judged on the runs without it.
// The fly-in runs from the first tile's first move to SchedaCarica's return. The way tiles
// fly in is a random choice of the program, so it is told per run, with the time the fly-in
// would take were every step exactly on its period. Sounds go to the fake platform, which
// does not play them (a real synchronous sound would wait with events running).

#include <QApplication>
#include <QElapsedTimer>
#include <QMoveEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "piattaforma/ritmoanimazioni.h"
#include "aspetto/zoom.h"
#include "cards/form1.h"
#include "cards/tessera.h"
#include "cpuprocesso.h"
#include "model/casetessere.h"
#include "model/orariovolo.h"
#include "model/salvataggioscheda.h"
#include "support/bancoform1.h"

namespace {
// A full card: twenty lines.
const QStringList Parole = {
    QStringLiteral("UVA"),   QStringLiteral("LUNA"),  QStringLiteral("MARE"),   QStringLiteral("CANE"),
    QStringLiteral("GATTO"), QStringLiteral("CASA"),  QStringLiteral("PERCHÉ"), QStringLiteral("CITTÀ"),
    QStringLiteral("SOLE"),  QStringLiteral("NAVE"),  QStringLiteral("TRENO"),  QStringLiteral("FIORE"),
    QStringLiteral("LIBRO"), QStringLiteral("PANE"),  QStringLiteral("TOPO"),   QStringLiteral("RANA"),
    QStringLiteral("PESCE"), QStringLiteral("CAFFÈ"), QStringLiteral("ALBERO"), QStringLiteral("SCUOLA")};
constexpr double Fotogramma = 1000.0 / 60;
constexpr double MassimoCpu = 0.25;

struct Risultato {
    std::optional<CaseTessere::Stile> stile; // none when no tile moved
    double voloMs = 0;
    double cpu = 0;         // fraction of one core
    double pausaVoloMs = 0; // longest time between two probe ticks within the fly-in
    double pausaTuttaMs = 0; // the same over the whole open, reading the card included
};

// One open of the card, watched: tile moves mark the fly-in's start and tell its style.
class Osservatore : public QObject {
public:
    Osservatore()
    {
        sonda.setTimerType(Qt::PreciseTimer);
        sonda.setInterval(1);
        connect(&sonda, &QTimer::timeout, this, &Osservatore::Battito);
        qApp->installEventFilter(this);
    }

    Risultato Apri(Form1 &form, const QString &percorso, bool conSonda)
    {
        inizioNs = -1;
        ultimoBattito = -1;
        pausaVolo = pausaTutta = 0;
        dallAlto = daSinistra = false;
        orologio.start();
        if (conSonda)
            sonda.start();
        const bool aperta = form.SchedaCarica(percorso);
        const qint64 fineNs = orologio.nsecsElapsed();
        const qint64 fineCpu = CpuProcessoNs();
        sonda.stop();

        Risultato r;
        if (aperta && inizioNs >= 0)
            r.stile = dallAlto ? CaseTessere::Caduta : daSinistra ? CaseTessere::DaiLati : CaseTessere::DaDestra;
        if (inizioNs >= 0) {
            r.voloMs = (fineNs - inizioNs) / 1e6;
            r.cpu = double(fineCpu - inizioCpu) / double(fineNs - inizioNs);
        }
        // The stretch from the last tick to the return counts too.
        if (conSonda)
            Registra(fineNs);
        r.pausaVoloMs = pausaVolo / 1e6;
        r.pausaTuttaMs = pausaTutta / 1e6;
        return r;
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Move && qobject_cast<Tessera *>(oggetto)) {
            if (inizioNs < 0) {
                inizioNs = orologio.nsecsElapsed();
                inizioCpu = CpuProcessoNs();
            }
            // Dropping tiles enter above the screen, tiles from the sides at its left.
            const QPoint posizione = static_cast<QMoveEvent *>(evento)->pos();
            dallAlto = dallAlto || posizione.y() < 0;
            daSinistra = daSinistra || posizione.x() < 0;
        }
        return false;
    }

private:
    void Battito() { Registra(orologio.nsecsElapsed()); }
    void Registra(qint64 adesso)
    {
        const qint64 precedente = ultimoBattito < 0 ? 0 : ultimoBattito;
        pausaTutta = std::max(pausaTutta, adesso - precedente);
        if (inizioNs >= 0)
            pausaVolo = std::max(pausaVolo, adesso - std::max(precedente, inizioNs));
        ultimoBattito = adesso;
    }

    QElapsedTimer orologio;
    QTimer sonda;
    qint64 inizioNs = -1, inizioCpu = 0, ultimoBattito = -1, pausaVolo = 0, pausaTutta = 0;
    bool dallAlto = false, daSinistra = false;
};

QString NomeStile(std::optional<CaseTessere::Stile> stile)
{
    if (!stile)
        return QStringLiteral("?");
    switch (*stile) {
    case CaseTessere::Caduta: return QStringLiteral("caduta");
    case CaseTessere::DaDestra: return QStringLiteral("da destra");
    case CaseTessere::DaiLati: return QStringLiteral("dai lati");
    }
    return {};
}

// The fly-in's length at the nominal pace, as its schedule plans it.
double VoloPrevistoMs(const Form1 &form, std::optional<CaseTessere::Stile> stile)
{
    if (!stile)
        return 0;
    const CaseTessere case_(form.screen()->geometry().width(), form.logicalDpiX() / 96.0);
    const int ritmo = *stile == CaseTessere::Caduta ? RitmoAnimazioni::Caduta : RitmoAnimazioni::Scivolata;
    const QString testo = Parole.join(QString());
    const QHash<QChar, QPoint> posti = case_.Posti(testo);
    qsizetype passi = 0;
    for (const QChar carattere : testo)
        passi = std::max(passi, case_.Percorso(*stile, carattere, posti.value(carattere)).size());
    return OrarioVolo(testo.size(), double(passi * ritmo)).Fine();
}

QString Scheda(BancoForm1 &banco)
{
    QList<RigaDaSalvare> righe;
    for (const QString &parola : Parole)
        righe.append({banco.Immagine(parola + QStringLiteral(".png")), parola});
    TestataScheda testata;
    testata.AnimaApertura = true;
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("volo.crd");
    return SalvaScheda(percorso, testata, righe, QString(), banco.stato.CartellaBase).isEmpty() ? percorso : QString();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    // As the program starts: on a large screen, or with QT_SCALE_FACTOR set, at its zoom.
    Zoom::Applica(Zoom::Automatico);
    QStandardPaths::setTestModeEnabled(true);
    const int coppie = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 4;
    QTextStream uscita(stdout);

    BancoForm1 banco;
    banco.Avvia();
    Form1 &form = *banco.form;
    const QString percorso = Scheda(banco);
    if (percorso.isEmpty()) {
        uscita << "scheda non scritta\n";
        return 1;
    }
    // A first open with pacing off, so fonts and caches are warm for the timed ones.
    form.SchedaCarica(percorso);
    RitmoAnimazioni::ImpostaAttivo(true);

    uscita << "Volo di " << Parole.join(QString()).size() << " tessere (" << Parole.join(u' ')
           << "), ritmo reale, suoni spenti (piattaforma finta), QPA " << QGuiApplication::platformName() << "\n"
           << "giro  stile      sonda  volo s  previsto s  CPU/core  pausa max ms: volo  apertura\n";
    Osservatore osservatore;
    double peggiorPausa = 0, peggiorCpu = 0, voloPiuLungo = 0;
    for (int giro = 1; giro <= coppie; ++giro) {
        for (const bool conSonda : {false, true}) {
            QTest::qWait(200); // the previous open's last events
            banco.piattaforma.chiamate.clear();
            const Risultato r = osservatore.Apri(form, percorso, conSonda);
            voloPiuLungo = std::max(voloPiuLungo, r.voloMs);
            uscita << QString::asprintf("%-5d %-10s ", giro, qPrintable(NomeStile(r.stile)))
                   << QStringLiteral("%1").arg(conSonda ? QStringLiteral("sì") : QStringLiteral("no"), -6)
                   << QString::asprintf(" %6.2f  %10.2f  %8.3f", r.voloMs / 1000,
                                        VoloPrevistoMs(form, r.stile) / 1000, r.cpu);
            if (conSonda) {
                uscita << QString::asprintf("  %17.1f  %8.1f", r.pausaVoloMs, r.pausaTuttaMs);
                peggiorPausa = std::max(peggiorPausa, r.pausaVoloMs);
            } else {
                peggiorCpu = std::max(peggiorCpu, r.cpu);
            }
            uscita << "\n";
            uscita.flush();
        }
    }
    uscita << QString::asprintf("volo più lungo, dalla prima mossa all'ultima tessera a casa: %.2f s (obiettivo <= %.1f)\n",
                                voloPiuLungo / 1000, OrarioVolo::Massimo / 1000.0)
           << QString::asprintf("pausa più lunga durante il volo: %.1f ms (obiettivo <= %.1f)\n", peggiorPausa,
                                Fotogramma)
           << QString::asprintf("CPU durante il volo, senza sonda: %.3f di un core al massimo (obiettivo <= %.2f)\n",
                                peggiorCpu, MassimoCpu);
    return 0;
}
