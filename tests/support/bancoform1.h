#pragma once

#include <QTemporaryDir>
#include <memory>

#include "formati/wrini.h"
#include "cards/form1.h"
#include "model/statoprogramma.h"
#include "support/fakepiattaforma.h"

// A main window on a fresh base folder, answered by the fake platform services.
struct BancoForm1 {
    BancoForm1();

    // Writes the settings file before the window reads it.
    void ScriviIni(const QByteArray &contenuto);
    QString Ini() const;
    // A later run's start (no first-run dialog), the window shown.
    void Avvia();
    // A small picture in the icon folder; its name makes the word.
    QString Immagine(const QString &nome) const;
    // Left click on a child control, through the window as a user's click arrives.
    void Clic(QWidget *controllo, QPoint punto = {-1, -1}, Qt::KeyboardModifiers modificatori = {});

    QTemporaryDir base;
    StatoProgramma stato;
    FakePiattaforma piattaforma;
    std::unique_ptr<WRini> ini;
    std::unique_ptr<Form1> form;
};
