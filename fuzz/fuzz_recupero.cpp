// libFuzzer entry point for the description beside a recovered card (Recupero/Scheda.json):
// any bytes are either rejected or give a title and a path that encode and decode back to
// themselves, the path empty or whole, since Ctrl+S writes there without asking. The card file
// beside it is the card reader's, fuzzed by fuzz_scheda.

#include <QFileInfo>

#include "applicazionefuzz.h"
#include "model/descrizionerecupero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const LetturaDescrizione letta =
        DecodificaDescrizione(QByteArray::fromRawData(reinterpret_cast<const char *>(dati), qsizetype(quanti)));
    if (!letta.errore.isEmpty())
        return 0;
    const QString &percorso = letta.descrizione.percorso;
    Verifica(percorso.isEmpty() || QFileInfo(percorso).isAbsolute());
    const LetturaDescrizione riletta = DecodificaDescrizione(CodificaDescrizione(letta.descrizione));
    Verifica(riletta.errore.isEmpty() && riletta.descrizione == letta.descrizione);
    return 0;
}
