// Memory of a card whose 20 lines each show a 5700 x 5700 PNG of about 100 KB, on the shown
// main window: the process's resident memory after the open and its peak during it.
//
// Usage: bench_immagini. Two pictures are tried, one in full colour and one with a palette
// (Qt decodes the two in different ways); each open starts from a fresh window.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QTextStream>
#include <memory>

#include "cards/form1.h"
#include "model/salvataggioscheda.h"
#include "support/bancoform1.h"

namespace {
constexpr int Lato = 5700;
constexpr int Righe = 20;
constexpr double ObiettivoMb = 150;

// A field from /proc/self/status, in megabytes.
double StatoMb(const QByteArray &campo)
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &riga : stato.readAll().split('\n'))
        if (riga.startsWith(campo + ':'))
            return riga.mid(campo.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// From here on the peak counts anew.
void AzzeraPicco()
{
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    if (azzera.open(QIODevice::WriteOnly))
        azzera.write("5");
}

// A drawing a child might scan: a few flat shapes on white, so the file stays small.
QString Disegno(const QString &percorso, bool tavolozza)
{
    QImage immagine(Lato, Lato, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(QColor(220, 40, 40));
    pittore.drawEllipse(QPoint(Lato / 2, Lato / 2), Lato / 3, Lato / 3);
    pittore.setBrush(QColor(40, 90, 200));
    pittore.drawRect(Lato / 10, Lato / 10, Lato / 4, Lato / 6);
    pittore.end();
    if (tavolozza)
        immagine = immagine.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return immagine.save(percorso) ? percorso : QString();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTextStream uscita(stdout);
    uscita << QString::asprintf("Scheda di %d righe con un PNG di %d x %d, QPA ", Righe, Lato, Lato)
           << QGuiApplication::platformName() << "\n"
           << "immagine     file KB  apertura ms  memoria MB: prima  dopo  picco\n";
    double peggiore = 0;
    for (const bool tavolozza : {false, true}) {
        auto banco = std::make_unique<BancoForm1>();
        banco->Avvia();
        const QString immagine = Disegno(banco->stato.CartellaIcone + QStringLiteral("grande.png"), tavolozza);
        QList<RigaDaSalvare> righe;
        for (int i = 0; i < Righe; ++i)
            righe.append({immagine, QStringLiteral("PAROLA")});
        TestataScheda testata;
        testata.AnimaApertura = false;
        const QString percorso = banco->stato.CartellaSchede + QStringLiteral("grandi.crd");
        if (immagine.isEmpty() || !SalvaScheda(percorso, testata, righe, QString(), banco->stato.CartellaBase).isEmpty()) {
            uscita << "scheda non scritta\n";
            return 1;
        }

        const double prima = StatoMb("VmRSS");
        AzzeraPicco();
        QElapsedTimer orologio;
        orologio.start();
        const bool aperta = banco->form->SchedaCarica(percorso);
        const qint64 ms = orologio.elapsed();
        const double dopo = StatoMb("VmRSS"), picco = StatoMb("VmHWM");
        if (!aperta || banco->form->NumeroRighe() != Righe) {
            uscita << "scheda non aperta\n";
            return 1;
        }
        uscita << QString::asprintf("%-11s  %7lld  %11lld  %17.0f  %4.0f  %5.0f\n", tavolozza ? "tavolozza" : "colori",
                                    QFileInfo(immagine).size() / 1024, ms, prima, dopo, picco);
        uscita.flush();
        peggiore = std::max(peggiore, std::max(dopo, picco));
    }
    uscita << QString::asprintf("memoria più alta: %.0f MB (obiettivo < %.0f)\n", peggiore, ObiettivoMb);
    return 0;
}
