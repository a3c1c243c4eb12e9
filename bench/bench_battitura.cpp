// A quick child typing while tiles slide, at the real pace: how many of the letters typed are
// placed, and how many letters a second the card takes in.
//
// Usage: bench_battitura [LETTERS_A_SECOND ...]  (default 4 8 16). For each rate the card is
// opened anew and its words are typed, in small letters, one key every 1/rate s; a run ends
// when the card is complete or 60 s have gone by. Sounds go to the fake platform, which does
// not play them (a real "Lettera" would hold the next letter for its length).

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "piattaforma/ritmoanimazioni.h"
#include "formati/testo1252.h"
#include "aspetto/zoom.h"
#include "cards/areascheda.h"
#include "cards/form1.h"
#include "model/salvataggioscheda.h"
#include "support/azioniform1.h"
#include "support/bancoform1.h"

namespace {
const QStringList Parole = {QStringLiteral("GATTO"), QStringLiteral("CASA"), QStringLiteral("PERCHÉ"),
                            QStringLiteral("SCUOLA"), QStringLiteral("ALBERO"), QStringLiteral("TRENO")};

int Posate(const Form1 &form)
{
    int posate = 0;
    for (int k = 0; k < form.NumeroRighe(); ++k)
        posate += form.TesserePosate(k);
    return posate;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    Zoom::Applica(Zoom::Automatico);
    QStandardPaths::setTestModeEnabled(true);
    QList<double> ritmi;
    for (int i = 1; i < argc; ++i)
        ritmi.append(QString::fromLocal8Bit(argv[i]).toDouble());
    if (ritmi.isEmpty())
        ritmi = {4, 8, 16};
    QTextStream uscita(stdout);

    BancoForm1 banco;
    banco.Avvia();
    Form1 &form = *banco.form;
    QList<RigaDaSalvare> righe;
    for (const QString &parola : Parole)
        righe.append({banco.Immagine(QStringLiteral("%1.png").arg(righe.size())), parola});
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("battitura.crd");
    if (!SalvaScheda(percorso, TestataScheda(), righe, QString(), banco.stato.CartellaBase).isEmpty()) {
        uscita << "scheda non scritta\n";
        return 1;
    }
    const QString testo = Minuscole1252(Parole.join(QString()));
    RitmoAnimazioni::ImpostaAttivo(true);

    uscita << "Battitura di " << testo.size() << " lettere (" << Parole.join(u' ') << "), ritmo reale, QPA "
           << QGuiApplication::platformName() << "\n"
           << "lettere/s battute  posate  di  s dalla prima all'ultima  lettere/s accolte  s dopo l'ultimo tasto\n";
    for (const double ritmo : ritmi) {
        form.SchedaCarica(percorso);
        QTest::qWait(200);
        QElapsedTimer orologio;
        qint64 ultimaPosata = 0;
        int battute = 0, posate = 0;
        // Each key schedules the next before it is typed: the next one comes on time even while
        // this one's tile slides.
        std::function<void()> batti = [&] {
            if (battute >= testo.size())
                return;
            const QChar lettera = testo[battute++];
            QTimer::singleShot(qRound(1000 / ritmo), &form, batti);
            Digita(form.PicScheda, lettera);
        };
        QTimer conta;
        QObject::connect(&conta, &QTimer::timeout, &form, [&] {
            const int adesso = Posate(form);
            if (adesso != posate) {
                posate = adesso;
                ultimaPosata = orologio.elapsed();
            }
        });
        conta.start(1);
        orologio.start();
        batti();
        while (!form.Completata() && orologio.elapsed() < 60000)
            QTest::qWait(10);
        conta.stop();
        if (Posate(form) != posate) {
            posate = Posate(form);
            ultimaPosata = orologio.elapsed();
        }
        const double secondi = ultimaPosata / 1000.0;
        const double ultimoTasto = static_cast<double>(testo.size() - 1) / ritmo;
        uscita << QString::asprintf("%17.1f  %6d  %2lld  %24.2f  %17.2f  %20.2f\n", ritmo, posate,
                                    static_cast<long long>(testo.size()), secondi, secondi > 0 ? posate / secondi : 0,
                                    secondi - ultimoTasto);
        uscita.flush();
    }
    return 0;
}
