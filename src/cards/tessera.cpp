/*
 * Draws a letter tile into a cached pixmap and forwards its mouse presses, moves and releases as
 * signals that carry the tile, the button and modifier values and the point. The seed for the
 * random letter colour is drawn once at construction from the shared generator, so a tile keeps
 * the same colour across repaints. Painting rebuilds the cache only when the pixmap no longer fits
 * the widget or one of the inputs of the look changes.
 */
#include "cards/tessera.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "aspetto/cursori.h"
#include "aspetto/immaginedispositivo.h"
#include "piattaforma/modificatori.h"
#include "model/formatessera.h"
#include "model/generatorecasuale.h"
#include "model/pitturatessera.h"

Tessera::Tessera(QWidget *genitore, const AspettoTessere &aspetto)
    : QWidget(genitore)
    , aspetto(aspetto)
    , scelta(static_cast<quint32>(aspetto.generatore->Prossimo() * (1 << 24)))
{
    resize(LarghezzaTessera, AltezzaTessera);
    // On a zoomed screen the tile draws its own smooth outline, inside a mask a pixel larger.
    static const QRegion forma = RegioneTessera(), allargata = RegioneTesseraAllargata();
    // Both regions are function statics, built by the first tile and shared by every tile after
    // it.
    setMask(devicePixelRatioF() > 1 ? allargata : forma);
}

void Tessera::paintEvent(QPaintEvent *)
{
    const Colore coloreDipinto = ColoreLettera(aspetto.carattere, aspetto.sfondo, scelta);
    // The key holds the inputs of DipingiTessera apart from size and font. AdattaAlWidget covers
    // the size. A font change alone leaves the cached pixmap as it is.
    const auto chiave = std::tuple(lettera, aspetto.maiuscolo, sfondo, coloreDipinto, aspetto.luce, aspetto.ombra);
    if (!AdattaAlWidget(resa, *this) || chiave != chiaveResa) {
        resa = PixmapDispositivo(*this, size());
        resa.fill(Qt::transparent);
        QPainter pittore(&resa);
        pittore.setRenderHint(QPainter::TextAntialiasing);
        DipingiTessera(pittore, size(), lettera, aspetto.maiuscolo, font(), sfondo, coloreDipinto, aspetto.luce,
                       aspetto.ombra);
        chiaveResa = chiave;
    }
    QPainter(this).drawPixmap(0, 0, resa);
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
