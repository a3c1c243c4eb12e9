#pragma once

#include <QString>
#include <limits>
#include <optional>

// The default of a key of the settings file; every key the program uses is listed in
// valoriini.cpp, so readers take their defaults from there.
QString PredefinitoIni(const QString &sezione, const QString &chiave);

// A value of the settings file as a decimal integer that fits in T; nullopt otherwise,
// and the reader then leaves its variable as it was.
template <typename T> std::optional<T> NumeroIni(const QString &valore)
{
    bool ok = false;
    const qlonglong numero = valore.toLongLong(&ok);
    if (!ok || numero < std::numeric_limits<T>::min() || numero > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(numero);
}
