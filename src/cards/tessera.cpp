#include "cards/tessera.h"

#include <QPainter>

#include "app/cursori.h"
#include "cards/formatessera.h"
#include "cards/generatorecasuale.h"
#include "cards/pitturatessera.h"

Tessera::Tessera(QWidget *genitore, const AspettoTessere &aspetto)
    : QWidget(genitore)
    , aspetto(aspetto)
{
    resize(LarghezzaTessera, AltezzaTessera);
    setMask(RegioneTessera());
}

void Tessera::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::TextAntialiasing);
    DipingiTessera(pittore, size(), lettera, aspetto.maiuscolo, font(), sfondo,
                   ColoreLettera(aspetto.carattere, *aspetto.generatore), aspetto.luce, aspetto.ombra);
}

void Tessera::showEvent(QShowEvent *)
{
    // The hand is loaded when a tile is first seen, so it costs nothing before the first frame.
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(CursoreRisorsa(QStringLiteral("Mano")));
}
