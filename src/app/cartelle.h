#pragma once

#include <QString>

struct StatoProgramma;

// The base folder F: the executable's folder when it is a writable portable install
// (it holds the Schede folder), otherwise the per-user data folder, seeded on first
// use with the sample content installed with the program.
QString CartellaBase();

// Fixes the program's files and data folders under F and creates the folders that are missing.
void PreparaCartelle(StatoProgramma &stato, const QString &cartellaBase);
