#pragma once

class QWidget;

// What the drawing board needs from the card screen that holds it.
class SchedaPerDisegno {
public:
    virtual ~SchedaPerDisegno() = default;

    // The main window, owner of the palette, and the card area the surface lies in.
    virtual QWidget *FinestraScheda() = 0;
    virtual QWidget *AreaDisegno() = 0;
    // The left edge of the help button, where the palette opens beside it.
    virtual int SinistraAiuto() const = 0;
    // Shows again every line that has a picture.
    virtual void MostraRigheConImmagine() = 0;
    // A key released while the palette has the keyboard, for the card screen's own handling.
    virtual void TastoRilasciatoAltrove(int tasto, int modificatori) = 0;
    // The next value of the card screen's random sequence over inferiore..superiore.
    virtual int Shuffle(int inferiore, int superiore) = 0;
};
