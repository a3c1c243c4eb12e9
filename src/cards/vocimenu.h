#pragma once

#include <QList>
#include <QStringList>

#include "piattaforma/piattaforma.h"

// Popup menu items from their texts: "#" marks an item checked, "@" a disabled one (each
// mark turned into a blank), and "-" a separator. An item's 1-based position in the list,
// separators counted, is what choosing it returns.
QList<VoceMenu> VociMenu(const QStringList &testi);
