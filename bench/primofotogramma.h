#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

// Prints the milliseconds from the start of main to the end of the window's first paint,
// then ends the program.
class PrimoFotogramma : public QObject {
public:
    PrimoFotogramma(QWidget *finestra, const QElapsedTimer &orologio)
        : orologio(orologio)
    {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && !visto) {
            visto = true;
            // Queued, so the time is taken after the paint has been done.
            QTimer::singleShot(0, qApp, [this] {
                QTextStream(stdout) << orologio.nsecsElapsed() / 1e6 << Qt::endl;
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer &orologio;
    bool visto = false;
};
