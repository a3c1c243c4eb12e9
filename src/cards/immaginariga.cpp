#include "cards/immaginariga.h"

ImmagineRiga::ImmagineRiga(QWidget *genitore)
    : QWidget(genitore)
{
}
