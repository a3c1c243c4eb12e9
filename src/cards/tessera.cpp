#include "cards/tessera.h"

#include "app/cursori.h"

Tessera::Tessera(QWidget *genitore)
    : QWidget(genitore)
{
}

void Tessera::showEvent(QShowEvent *)
{
    // The hand is loaded when a tile is first seen, so it costs nothing before the first frame.
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(CursoreRisorsa(QStringLiteral("Mano")));
}
