#pragma once

#include <QtGlobal>
#include <random>

// The program's seeded generator of uniform fractions in [0, 1). Seeding from the clock mixes
// the clock into the current state instead of restarting it, so two seedings within the same
// second still go on to different numbers.
class GeneratoreCasuale {
public:
    explicit GeneratoreCasuale(quint32 seme = 1);

    // The one generator the whole program shares.
    static GeneratoreCasuale &Programma();

    // Restarts the sequence: the same seed always gives the same numbers.
    void Semina(quint32 seme);
    // Restarts the sequence and keeps the clock out of it from then on, so a whole run repeats
    // itself: screenshots that must not change from one run to the next.
    void Fissa(quint32 seme);
    void Rimescola(quint32 valore);
    // Mixes in the time of day in milliseconds.
    void SeminaDalloraio();

    // A multiple of 2^-24, like a single-precision fraction, so it converts to float exactly
    // and never rounds up to 1.
    double Prossimo();

    // r x (b - a + 1) + a in single precision, after seeding from the clock: from a included
    // to b + 1 excluded.
    float NumeroCasuale(float a, float b);

private:
    std::mt19937 motore;
    bool fisso = false;
};
