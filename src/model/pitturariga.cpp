#include "model/pitturariga.h"

#include <QPainter>

#include "aspetto/bordi.h"

SfumatureRiga Sfumature(Colore sfondoRighe)
{
    return {CalcolaSfumatura(VariaColore(sfondoRighe, 20), sfondoRighe, 11, 0),
            CalcolaSfumatura(VariaColore(sfondoRighe, -20), sfondoRighe, 11, 0)};
}

void DipingiRiga(QPainter &pittore, const GeometriaScheda &geometria, const QList<Colore> &sfumaturaAlta,
                 const QList<Colore> &sfumaturaBassa, Colore sfondoRighe, Colore sfondoImmagini,
                 const QPalette &tavolozza)
{
    const Rett &riga = geometria.RettRiga;
    pittore.fillRect(riga.AQRect(), AQColor(sfondoRighe));

    // Band rows are lines: they stop before RettTesto.right, as a line stops before its end point.
    const int x1 = geometria.RettSeparatore.right + 2;
    const int larghezza = geometria.RettTesto.right - x1;
    if (larghezza > 0) {
        for (int j = 0; j < sfumaturaAlta.size(); ++j)
            pittore.fillRect(x1, j, larghezza, 1, AQColor(sfumaturaAlta[j]));
        for (int j = 0; j < sfumaturaBassa.size(); ++j)
            pittore.fillRect(x1, geometria.RettTesto.bottom - j, larghezza, 1, AQColor(sfumaturaBassa[j]));
    }

    // Both corners included: the same box the unfitted picture covers (its right and bottom
    // being used as width and height from (1, 1)).
    const Rett &immagine = geometria.RettImmagine;
    pittore.fillRect(QRect(QPoint(immagine.left, immagine.top), QPoint(immagine.right, immagine.bottom)),
                     AQColor(sfondoImmagini));

    DisegnaBordo(pittore, riga, TipoBordo::RialzatoInterno, TuttiILati, tavolozza);
    DisegnaBordo(pittore, geometria.RettSeparatore, TipoBordo::Inciso, LatoDestro, tavolozza);
}
