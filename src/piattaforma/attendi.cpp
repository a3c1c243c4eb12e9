#include "piattaforma/attendi.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

void Attendi(double secondi)
{
    if (!(secondi > 0))
        return;
    // A monotonic deadline: neither midnight nor a change of the clock can stretch or cut the wait.
    const QDeadlineTimer scadenza(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      std::chrono::duration<double>(secondi)),
                                  Qt::PreciseTimer);
    QEventLoop ciclo;
    QTimer sveglia;
    sveglia.setSingleShot(true);
    sveglia.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sveglia, &QTimer::timeout, &ciclo, &QEventLoop::quit);
    // Timers count whole milliseconds, so the loop goes round again should one wake a little early.
    while (!scadenza.hasExpired()) {
        sveglia.start(int(scadenza.remainingTime()));
        ciclo.exec();
    }
}
