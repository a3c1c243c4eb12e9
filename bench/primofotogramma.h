#pragma once

#include <QApplication>
#include <QEvent>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <chrono>

// Prints the wall-clock time (nanoseconds since the epoch) at the end of the window's first
// paint, then ends the program; the caller subtracts the moment it launched the process, so
// loading the libraries counts too.
class PrimoFotogramma : public QObject {
public:
    explicit PrimoFotogramma(QWidget *finestra)
    {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() != QEvent::Paint || visto)
            return false;
        visto = true;
        // Paint now, so the time taken is that of the frame's end and nothing queued meanwhile runs first.
        oggetto->event(evento); // QObject::event is public and dispatches to the widget's own
        const auto adesso = std::chrono::system_clock::now().time_since_epoch();
        QTextStream(stdout) << std::chrono::duration_cast<std::chrono::nanoseconds>(adesso).count() << Qt::endl;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return true;
    }

private:
    bool visto = false;
};
