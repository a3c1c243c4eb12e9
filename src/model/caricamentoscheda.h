#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "formati/rifiutoimmagine.h"
#include "piattaforma/piattaforma.h"
#include "model/testatascheda.h"

// Turns the entries of a card just read into lines and tells the user what did not come.
class CaricamentoScheda {
public:
    // Adds a line with that picture and word and gives Nessuno; else why the picture, which
    // exists, cannot be shown, and then no line was added.
    using AggiungiRiga = std::function<RifiutoImmagine(const QString &immagine, const QString &parola)>;

    CaricamentoScheda(Piattaforma &piattaforma, QString cartellaBase, int maxRighe);

    // Adds a line for every entry whose picture exists, stopping once maxRighe lines are there
    // (with a warning when entries are left unread), and returns how many lines it added.
    int CaricaRighe(const RigheScheda &righe, const AggiungiRiga &aggiungi);

    // Another picture of the card, its background, that is there but cannot be shown: it is
    // told with the lines' pictures.
    void AggiungiRifiuto(const QString &immagine, RifiutoImmagine rifiuto);

    // The added lines' words, each trimmed, one after another: the letters of the tiles.
    QString ParoleAggiunte() const;

    // The comment's part before "#", then a warning naming the pictures there but refused, and
    // one when an entry's picture was missing.
    void MessaggiFinali(const QString &commento) const;

private:
    Piattaforma &piattaforma;
    QString cartellaBase;
    int maxRighe;
    qsizetype aggiunte = 0;
    qsizetype mancanti = 0;
    // Each refused picture once, with its reason, in the order met.
    QList<std::pair<QString, RifiutoImmagine>> rifiutate;
    QString parole;
};
