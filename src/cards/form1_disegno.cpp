#include <QPushButton>

#include "cards/areascheda.h"
#include "cards/form1.h"
#include "cards/riga.h"
#include "drawing/lavagnadisegno.h"
#include "model/statoprogramma.h"

void Form1::Ck2_Click()
{
    const bool giu = Ck2->isChecked();
    // Only lines laid out at the card's left edge give way to the drawing.
    if (HaRighe() && PicLine[0]->x() <= 10)
        for (Riga *riga : PicLine)
            riga->setVisible(!giu);
    lavagna->MostraSfondo(giu);
    PicScheda->setFocus();
}

void Form1::Form_DblClick()
{
    if (stato.ModoProgetto == 1) {
        lavagna->MostraTavolozza();
        return;
    }
    // The child's way back to the drawing of a finished card.
    if (lavagna->Completata()) {
        for (Riga *riga : PicLine)
            riga->hide();
        lavagna->MostraTavolozza();
    }
}
