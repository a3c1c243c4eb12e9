// The reference for the start-up benchmark: a bare full-screen Qt Widgets window.
#include "primofotogramma.h"

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    QWidget finestra;
    finestra.setWindowFlag(Qt::FramelessWindowHint);
    PrimoFotogramma misura(&finestra);
    finestra.showFullScreen();
    return QApplication::exec();
}
