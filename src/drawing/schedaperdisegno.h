#pragma once

#include <QString>

class QWidget;

// What the drawing board needs from the card screen that holds it.
class SchedaPerDisegno {
public:
    virtual ~SchedaPerDisegno() = default;

    // The main window, owner of the palette, and the card area the surface lies in.
    virtual QWidget *FinestraScheda() = 0;
    virtual QWidget *AreaDisegno() = 0;
    // The card's title, which names the drawing kept from it.
    virtual QString TitoloScheda() const = 0;
    // The page went away with the palette: every line that has a picture shows again and the
    // background button is up.
    virtual void DisegnoNascosto() = 0;
    // A key released while the palette has the keyboard, for the card screen's own handling.
    virtual void TastoRilasciatoAltrove(int tasto, int modificatori) = 0;
    // The next value of the card screen's random sequence over inferiore..superiore.
    virtual int Shuffle(int inferiore, int superiore) = 0;
};
