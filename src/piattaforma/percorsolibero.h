#pragma once

#include <QDir>
#include <QString>

// "nome.estensione" in the folder, or "nome (2).estensione", "nome (3).estensione"... beside the
// files already there, so an earlier file is never written over.
QString PercorsoLibero(const QDir &cartella, const QString &nome, const QString &estensione);

// A title made fit to name a file on every system: the characters a file name cannot hold
// become spaces; `riserva` when nothing is left.
QString NomeDiFile(const QString &titolo, const QString &riserva);
