#pragma once

#include <QFont>
#include <QStringList>
#include <QString>

// Makes the bundled metric-compatible faces available where neither Arial nor they are installed.
void RegistraCaratteri();
// A font for a Windows font name: the installed face when present, else its bundled
// metric-compatible stand-in. Resolved only when first drawn with, so it costs nothing at start.
QFont CarattereWindows(const QString &nomeWindows, bool grassetto, int punti);
