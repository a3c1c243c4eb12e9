#pragma once

#include <QString>

class Piattaforma;
struct StatoProgramma;

// Says a line's completed word aloud, so the child hears what was read and written. Silent in
// project mode, where words are being made rather than read, and with the voice turned off.
void PronunciaParola(Piattaforma &piattaforma, const StatoProgramma &stato, const QString &parola);
