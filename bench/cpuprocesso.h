#pragma once

#include <QtGlobal>
#include <ctime>

// CPU time of the whole process, every thread included, in nanoseconds.
inline qint64 CpuProcessoNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
