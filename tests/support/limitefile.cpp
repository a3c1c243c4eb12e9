#include "support/limitefile.h"

#ifdef Q_OS_UNIX
LimiteFile::LimiteFile(rlim_t byte)
{
    if (getrlimit(RLIMIT_FSIZE, &prima) != 0)
        return;
    // Without this the kernel ends the process instead of failing the write.
    segnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit ridotto = prima;
    ridotto.rlim_cur = byte;
    attivo = setrlimit(RLIMIT_FSIZE, &ridotto) == 0;
}

LimiteFile::~LimiteFile()
{
    if (attivo)
        setrlimit(RLIMIT_FSIZE, &prima);
    if (segnale != SIG_ERR)
        std::signal(SIGXFSZ, segnale);
}
#endif
