#pragma once

#include <QStringList>

class QWidget;

// What the settings dialog needs from the card screen. The card's header itself is the
// program state's Testata.
class SchedaPerImpostazioni {
public:
    virtual ~SchedaPerImpostazioni() = default;

    // The main window, owner of the dialog.
    virtual QWidget *FinestraScheda() = 0;
    // Recompute the card's geometry from the header's line height, then lay out every line and
    // tile again from the header.
    virtual void NewRect() = 0;
    virtual void AggiornaLayout() = 0;
    // The words of the card's lines, line 1 first.
    virtual QStringList ParoleRighe() const = 0;
    // The width of the first line and of the model tile.
    virtual int LarghezzaRiga() const = 0;
    virtual int LarghezzaTessera() const = 0;
};
