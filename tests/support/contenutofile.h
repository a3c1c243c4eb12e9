#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a file, empty when it cannot be read.
QByteArray Contenuto(const QString &percorso);
// Replaces a file's bytes; false when it cannot be written.
bool ScriviContenuto(const QString &percorso, const QByteArray &byte);
