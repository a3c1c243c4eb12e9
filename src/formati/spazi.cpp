/*
 * Moves two indices inward past U+0020 only; text that is all blanks gives an empty string.
 */
#include "formati/spazi.h"

QString TogliSpazi(const QString &testo)
{
    qsizetype inizio = 0, fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}
