#include "model/sequenzacasuale.h"

#include "model/generatorecasuale.h"

#include <algorithm>
#include <cmath>

namespace {
QList<qint32> FattoriPrimi(qint32 n)
{
    QList<qint32> fattori;
    for (qint32 t = 2; t <= n;) {
        if (n % t == 0) {
            if (fattori.isEmpty() || fattori.last() != t)
                fattori.append(t);
            n /= t;
        } else {
            ++t;
        }
    }
    return fattori;
}
} // namespace

SequenzaCasuale::SequenzaCasuale(GeneratoreCasuale &generatore) : generatore(generatore) {}

void SequenzaCasuale::Imposta(qint32 valori)
{
    m = valori;
    const QList<qint32> fattori = FattoriPrimi(m);
    qint32 p = 1;
    for (qint32 f : fattori)
        p *= f;
    if (m % 4 == 0)
        p *= 2;
    a = p + 1;
    // An increment sharing no factor with m is what makes the period full.
    c = static_cast<qint32>(std::floor(m * 0.66));
    if (!fattori.isEmpty()) {
        const auto divide = [this, &fattori] {
            return c % a == 0 || std::any_of(fattori.begin(), fattori.end(), [this](qint32 f) { return c % f == 0; });
        };
        while (divide())
            --c;
    }
    generatore.SeminaDalloraio();
    // Any start in 0..m-1: starting from 0 or 1 only would give every sequence one of two orders.
    x = std::min(m - 1, static_cast<qint32>(generatore.Prossimo() * m));
}

qint32 SequenzaCasuale::Shuffle(qint32 inferiore, qint32 superiore)
{
    const qint32 valori = superiore - inferiore + 1;
    if (valori < 1)
        return inferiore;
    if (valori != m)
        Imposta(valori);
    // The product can pass 32 bits for ranges above 46340 values; the remainder cannot.
    x = static_cast<qint32>((static_cast<qint64>(a) * x + c) % m);
    return x + inferiore;
}
