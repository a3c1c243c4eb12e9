#include "piattaforma/finestre.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QFrame>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "aspetto/arrotonda.h"
#include "aspetto/stilepiatto.h"

void BordoPiatto(QWidget *finestra)
{
    // A style sheet would freeze the palette, and buttons and swatches are recoloured at run time.
    if (qobject_cast<QAbstractButton *>(finestra)) {
        finestra->setStyle(StilePiatto::Istanza());
    } else if (auto *riquadro = qobject_cast<QFrame *>(finestra)) {
        riquadro->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        riquadro->setLineWidth(1);
    }
}

void RitagliaArrotondato(QWidget *finestra, int sinistra, int alto, int destra, int basso, int angolo)
{
    // Swapped corners are put in order, right and bottom staying outside.
    const auto [x1, x2] = std::minmax(sinistra, destra);
    const auto [y1, y2] = std::minmax(alto, basso);
    const QRect rettangolo(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    // Painted without antialiasing, so every pixel is wholly in or out and the corners step
    // as a region's do.
    QBitmap forma(rettangolo.size());
    forma.fill(Qt::color0);
    QPainter pittore(&forma);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(Qt::color1);
    pittore.drawRoundedRect(QRectF(QPointF(0, 0), rettangolo.size()), angolo / 2.0, angolo / 2.0);
    pittore.end();
    finestra->setMask(QRegion(forma).translated(rettangolo.topLeft()));
}

void RitagliaBordo(QWidget *finestra, int margine)
{
    finestra->setMask(QRegion(QRect(QPoint(margine, margine),
                                    QPoint(finestra->width() - margine - 1, finestra->height() - margine - 1))));
}

void CentraFinestra(QWidget *finestra)
{
    const QRect schermo = finestra->screen()->geometry();
    const QSize dimensione = finestra->frameGeometry().size();
    finestra->move(schermo.x() + Arrotonda((schermo.width() - dimensione.width()) / 2.0),
                   schermo.y() + Arrotonda((schermo.height() - dimensione.height()) / 2.0));
}
