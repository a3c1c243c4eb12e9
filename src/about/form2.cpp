#include "about/form2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "about/fumetto.h"
#include "aspetto/colori.h"
#include "aspetto/cursori.h"
#include "piattaforma/finestre.h"
#include "aspetto/risorse.h"

namespace {
constexpr Colore Sfondo = 0xFCEDE2;
constexpr Colore Cornice = 0xFF0000;
} // namespace

Form2::Form2(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(450, 280);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, AQColor(Sfondo));
    setPalette(tavolozza);

    auto *fumetto = new Fumetto(QStringLiteral("Complimenti!"),
                                {QStringLiteral("Hai completato esattamente tutte le parole."),
                                 QStringLiteral("Ora puoi colorare il disegno che vedi.")},
                                this);
    fumetto->setGeometry(136, 20, 281, 184);
    auto *parlante = new QLabel(this);
    parlante->setPixmap(IconaRisorsa(QStringLiteral(":/about/parlante")).pixmap(QSize(108, 79), devicePixelRatioF()));
    parlante->setGeometry(32, 180, 108, 79);
    parlante->setAttribute(Qt::WA_TransparentForMouseEvents);

    Form_Load();
}

void Form2::Form_Load()
{
    setCursor(CursoreRisorsa(QStringLiteral("indice")));
    CentraFinestra(this);
}

void Form2::paintEvent(QPaintEvent *)
{
    Form_Paint();
}

void Form2::Form_Paint()
{
    // A 3-pixel pen centred on the rectangle from the top-left corner to one pixel short of
    // the bottom-right corner, so the outer half of the frame falls outside the window.
    QPainter pittore(this);
    pittore.setPen(QPen(AQColor(Cornice), 3));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

void Form2::mouseReleaseEvent(QMouseEvent *)
{
    // The release comes only to the window that took the press, so it ends a click on this one.
    Form_Click();
}

void Form2::Form_Click()
{
    accept();
}

void Form2::keyPressEvent(QKeyEvent *evento)
{
    // Swallowed, so that Esc or Enter going down does not close the window ahead of its release.
    evento->accept();
    tasti.Premuto(*evento);
}

void Form2::keyReleaseEvent(QKeyEvent *evento)
{
    // Only a key pressed here counts: the last letter's key, still held when the window opened,
    // must not close it, however it repeats.
    if (tasti.Rilasciato(*evento))
        Form_KeyUp();
}

void Form2::Form_KeyUp()
{
    accept();
}
