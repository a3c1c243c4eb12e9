#pragma once

#include <QString>

// Surrounding blanks removed, and only blanks: tabs and other control characters stay.
QString TogliSpazi(const QString &testo);
