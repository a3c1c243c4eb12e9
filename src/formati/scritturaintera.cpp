#include "formati/scritturaintera.h"

#include <QSaveFile>

bool ScriviPerIntero(QSaveFile &file, const QByteArray &dati)
{
    // The explicit flush matters: Qt 6.4's commit() misses a failure of its own final
    // flush and would put a truncated file in place of the old one.
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size() && file.flush() && file.commit();
}
