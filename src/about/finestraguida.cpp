/*
 * Builds the help window and shows it on request. It is a browser of the program's bundled pages
 * with contents, back and forward buttons. The constructor connects the buttons to the browser's
 * navigation slots, and connects the browser's history signals back to the buttons' enabled state,
 * so the buttons follow the history. MostraGuida looks for the window among the owner's direct
 * children. It builds the window the first time, and afterwards resets it to the contents only if
 * it was closed.
 */
#include "about/finestraguida.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>

#include "piattaforma/finestre.h"

// A page compiled into the program's resources, so the help works without any files on disk.
const QUrl FinestraGuida::Indice(QStringLiteral("qrc:/help/indice.html"));

FinestraGuida::FinestraGuida(QWidget *proprietario)
    : QWidget(proprietario, Qt::Window)
{
    setWindowTitle(QStringLiteral("Guida di Velumbo"));

    CmdIndice = new QPushButton(QStringLiteral("&Indice"), this);
    CmdIndietro = new QPushButton(QStringLiteral("Indie&tro"), this);
    CmdAvanti = new QPushButton(QStringLiteral("&Avanti"), this);
    Pagina = new QTextBrowser(this);
    // Every link leads to a page of the help, so nothing leaves the program from here.
    Pagina->setOpenExternalLinks(false);

    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *pulsante : {CmdIndice, CmdIndietro, CmdAvanti}) {
        pulsante->setAutoDefault(false);
        pulsanti->addWidget(pulsante);
    }
    pulsanti->addStretch();
    auto *colonna = new QVBoxLayout(this);
    colonna->addLayout(pulsanti);
    colonna->addWidget(Pagina);

    // Escape closes it, as it closes a desktop's dialogs.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    connect(CmdIndice, &QPushButton::clicked, Pagina, &QTextBrowser::home);
    connect(CmdIndietro, &QPushButton::clicked, Pagina, &QTextBrowser::backward);
    connect(CmdAvanti, &QPushButton::clicked, Pagina, &QTextBrowser::forward);
    connect(Pagina, &QTextBrowser::backwardAvailable, CmdIndietro, &QPushButton::setEnabled);
    connect(Pagina, &QTextBrowser::forwardAvailable, CmdAvanti, &QPushButton::setEnabled);
    // Both start disabled because the history signals fire only on a change, and the browser has
    // no history yet.
    CmdIndietro->setEnabled(false);
    CmdAvanti->setEnabled(false);

    Pagina->setSource(Indice);
    const QSize schermo = screen()->availableSize();
    // At most 820 x 640, keeping a margin on small screens: an 800 x 600 available area gives 760
    // x 540.
    resize(qMin(820, schermo.width() - 40), qMin(640, schermo.height() - 60));
    CentraFinestra(this);
}

FinestraGuida *MostraGuida(QWidget *proprietario)
{
    // The constructor makes the window a child of its owner, so a search of direct children finds
    // it.
    auto *guida = proprietario->findChild<FinestraGuida *>(QString(), Qt::FindDirectChildrenOnly);
    if (!guida) {
        guida = new FinestraGuida(proprietario);
    } else if (!guida->isVisible()) {
        // Closed earlier: it opens again at the contents, with no history behind it.
        guida->Pagina->setSource(FinestraGuida::Indice);
        // Cleared after the contents page is set, so Back cannot return to pages seen before the
        // window was closed.
        guida->Pagina->clearHistory();
    }
    // Raised and activated as well as shown, so a window left open behind others comes to the
    // front with focus.
    guida->show();
    guida->raise();
    guida->activateWindow();
    return guida;
}
