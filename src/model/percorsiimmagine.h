#pragma once

#include <QString>

// A picture inside the base folder F is stored as ".." and the rest of its path with "\"
// separators, so a card follows the program to another folder or another system.

// Paths outside F (including those that merely contain F further on) are kept whole.
QString ImmagineDaSalvare(const QString &percorso, const QString &cartellaBase);

// Every ".." becomes F, as cards have always been read; both separators are accepted.
QString ImmagineLetta(const QString &testo, const QString &cartellaBase);
