#include "cards/tessera.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/cursori.h"
#include "app/modificatori.h"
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

void Tessera::paintEvent(QPaintEvent *evento)
{
    // A random letter colour changes with each whole repaint; a partial one (another tile
    // passing over) keeps it, or the letter would come out patched in two colours.
    if (coloreDipinto == -1 || aspetto.carattere != -1 || evento->rect().contains(rect()))
        coloreDipinto = ColoreLettera(aspetto.carattere, *aspetto.generatore);
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::TextAntialiasing);
    DipingiTessera(pittore, size(), lettera, aspetto.maiuscolo, font(), sfondo, coloreDipinto, aspetto.luce,
                   aspetto.ombra);
}

void Tessera::showEvent(QShowEvent *)
{
    // The hand is loaded when a tile is first seen, so it costs nothing before the first frame.
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(CursoreRisorsa(QStringLiteral("Mano")));
}

void Tessera::mousePressEvent(QMouseEvent *evento)
{
    emit Premuta(this, static_cast<int>(evento->button()), ValoreModificatori(evento->modifiers()), evento->position());
}

void Tessera::mouseMoveEvent(QMouseEvent *evento)
{
    emit Mossa(this, static_cast<int>(evento->buttons()), ValoreModificatori(evento->modifiers()), evento->position());
}

void Tessera::mouseReleaseEvent(QMouseEvent *evento)
{
    emit Rilasciata(this, static_cast<int>(evento->button()), ValoreModificatori(evento->modifiers()),
                    evento->position(), evento->globalPosition().toPoint());
}
