#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include "cards/form1.h"
#include "cards/riga.h"

void Form1::CmdSu_MouseDown()
{
    ScorriSu = true;
    ScorriGiu = false;
    Timer1.start();
}

void Form1::CmdGiu_MouseDown()
{
    ScorriSu = false;
    ScorriGiu = true;
    Timer1.start();
}

void Form1::FermaScorrimento()
{
    Timer1.stop();
}

void Form1::Timer1_Timer()
{
    const Rett &scheda = Geometria.RettScheda;
    auto sposta = [&](Riga *riga, int dy) {
        riga->setGeometry(scheda.left, riga->y() + dy, Geometria.RettRiga.right, Geometria.RettRiga.bottom);
        QCoreApplication::processEvents();
    };
    // Lines may be deleted while events run between moves: walk a snapshot guarded by QPointer.
    QList<QPointer<Riga>> righe(PicLine.begin(), PicLine.end());
    if (ScorriSu) {
        for (auto it = righe.rbegin(); it != righe.rend(); ++it) {
            if (PicLine.empty() || PicLine.front()->y() >= scheda.top) {
                Timer1.stop();
                return;
            }
            if (*it)
                sposta(*it, 5);
        }
    } else if (ScorriGiu) {
        for (const QPointer<Riga> &riga : righe) {
            // The last line is read again at each step, because the events run after each move may
            // have removed lines.
            const Riga *ultima = PicLine.back();
            if (scheda.bottom >= ultima->y() + ultima->height()) {
                Timer1.stop();
                return;
            }
            if (riga)
                sposta(riga, -5);
        }
    }
    CmdSu->raise();
}
