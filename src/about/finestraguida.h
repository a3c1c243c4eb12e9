#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

// The program's help: its own pages, browsed with a contents button, back and forward.
class FinestraGuida : public QWidget {
    Q_OBJECT
public:
    // The contents page, from which every other page can be reached.
    static const QUrl Indice;

    explicit FinestraGuida(QWidget *proprietario);

    QTextBrowser *Pagina = nullptr;
    QPushButton *CmdIndice = nullptr;
    QPushButton *CmdIndietro = nullptr;
    QPushButton *CmdAvanti = nullptr;
};

// Shows the help in a window of its own that belongs to the owner: at the contents when it opens,
// or brought to the front as it is when it is open already. Returns the window.
FinestraGuida *MostraGuida(QWidget *proprietario);
