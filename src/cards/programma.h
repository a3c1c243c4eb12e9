#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "app/statoprogramma.h"

class Form1;
class PiattaformaQt;
class WRini;

// The start routine: folders, sounds, settings store, platform services and the main window.
class Programma {
public:
    explicit Programma(const QString &cartellaBase);
    ~Programma();

    void Avvia(const QStringList &argomenti);
    Form1 &Finestra() { return *form1; }

private:
    StatoProgramma stato;
    QTranslator traduzioneQt;
    std::unique_ptr<WRini> ini;
    std::unique_ptr<PiattaformaQt> piattaforma;
    std::unique_ptr<Form1> form1;
};
