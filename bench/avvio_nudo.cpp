// The reference for the start-up benchmark: a bare full-screen Qt Widgets window. It is given
// the screen's size before it is shown, as Velumbo's window is: without a window manager a
// full-screen request alone leaves the first frame at 640 x 480, which flatters the reference.
#include <QScreen>

#include "primofotogramma.h"

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    QWidget finestra;
    finestra.setWindowFlag(Qt::FramelessWindowHint);
    finestra.setGeometry(QGuiApplication::primaryScreen()->geometry());
    PrimoFotogramma misura(&finestra);
    finestra.showFullScreen();
    return QApplication::exec();
}
