// libFuzzer entry point for the card decoder: any bytes must be either rejected with a
// description or decoded into records that encode and decode back to themselves.

#include <cstdlib>

#include "cards/formatoscheda.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const LetturaScheda lettura = DecodificaScheda(QByteArray(reinterpret_cast<const char *>(dati), qsizetype(quanti)));
    if (!lettura.errore.isEmpty())
        return 0;
    QString errore;
    const QByteArray codificata = CodificaScheda(lettura.testata, lettura.righe, &errore);
    if (!errore.isEmpty())
        std::abort();
    const LetturaScheda riletta = DecodificaScheda(codificata);
    if (!riletta.errore.isEmpty() || !(riletta.testata == lettura.testata) || !(riletta.righe == lettura.righe))
        std::abort();
    return 0;
}
