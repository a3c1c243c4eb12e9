// The icon editor on a shown window with a 360 x 360 view:
// - opening: from construction to the end of the window's first exposure, which paints every
//   widget in it and puts the frame on the screen;
// - every command (the "Immagine" menu, the four moves, undo, redo, the grid option) and the end
//   of a gesture of every tool, each with the repaint it causes, done at once.
// Prints the worst and median time of each; the limits are 50 ms to open, 2 ms per step. Beside
// the worst step stands the processor time it took, so a step kept waiting by the system or the
// X server can be told from one that worked too long.
//
// Usage: bench_pixelotto  (QT_QPA_PLATFORM chooses offscreen or xcb)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "model/statodisegno.h"
#include "formati/wrini.h"
#include "cpuprocesso.h"
#include "iconeditor/frmedit.h"
#include "iconeditor/vistaicona.h"
#include "model/statoprogramma.h"
#include "support/bancoform1.h"
#include "support/fakepiattaforma.h"

namespace {
constexpr double MassimaAperturaMs = 50;
constexpr double MassimoPassoMs = 2;
constexpr int Ripetizioni = 50;

QTextStream uscita(stdout);

struct Tempi {
    QList<double> ms;
    QList<double> cpuMs; // the processor time of each, when measured
    double Peggiore() const { return *std::max_element(ms.begin(), ms.end()); }
    double CpuDelPeggiore() const
    {
        return cpuMs.isEmpty() ? 0 : cpuMs[std::max_element(ms.begin(), ms.end()) - ms.begin()];
    }
    void Aggiungi(std::pair<double, double> misura)
    {
        ms.append(misura.first);
        cpuMs.append(misura.second);
    }
    double Mediana() const
    {
        QList<double> ordinati = ms;
        std::sort(ordinati.begin(), ordinati.end());
        return ordinati[ordinati.size() / 2];
    }
};

bool Riporta(const QString &nome, const Tempi &tempi, double limite)
{
    const bool ok = tempi.Peggiore() <= limite;
    uscita << qSetFieldWidth(28) << Qt::left << nome << qSetFieldWidth(0) << " median " << QString::number(tempi.Mediana(), 'f', 3)
           << " ms, worst " << QString::number(tempi.Peggiore(), 'f', 3) << " ms";
    if (!tempi.cpuMs.isEmpty())
        uscita << " (processor " << QString::number(tempi.CpuDelPeggiore(), 'f', 3) << " ms)";
    if (!ok) {
        const auto oltre = std::count_if(tempi.ms.begin(), tempi.ms.end(), [limite](double ms) { return ms > limite; });
        uscita << "  OVER THE LIMIT " << oltre << " of " << tempi.ms.size();
    }
    uscita << Qt::endl;
    return ok;
}

// Counts the paints of the view, so a step whose repaint was never made is caught.
struct ContaDipinti : QObject {
    int dipinti = 0;
    bool eventFilter(QObject *, QEvent *evento) override
    {
        dipinti += evento->type() == QEvent::Paint;
        return false;
    }
};

// Quits the loop once the window has handled its first exposure. QTest's wait for exposure sleeps
// 10 ms between looks, which would be counted as opening time.
class PrimaEsposizione : public QObject {
public:
    explicit PrimaEsposizione(QEventLoop &ciclo) : ciclo(ciclo) {}

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() != QEvent::Expose || !static_cast<QWindow *>(oggetto)->isExposed())
            return false;
        oggetto->removeEventFilter(this);
        oggetto->event(evento);
        ciclo.quit();
        return true;
    }

private:
    QEventLoop &ciclo;
};

// Pixelotto opens from the card screen, so the card screen is up first, as in the program.
struct Banco : BancoForm1 {
    Banco()
    {
        Avvia();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the card screen was never shown");
    }
    FrmEdit *Apri()
    {
        auto *finestra = new FrmEdit(form.get(), stato, piattaforma, *ini);
        finestra->winId(); // the native window, so its exposure can be watched
        QEventLoop ciclo;
        PrimaEsposizione esposizione(ciclo);
        finestra->windowHandle()->installEventFilter(&esposizione);
        QTimer::singleShot(5000, &ciclo, [] { qFatal("the window was never shown"); });
        finestra->show();
        ciclo.exec();
        return finestra;
    }
};

// The step, then the repaint it asked for, as the event loop does it next: wall and processor
// milliseconds.
std::pair<double, double> Misura(const std::function<void()> &passo)
{
    const qint64 cpu = CpuProcessoNs();
    QElapsedTimer orologio;
    orologio.start();
    passo();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return {orologio.nsecsElapsed() / 1e6, (CpuProcessoNs() - cpu) / 1e6};
}
} // namespace

