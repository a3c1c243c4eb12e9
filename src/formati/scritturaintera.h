#pragma once

#include <QByteArray>

class QSaveFile;

// Opens file, writes dati and puts them in place of the old file. True only when every byte
// reached the disk; otherwise the old file keeps its bytes and file.error() tells why.
bool ScriviPerIntero(QSaveFile &file, const QByteArray &dati);
