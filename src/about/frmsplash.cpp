/*
 * Builds the About box at fixed positions, then fills in the version, name, description and icon
 * in Form_Load. Clicks and keys either close the box or start a mail to the author. The address
 * label, the envelope picture and the Close button send their events through this dialog's
 * eventFilter. A key pressed in any of them goes to keyPressEvent, which closes the box on any key
 * except a modifier. A left click on the label or the picture builds a mailto link and hands it to
 * the platform. When no mail program answers, a warning is shown and the box stays open.
 */
#include "about/frmsplash.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include "aspetto/caratteri.h"
#include "aspetto/colori.h"
#include "piattaforma/finestre.h"
#include "piattaforma/piattaforma.h"

namespace {
constexpr Colore BluTesto = 0xFF0000;
const QString TitoloProdotto = QStringLiteral("Velumbo");

// The size given to CarattereWindows is replaced by a fractional point size, so a size such as
// 14.25 points is kept exactly.
QFont Arial(double punti, bool grassetto)
{
    QFont carattere = CarattereWindows(QStringLiteral("Arial"), grassetto, 9);
    carattere.setPointSizeF(punti);
    return carattere;
}

void Colora(QLabel *etichetta, Colore colore)
{
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, AQColor(colore));
    etichetta->setPalette(tavolozza);
}

// A closed envelope, the picture beside the address.
QPixmap Busta()
{
    QPixmap busta(20, 14);
    busta.fill(Qt::transparent);
    QPainter pittore(&busta);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(AQColor(BluTesto), 1));
    pittore.setBrush(QColor(255, 250, 230));
    // Inset by half a pixel so the 1-pixel antialiased pen falls on whole pixels; the polyline
    // from both top corners to (10, 8) draws the flap, meeting at the middle of the 20-pixel
    // width.
    const QRectF bordo(0.5, 0.5, 19, 13);
    pittore.drawRect(bordo);
    pittore.drawPolyline(QPolygonF{bordo.topLeft(), QPointF(10, 8), bordo.topRight()});
    return busta;
}

// A modifier pressed alone, such as Shift held before a letter, must not close the box.
bool TastoModificatore(int tasto)
{
    return tasto == Qt::Key_Shift || tasto == Qt::Key_Control || tasto == Qt::Key_Alt || tasto == Qt::Key_Meta
           || tasto == Qt::Key_AltGr;
}
} // namespace

frmSplash::frmSplash(QWidget *proprietario, Piattaforma &piattaforma)
    : QDialog(proprietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , piattaforma(piattaforma)
{
    setWindowTitle(QStringLiteral("Info programma"));
    setFixedSize(295, 263);

    auto *cornice = new QFrame(this);
    cornice->setFrameStyle(QFrame::Box | QFrame::Sunken);
    cornice->setGeometry(8, 8, 279, 214);

    // Only the position is set here; Form_Load sizes the label to its text.
    lblProductName = new QLabel(this);
    lblProductName->setFont([] {
        QFont carattere = Arial(14.25, false);
        carattere.setItalic(true);
        carattere.setUnderline(true);
        return carattere;
    }());
    Colora(lblProductName, BluTesto);
    lblProductName->move(20, 16);

    lblVersion = new QLabel(this);
    lblVersion->setFont(Arial(12, true));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    imgLogo = new QLabel(this);
    imgLogo->setGeometry(20, 50, 48, 48);

    lblDes = new QLabel(this);
    lblDes->setFont(Arial(9, false));
    lblDes->setAlignment(Qt::AlignCenter);
    lblDes->setWordWrap(true);
    lblDes->setGeometry(20, 108, 255, 60);

    // ScriviAllAutore reads the address back from this label's text when it builds the mail link.
    Label1 = new QLabel(QString::fromLatin1(IndirizzoAutore), this);
    Label1->setFont(Arial(9, false));
    Colora(Label1, BluTesto);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setCursor(Qt::WhatsThisCursor);
    Label1->setGeometry(20, 190, 227, 20);
    Label1->installEventFilter(this);

    Image1 = new QLabel(this);
    Image1->setPixmap(Busta());
    Image1->setCursor(Qt::WhatsThisCursor);
    Image1->setGeometry(253, 193, 20, 14);
    Image1->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
    Command1->setGeometry(111, 229, 73, 25);
    Command1->setDefault(true);
    // The filter on the button lets the box see Space and Enter before the button does.
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);

    Form_Load();
}

// An empty application version falls back to the version compiled into this build.
QString frmSplash::Versione()
{
    const QString versione = QCoreApplication::applicationVersion();
    return versione.isEmpty() ? QStringLiteral(VELUMBO_VERSIONE) : versione;
}

void frmSplash::Form_Load()
{
    lblVersion->setText(Versione());
    lblVersion->adjustSize();
    // Puts the label's right edge at x = 275: a label 60 pixels wide moves to x = 215.
    lblVersion->move(275 - lblVersion->width(), 20);
    lblProductName->setText(TitoloProdotto);
    lblProductName->adjustSize();
    lblDes->setText(QStringLiteral("Per Linux, Windows e macOS\r\n"
                                   "Ottimizzato per una risoluzione schermo di\r\n"
                                   "800x600 pixels o superiore."));
    // The icon comes from the owner's top-level window when there is an owner, otherwise from the
    // application.
    QIcon icona = parentWidget() ? parentWidget()->window()->windowIcon() : QApplication::windowIcon();
    // A program run without the start routine has no window icon: the program's own picture.
    if (icona.isNull())
        icona = QIcon(QStringLiteral(":/icon/velumbo.png"));
    imgLogo->setPixmap(icona.pixmap(imgLogo->size()));
    CentraFinestra(this);
}

bool frmSplash::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(evento));
        // An accepted press is swallowed, so the button never acts on it; an ignored modifier
        // passes on.
        return evento->isAccepted();
    }
    const bool indirizzo = oggetto == Label1 || oggetto == Image1;
    // Taking the press keeps the release on the same control, as a click.
    if (indirizzo && evento->type() == QEvent::MouseButtonPress)
        return true;
    if (indirizzo && evento->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(evento);
        // A release with another button, or outside the control after the pointer was dragged off,
        // is not a click.
        if (mouse->button() != Qt::LeftButton || !static_cast<QWidget *>(oggetto)->rect().contains(mouse->position().toPoint()))
            return false;
        if (oggetto == Label1)
            Label1_Click();
        else
            Image1_Click();
        return true;
    }
    return false;
}

void frmSplash::keyPressEvent(QKeyEvent *evento)
{
    // The box sees keys before its button, so Space or Enter close it the same way as a letter.
    if (TastoModificatore(evento->key())) {
        // Ignoring the key lets the event carry on past the box.
        evento->ignore();
        return;
    }
    evento->accept();
    Form_KeyPress();
}

void frmSplash::Form_KeyPress()
{
    accept();
}

void frmSplash::Command1_Click()
{
    accept();
}

void frmSplash::Label1_Click()
{
    ScriviAllAutore();
}

void frmSplash::Image1_Click()
{
    ScriviAllAutore();
}

void frmSplash::ScriviAllAutore()
{
    // Both arguments are filled in one pass, so a % in the address is not substituted again.
    const QUrl posta(QStringLiteral("mailto:%1?subject=%2").arg(Label1->text(), TitoloProdotto));
    // The box closes once the mail program has been started.
    if (piattaforma.ApriIndirizzo(posta)) {
        accept();
        return;
    }
    piattaforma.Messaggio(QStringLiteral("Impossibile eseguire l'operazione: nessun programma di posta risponde."),
                          Icona::Avviso);
}
