// libFuzzer entry point for the WAVE reader: any bytes are either refused or give PCM that the
// sound output can take, with samples that all come from the file.

#include <cstdlib>

#include "formati/suoni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const QByteArray file(reinterpret_cast<const char *>(dati), qsizetype(quanti));
    const std::optional<FormatoWav> wav = LeggiWav(file);
    if (!wav)
        return 0;
    if (wav->frequenza <= 0 || wav->canali <= 0 || (wav->bitPerCampione != 8 && wav->bitPerCampione != 16)
        || !file.contains(wav->campioni) || DurataMs(*wav) < 0)
        std::abort();
    return 0;
}
