#pragma once

#include <QString>

// Both "/" and "\" count as separators when a path is taken apart, so paths from
// Windows cards work here too; joins use "/", which Qt accepts on every platform.

bool EsisteFile(const QString &percorso);
QString UnisciPercorso(const QString &cartella, const QString &nome);

enum ModoPercorso { NomeBase = 2, Estensione = 3 };
QString ParteDelPercorso(const QString &percorso, int modo);

// Case-insensitive; conteggio 0 replaces every occurrence. The search resumes after
// each inserted replacement, so a replacement holding the search text is not searched again.
QString SostituisciTesto(const QString &testo, const QString &cerca, const QString &sostituto, int conteggio);
