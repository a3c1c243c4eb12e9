#pragma once

#include <QString>

#include "formati/fileini.h"

// The program's settings store: single keys of Velumbo.ini in the base folder, in the
// section named by Sezione. Each call opens and closes the file.
class WRini {
public:
    explicit WRini(const QString &cartellaBase);

    QString Sezione; // "" is taken as "Option" at the next read or write

    const QString &IniPath() const { return file.Percorso(); }
    QString MotivoNonLetto() const { return file.MotivoNonLetto(); }

    QString LeggiINI(const QString &chiave, const QString &predefinito);
    bool ScriviINI(const QString &chiave, const QString &valore);

private:
    void SezionePredefinita();

    FileIni file;
};
