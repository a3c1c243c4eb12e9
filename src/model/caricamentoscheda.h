#pragma once

#include <QString>
#include <functional>

#include "app/piattaforma.h"
#include "model/testatascheda.h"

// Turns the entries of a card just read into lines and tells the user what did not come.
class CaricamentoScheda {
public:
    // Adds a line with that picture and word; false when the picture exists but cannot be
    // shown, and then no line was added.
    using AggiungiRiga = std::function<bool(const QString &immagine, const QString &parola)>;

    CaricamentoScheda(Piattaforma &piattaforma, QString cartellaBase, int maxRighe);

    // Adds a line for every entry whose picture exists, stopping with a warning once
    // maxRighe lines are there, and returns how many lines it added.
    int CaricaRighe(const RigheScheda &righe, const AggiungiRiga &aggiungi);

    // The added lines' words, each trimmed, one after another: the letters of the tiles.
    QString ParoleAggiunte() const;

    // The comment's part before "#", then a warning when not every entry became a line.
    void MessaggiFinali(const QString &commento) const;

private:
    Piattaforma &piattaforma;
    QString cartellaBase;
    int maxRighe;
    qsizetype voci = 0;
    qsizetype aggiunte = 0;
    QString parole;
};
