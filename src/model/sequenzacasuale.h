#pragma once

#include <QList>
#include <QtGlobal>

class GeneratoreCasuale;

// A full-period linear congruential sequence over lower..upper: each value once before any
// repeats. One state serves every caller; a range of another size starts a new sequence.
class SequenzaCasuale {
public:
    explicit SequenzaCasuale(GeneratoreCasuale &generatore);

    // The next value of the sequence over inferiore..superiore; inferiore for an empty range.
    qint32 Shuffle(qint32 inferiore, qint32 superiore);

    qint32 Moltiplicatore() const { return a; }
    qint32 Incremento() const { return c; }

private:
    void Imposta(qint32 valori);

    GeneratoreCasuale &generatore;
    qint32 m = 0;
    qint32 a = 0;
    qint32 c = 0;
    qint32 x = 0;
};