int main(int argc, char **argv)
{
    QApplication applicazione(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Banco banco;
    bool ok = true;

    Tempi apertura;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer orologio;
        orologio.start();
        FrmEdit *finestra = banco.Apri();
        apertura.ms.append(orologio.nsecsElapsed() / 1e6);
        delete finestra;
    }
    uscita << "platform " << QGuiApplication::platformName() << Qt::endl;
    ok &= Riporta(QStringLiteral("opening"), apertura, MassimaAperturaMs);

    FrmEdit &finestra = *banco.Apri();
    QWidget *area = finestra.centralWidget();
    finestra.resize(360 + 20 + 175 + finestra.width() - area->width(), 360 + 20 + finestra.height() - area->height());
    QTest::qWait(100);
    auto *vista = finestra.findChild<VistaIcona *>();
    uscita << "view " << vista->width() << " x " << vista->height() << Qt::endl;
    QWindow *w = finestra.windowHandle();
    ContaDipinti contatore;
    vista->installEventFilter(&contatore);
    const auto cella = [vista, &finestra](int c, int r) {
        return vista->mapTo(&finestra, QPoint((2 * c + 1) * vista->width() / 64, (2 * r + 1) * vista->height() / 64));
    };
    const auto voce = [&finestra](const QString &testo) {
        for (QAction *a : finestra.findChildren<QAction *>())
            if (a->text() == testo)
                return a;
        qFatal("no menu entry %s", qPrintable(testo));
    };

    // Something to work on, so no command is skipped as on a blank icon.
    finestra.findChild<QToolButton *>(QStringLiteral("OptTool2"))->click();
    QTest::mousePress(w, Qt::LeftButton, Qt::ControlModifier, cella(3, 5));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::ControlModifier, cella(20, 12));

    const QList<std::pair<QString, std::function<void()>>> comandi{
        {QStringLiteral("Flip orizzontale"), [&] { voce(QStringLiteral("Flip orizzontale"))->trigger(); }},
        {QStringLiteral("Flip verticale"), [&] { voce(QStringLiteral("Flip verticale"))->trigger(); }},
        {QStringLiteral("Ruota destra"), [&] { voce(QStringLiteral("Ruota destra"))->trigger(); }},
        {QStringLiteral("Ruota sinistra"), [&] { voce(QStringLiteral("Ruota sinistra"))->trigger(); }},
        {QStringLiteral("Inverti"), [&] { voce(QStringLiteral("Inverti"))->trigger(); }},
        // Keys act on their release, once per press.
        {QStringLiteral("move (Left key)"), [&] { QTest::keyClick(vista, Qt::Key_Left); }},
        {QStringLiteral("move (Down key)"), [&] { QTest::keyClick(vista, Qt::Key_Down); }},
        {QStringLiteral("undo (Ctrl+Z)"), [&] { QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier); }},
        {QStringLiteral("redo (Ctrl+Y)"), [&] { QTest::keyClick(vista, Qt::Key_Y, Qt::ControlModifier); }},
        {QStringLiteral("grid on/off"), [&] { voce(QStringLiteral("&Griglia"))->trigger(); }},
    };
    for (const auto &[nome, comando] : comandi) {
        Tempi tempi;
        for (int i = 0; i < Ripetizioni; ++i) {
            // Undo and redo need something to step over.
            if (nome.startsWith(u'u'))
                QTest::keyClick(vista, Qt::Key_Left);
            if (nome.startsWith(u'r') && nome.contains(u'Y'))
                QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier);
            tempi.Aggiungi(Misura(comando));
        }
        ok &= Riporta(nome, tempi, MassimoPassoMs);
    }
    if (contatore.dipinti < comandi.size() * Ripetizioni)
        qFatal("the view was painted %d times only", contatore.dipinti);

    static constexpr std::array<const char *, 6> strumenti{"pen", "line", "rectangle", "ellipse", "bucket", "eraser"};
    for (int strumento = 0; strumento < 6; ++strumento) {
        finestra.findChild<QToolButton *>(QStringLiteral("OptTool%1").arg(strumento))->click();
        Tempi tempi;
        for (int i = 0; i < Ripetizioni; ++i) {
            const Qt::MouseButton pulsante = i % 2 ? Qt::RightButton : Qt::LeftButton;
            QTest::mousePress(w, pulsante, {}, cella(i % 32, 2));
            QTest::mouseMove(w, cella(31 - i % 32, 29));
            tempi.Aggiungi(Misura([&] { QTest::mouseRelease(w, pulsante, {}, cella(31 - i % 32, 29)); }));
        }
        ok &= Riporta(QStringLiteral("gesture end: %1").arg(QLatin1String(strumenti[strumento])), tempi, MassimoPassoMs);
    }
    // The icon was changed: the close would ask to save.
    banco.piattaforma.risposte.enqueue(Risposta::No);
    finestra.close();
    return ok ? 0 : 1;
}
