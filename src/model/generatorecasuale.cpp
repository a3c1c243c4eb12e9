#include "model/generatorecasuale.h"

#include <QTime>

GeneratoreCasuale::GeneratoreCasuale(quint32 seme) : motore(seme) {}

GeneratoreCasuale &GeneratoreCasuale::Programma()
{
    static GeneratoreCasuale generatore(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
    return generatore;
}

void GeneratoreCasuale::Semina(quint32 seme)
{
    motore.seed(seme);
}

void GeneratoreCasuale::Fissa(quint32 seme)
{
    Semina(seme);
    fisso = true;
}

void GeneratoreCasuale::Rimescola(quint32 valore)
{
    // Skipping ahead by a clock-dependent count mixes the time in; reseeding the whole state
    // would cost more than the tile paint it serves.
    motore.discard(1 + valore % 61);
}

void GeneratoreCasuale::SeminaDalloraio()
{
    if (fisso)
        return;
    Rimescola(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
}

double GeneratoreCasuale::Prossimo()
{
    return static_cast<double>(motore() >> 8) / 16777216.0;
}

float GeneratoreCasuale::NumeroCasuale(float a, float b)
{
    SeminaDalloraio();
    return static_cast<float>(Prossimo()) * (b - a + 1.0f) + a;
}
