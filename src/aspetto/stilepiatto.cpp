/*
 * Draws push, tool and bevel buttons flat and adds a frame around check and radio buttons, passing
 * every other element to the base style. Both drawPrimitive and drawControl end with the same
 * one-pixel frame helper, so the two paths give one look. Istanza builds a single proxy over a new
 * copy of the application's current style and parents it to the application; the QPointer goes
 * null if that object is destroyed, so the next call builds it again.
 */
#include "aspetto/stilepiatto.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace {
void Cornice(const QStyleOption *opzione, QPainter *pittore)
{
    // Saving and restoring keeps the caller's pen and brush for whatever the style draws next.
    pittore->save();
    pittore->setPen(opzione->palette.color(QPalette::Dark));
    pittore->setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the outline inside the rect: a 100 x 30 button gets a rectangle
    // from (0,0) to (99,29), its last pixel column and row.
    pittore->drawRect(opzione->rect.adjusted(0, 0, -1, -1));
    pittore->restore();
}
} // namespace

StilePiatto::StilePiatto(QStyle *base) : QProxyStyle(base) {}

StilePiatto *StilePiatto::Istanza()
{
    static QPointer<StilePiatto> stile;
    if (!stile) {
        // A fresh copy of the application's style: a proxy owns its base.
        stile = new StilePiatto(QStyleFactory::create(QApplication::style()->name()));
        stile->setParent(qApp);
    }
    return stile;
}

void StilePiatto::drawPrimitive(PrimitiveElement elemento, const QStyleOption *opzione, QPainter *pittore,
                                const QWidget *widget) const
{
    switch (elemento) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool:
    case PE_PanelButtonBevel: {
        // Sunken covers a button held down and On covers a checked toggle; either one picks the
        // Mid colour.
        const bool premuto = opzione->state & (State_Sunken | State_On);
        pittore->fillRect(opzione->rect, opzione->palette.brush(premuto ? QPalette::Mid : QPalette::Button));
        Cornice(opzione, pittore);
        return;
    }
    // Returning without drawing skips the base style's default-button and bevel frames, so the
    // flat panel's one-pixel frame is the only edge.
    case PE_FrameDefaultButton:
    case PE_FrameButtonBevel:
    case PE_FrameButtonTool:
        return;
    default:
        QProxyStyle::drawPrimitive(elemento, opzione, pittore, widget);
    }
}

void StilePiatto::drawControl(ControlElement elemento, const QStyleOption *opzione, QPainter *pittore,
                              const QWidget *widget) const
{
    const auto *pulsante = qstyleoption_cast<const QStyleOptionButton *>(opzione);
    // qstyleoption_cast gives null for options that are not button options, so only real button
    // options for check and radio buttons take this path.
    if (pulsante && (elemento == CE_CheckBox || elemento == CE_RadioButton)) {
        // Indicator and text move inside the frame, as inside a window's edge.
        QStyleOptionButton interno = *pulsante;
        // The copy is inset one pixel on each side to make room for the frame, which is then drawn
        // on the original rect.
        interno.rect.adjust(1, 1, -1, -1);
        QProxyStyle::drawControl(elemento, &interno, pittore, widget);
        Cornice(opzione, pittore);
        return;
    }
    QProxyStyle::drawControl(elemento, opzione, pittore, widget);
}
