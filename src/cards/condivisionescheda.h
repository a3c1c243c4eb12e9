#pragma once

#include <QString>

class Piattaforma;
struct StatoProgramma;

// What sharing a card needs of the card screen.
class SchedaPerCondivisione {
public:
    virtual ~SchedaPerCondivisione() = default;
    // Saves the card shown, asking for a file when it has none: false when it was not saved.
    virtual bool SalvaScheda() = 0;
};

// "Condividi scheda...": saves the card shown, names its missing pictures in a question, asks
// where to write the package ("<Titolo>.crdz" in the documents folder) and writes it.
void CondividiScheda(StatoProgramma &stato, Piattaforma &piattaforma, SchedaPerCondivisione &scheda);

// The card to open for a file chosen: a package is unpacked into the base folder first. ""
// when the package was refused, after telling the user why.
QString SchedaDaAprire(const QString &percorso, const QString &cartellaBase, Piattaforma &piattaforma);
