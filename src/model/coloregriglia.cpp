/*
 * Sets the shared state's grid colour to colore with every channel inverted.
 */
#include "model/coloregriglia.h"

#include "model/statoprogramma.h"

void CalcolaColoreGriglia(StatoProgramma &stato, Colore colore)
{
    stato.ColoreGriglia = RGB(255 - Rosso(colore), 255 - Verde(colore), 255 - Blu(colore));
}
