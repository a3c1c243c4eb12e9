#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

// While it lives, no file this process writes can grow beyond the given size: the write that
// crosses it fails as on a full disk. The limit holds even for root.
class LimiteFile {
public:
    explicit LimiteFile(rlim_t byte);
    ~LimiteFile();
    LimiteFile(const LimiteFile &) = delete;
    LimiteFile &operator=(const LimiteFile &) = delete;

    // False when the limit could not be set.
    bool Attivo() const { return attivo; }

private:
    rlimit prima{};
    void (*segnale)(int) = SIG_ERR;
    bool attivo = false;
};
#endif
