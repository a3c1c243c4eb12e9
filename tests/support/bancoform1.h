#pragma once

#include <QTemporaryDir>
#include <memory>

#include "app/statoprogramma.h"
#include "app/wrini.h"
#include "cards/form1.h"
#include "support/fakepiattaforma.h"

// A main window on a fresh base folder, answered by the fake platform services.
struct BancoForm1 {
    BancoForm1();

    // Writes the settings file before the window reads it.
    void ScriviIni(const QByteArray &contenuto);
    QString Ini() const;

    QTemporaryDir base;
    StatoProgramma stato;
    FakePiattaforma piattaforma;
    std::unique_ptr<WRini> ini;
    std::unique_ptr<Form1> form;
};
