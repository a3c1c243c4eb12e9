#include "cards/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/modificatori.h"
#include "cards/areascheda.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "cards/tessera.h"

Form1::Form1(StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini)
    : stato(stato)
    , piattaforma(piattaforma)
    , ini(ini)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    PicScheda = new AreaScheda(this);
    PicLine.push_back(new Riga(PicScheda));
    PicLine[0]->hide();
    Image1.push_back(new ImmagineRiga(PicLine[0]));
    P1.push_back(new Tessera(this));
    P1[0]->hide();

    // The main window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
}

Form1::~Form1()
{
    qApp->removeEventFilter(this);
}

int Form1::TwipsPerPixelX() const { return 1440 / logicalDpiX(); }
int Form1::TwipsPerPixelY() const { return 1440 / logicalDpiY(); }

bool Form1::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress || !oggetto->isWidgetType())
        return false;
    auto *destinatario = static_cast<QWidget *>(oggetto);
    // Key events climb the parent chain through this filter: handle them once, at their first receiver.
    QWidget *primo = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (destinatario != primo || destinatario->window() != this)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    return Form_KeyDown(tasto->key(), ValoreModificatori(tasto->modifiers()));
}

bool Form1::Form_KeyDown(int tasto, int)
{
    if (tasto == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, immagine);
    if (!dipinta) {
        dipinta = true;
        emit PrimoFotogramma();
    }
}

void Form1::resizeEvent(QResizeEvent *)
{
    if (immagine.size() != size())
        SfondoForm(coloreSfondo);
}

void Form1::closeEvent(QCloseEvent *evento)
{
    if (!scaricata) {
        Form_QueryUnload();
        Form_Unload();
    }
    evento->accept();
}

void Form1::mouseMoveEvent(QMouseEvent *evento)
{
    const QPoint p = evento->position().toPoint();
    Form_MouseMove(static_cast<int>(evento->buttons()), ValoreModificatori(evento->modifiers()), p.x(), p.y());
}

void Form1::mouseReleaseEvent(QMouseEvent *evento)
{
    const QPoint p = evento->position().toPoint();
    Form_MouseUp(static_cast<int>(evento->button()), ValoreModificatori(evento->modifiers()), p.x(), p.y());
}
