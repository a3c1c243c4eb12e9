#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "piattaforma/piattaforma.h"

// Qt file-dialog filter strings, one per filter: the description followed by the masks
// in parentheses, separated by spaces, which is the only form Qt parses.
QStringList FiltriQt(const QList<FiltroFile> &filtri);

// The extension a Qt filter string stands for, without the dot: "bmp" for "Bitmaps (*.bmp)";
// "" when its first mask is not a plain "*.extension".
QString EstensioneFiltro(const QString &filtroQt);
