#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/piattaforma.h"

// Qt file-dialog filter strings, one per filter: the description followed by the masks
// in parentheses, separated by spaces, which is the only form Qt parses.
QStringList FiltriQt(const QList<FiltroFile> &filtri);
