/*
 * Maps drawing-tool numbers to a button picture and a pointer through one table searched by Cerca.
 */
#include "aspetto/iconestrumenti.h"

#include <QString>

#include "aspetto/cursori.h"
#include "aspetto/risorse.h"

namespace {
struct Immagini {
    int strumento;
    const char *pulsante; // in resources/strumenti; none for the colour picker, which has no button
    const char *puntatore; // in resources/cursors
};

const Immagini immagini[] = {
    {0, "matita", "matita"},   {1, "linea", "linea"}, {2, "rettangolo", "rect"}, {3, "ellisse", "oval"},
    {4, "secchiello", "fill"}, {5, "gomma", "gomma"}, {6, "aerografo", "Airb"},  {8, nullptr, "Point"},
};

// Returns a pointer into the static table, valid for the program's life, or nullptr for a number
// not listed, such as 7.
const Immagini *Cerca(int strumento)
{
    for (const Immagini &i : immagini)
        if (i.strumento == strumento)
            return &i;
    return nullptr;
}
} // namespace

QIcon IconaStrumento(int strumento, double ingrandimento)
{
    const Immagini *i = Cerca(strumento);
    // Tool 8 is listed but has no button, so it also gets a null icon.
    if (!i || !i->pulsante)
        return {};
    return IconaRisorsa(QStringLiteral(":/strumenti/") + QLatin1String(i->pulsante), ingrandimento);
}

QCursor CursoreStrumento(int strumento)
{
    const Immagini *i = Cerca(strumento);
    return i ? CursoreRisorsa(QLatin1String(i->puntatore)) : QCursor(Qt::ArrowCursor);
}
