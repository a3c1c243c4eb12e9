// The card screen in a process of its own, for the recovery test to kill and start again:
// the real Form1 on the base folder given, its questions answered by the fake platform.
//   figlio_recupero <base> modifica <card>  opens the card, adds a line in project mode and waits
//                                            to be killed once its recovery file is written
//   figlio_recupero <base> riapri si|no     answers the recovery question, prints the messages
//                                            shown, the words, the title, the card's path and the
//                                            mode, then presses Ctrl+S
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/recuperoscheda.h"
#include "cards/riga.h"
#include "formati/wrini.h"
#include "model/cartelle.h"
#include "model/statoprogramma.h"
#include "piattaforma/ritmoanimazioni.h"
#include "support/fakepiattaforma.h"

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    const QStringList argomenti = QApplication::arguments();
    if (argomenti.size() != 4)
        return 2;
    RitmoAnimazioni::ImpostaAttivo(false);
    StatoProgramma stato;
    PreparaCartelle(stato, argomenti[1]);
    stato.CartellaImmagini = argomenti[1] + QStringLiteral("/Immagini");
    FakePiattaforma piattaforma;
    WRini ini(argomenti[1]);
    Form1 form(stato, piattaforma, ini);
    form.Recupero().ImpostaRitardo(50);

    if (argomenti[2] == QStringLiteral("modifica")) {
        form.Form_Load({});
        if (!form.SchedaCarica(argomenti[3]))
            return 3;
        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        form.RigaAggiungi(QStringLiteral("CANE"), false);
        form.Image1.back()->percorso = stato.CartellaIcone + QStringLiteral("CANE.png");
        std::puts("modificata");
        std::fflush(stdout);
        return QApplication::exec();
    }

    piattaforma.risposte.enqueue(argomenti[3] == QStringLiteral("si") ? Risposta::Si : Risposta::No);
    form.Form_Load({});
    for (const QString &messaggio : piattaforma.Messaggi())
        std::printf("messaggio %s\n", qPrintable(messaggio));
    QStringList parole;
    for (const Riga *riga : form.PicLine)
        if (!riga->isHidden())
            parole.append(riga->parola);
    std::printf("parole %s\ntitolo %s\npercorso %s\nmodificata %d\n", qPrintable(parole.join(u',')),
                qPrintable(stato.Testata.Testi[0]), qPrintable(stato.PercorsoScheda), bool(stato.SchedaModificata));
    const bool daSalvare = stato.SchedaModificata;
    std::printf("progetto %d\n", stato.ModoProgetto);
    QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    std::printf("salvata %d\n", daSalvare && !stato.SchedaModificata);
    return 0;
}
