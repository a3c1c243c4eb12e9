#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <memory>

#include "piattaforma/linguaitaliana.h"
#include "model/statoprogramma.h"

class Form1;
class PiattaformaQt;
class WRini;

// The start routine: folders, sounds, settings store, platform services and the main window.
class Programma {
public:
    explicit Programma(const QString &cartellaBase);
    ~Programma();

    // False when the window was closed already, while the command line's card was opening:
    // the program then ends without entering its event loop.
    bool Avvia(const QStringList &argomenti);
    Form1 &Finestra() { return *form1; }

private:
    // Reading the system's fonts takes longer than everything else before the first frame;
    // a second thread does it while the window is built.
    std::unique_ptr<QThread> caratteri;
    StatoProgramma stato;
    LinguaItaliana italiano;
    std::unique_ptr<WRini> ini;
    std::unique_ptr<PiattaformaQt> piattaforma;
    std::unique_ptr<Form1> form1;
};
