#pragma once

#include <QProxyStyle>

// Push and tool buttons drawn flat: their own background inside a one-pixel frame in the
// palette's dark colour, the mid colour while pressed or checked; check and option buttons
// keep their indicator and get the same frame. Colours come from the widget's palette at
// every paint, so a button recoloured later stays recoloured.
class StilePiatto : public QProxyStyle {
public:
    // One instance for the whole program, owned by the application.
    static StilePiatto *Istanza();

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption *opzione, QPainter *pittore,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption *opzione, QPainter *pittore,
                     const QWidget *widget = nullptr) const override;

private:
    explicit StilePiatto(QStyle *base);
};
