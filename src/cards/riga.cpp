#include "cards/riga.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/modificatori.h"
#include "cards/immaginariga.h"

void DipingiTinta(QPainter &pittore, const QRect &area)
{
    pittore.save();
    pittore.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    pittore.fillRect(area, QColor(192, 192, 255));
    pittore.restore();
}

Riga::Riga(QWidget *genitore, int indice)
    : QWidget(genitore)
    , indice(indice)
{
    // Its background covers it whole: the card area is not filled beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Riga::ImpostaTinta(std::optional<QRect> area)
{
    // Selecting a line goes over every line: only the two that change are painted again.
    if (area != tinta) {
        tinta = area;
        update();
    }
    for (auto *immagine : findChildren<ImmagineRiga *>(Qt::FindDirectChildrenOnly))
        immagine->ImpostaTinta(area ? std::optional<QRect>(area->translated(-immagine->pos())) : std::nullopt);
}

void Riga::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    if (sfondo)
        sfondo(pittore);
    if (parolaVisibile && !parola.isEmpty()) {
        pittore.setPen(QColor(0x60, 0x60, 0x60));
        pittore.drawText(areaParola, Qt::AlignCenter, parola);
    }
    if (tinta)
        DipingiTinta(pittore, *tinta);
}

void Riga::mouseReleaseEvent(QMouseEvent *evento)
{
    emit Rilasciato(indice, static_cast<int>(evento->button()), ValoreModificatori(evento->modifiers()),
                    evento->position().toPoint());
}
