#include "cards/tessera.h"

Tessera::Tessera(QWidget *genitore)
    : QWidget(genitore)
{
}
