/*
 * Paints a line preview in four stages. It fills the background, then draws eleven one-pixel bands
 * above and below the word area, each a gradient between a shade varied by +20 (top) or -20
 * (bottom) and the background. It then fills the picture area and draws the raised outer edge and
 * the etched right edge of the picture.
 */
#include "settings/anteprimariga.h"

#include <QPainter>

#include "aspetto/arrotonda.h"
#include "aspetto/bordi.h"

void DipingiAnteprimaRiga(QPainter &pittore, QSize dimensione, Colore sfondoRighe, Colore sfondoImmagini,
                          const QPalette &tavolozza)
{
    const int w = dimensione.width(), h = dimensione.height();
    const Rett riga{0, 0, w, h};
    // The picture area is a little wider than high, as in a line of the card.
    const Rett immagine{2, 2, Arrotonda(h * 1.1 - 2), Arrotonda(h - 2)};
    pittore.fillRect(riga.AQRect(), AQColor(sfondoRighe));

    const QList<Colore> alta = CalcolaSfumatura(VariaColore(sfondoRighe, 20), sfondoRighe, 11, 0);
    const QList<Colore> bassa = CalcolaSfumatura(VariaColore(sfondoRighe, -20), sfondoRighe, 11, 0);
    const int x1 = immagine.right + 2;
    // k runs from 0 to 10 and takes all 11 colours of each gradient. The top bands go down from y
    // 2, and the bottom bands go up from the picture's bottom.
    for (int k = 0; k <= 10; ++k) {
        pittore.fillRect(x1, 2 + k, w - x1, 1, AQColor(alta[k]));
        pittore.fillRect(x1, immagine.bottom - k, w - x1, 1, AQColor(bassa[k]));
    }

    pittore.fillRect(QRect(QPoint(immagine.left, immagine.top), QPoint(immagine.right - 5, immagine.bottom - 1)),
                     AQColor(sfondoImmagini));
    DisegnaBordo(pittore, riga, TipoBordo::RialzatoInterno, TuttiILati, tavolozza);
    DisegnaBordo(pittore, immagine, TipoBordo::Inciso, LatoDestro, tavolozza);
}
