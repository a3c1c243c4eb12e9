#pragma once

#include <QString>

struct StatoProgramma;

// The base folder F for a program in the folder programma (scrivibile: that folder can be
// written): the program's folder when it is a writable portable install (it holds the Schede
// folder), otherwise the per-user data folder. A per-user folder is seeded once, on first
// use, with sample content: the program folder's own when it holds Schede (a read-only stick
// or disc), else the content installed with the program.
QString CartellaBase(const QString &programma, bool scrivibile);

// The same for the running executable's folder.
QString CartellaBase();

// Fixes the program's files and data folders under F and creates the folders that are missing.
void PreparaCartelle(StatoProgramma &stato, const QString &cartellaBase);
