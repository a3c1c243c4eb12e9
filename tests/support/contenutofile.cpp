/*
 * Reads or replaces a whole file and reports failure as empty bytes or false; a short write also
 * counts as failure.
 */
#include "support/contenutofile.h"

#include <QFile>

QByteArray Contenuto(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ScriviContenuto(const QString &percorso, const QByteArray &byte)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(byte) == byte.size();
}
