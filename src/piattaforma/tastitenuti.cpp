#include "piattaforma/tastitenuti.h"

#include <QKeyEvent>

void TastiTenuti::Premuto(const QKeyEvent &evento)
{
    if (evento.isAutoRepeat())
        return;
    // A press at the very time of the key's last release is the second half of a repeat.
    const auto rilascio = ultimoRilascio.constFind(evento.key());
    if (evento.timestamp() != 0 && rilascio != ultimoRilascio.cend() && *rilascio == evento.timestamp())
        return;
    premuti.insert(evento.key());
}

bool TastiTenuti::Rilasciato(const QKeyEvent &evento)
{
    if (evento.isAutoRepeat())
        return false;
    ultimoRilascio.insert(evento.key(), evento.timestamp());
    return premuti.remove(evento.key());
}
