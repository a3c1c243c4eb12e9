#pragma once

#include <functional>
#include <utility>

// Whether the card on screen differs from its file. Every place that changes the card sets it,
// in every library; whoever keeps a copy of unsaved work (the recovery file) is told each time
// it is set, so no such place needs to know about that copy.
class IndicatoreModifica {
public:
    IndicatoreModifica &operator=(bool modificata)
    {
        valore = modificata;
        if (modificata && avviso)
            avviso();
        return *this;
    }
    operator bool() const { return valore; }

    // Called at every change; an empty function stops the calls.
    void AllaModifica(std::function<void()> funzione) { avviso = std::move(funzione); }

private:
    bool valore = false;
    std::function<void()> avviso;
};
