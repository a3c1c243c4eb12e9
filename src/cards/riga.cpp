#include "cards/riga.h"

Riga::Riga(QWidget *genitore)
    : QWidget(genitore)
{
}
