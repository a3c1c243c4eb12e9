#pragma once

#include <QString>

// Makes the bundled metric-compatible faces available to the program.
void RegistraCaratteri();
// The family to use for a Windows font name: the installed one when present,
// else its bundled metric-compatible stand-in.
QString FamigliaCarattere(const QString &nomeWindows);
