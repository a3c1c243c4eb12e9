#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "aspetto/colori.h"

// The card's colours, stored in the file as seven 32-bit words in this order.
struct ColoriScheda {
    Colore ColoreCarattere = -1; // -1: each tile its own random colour, readable on ColoreSfondo
    Colore ColoreSfondo = 14804710;
    Colore SfondoRighe = 15462640;
    Colore ColoreTitolo = RGB(40, 70, 120); // dark, so the title reads on its light box
    Colore SfondoImmagini = 15462640;
    Colore Riservato1 = 0;
    Colore Riservato2 = 0;
    bool operator==(const ColoriScheda &) const = default;
};

// The header of the card shown; the defaults are a new card's values.
struct TestataScheda {
    static constexpr int VersioneProgramma = 1;

    QString Firma = QStringLiteral("CRD");
    int Versione = VersioneProgramma;
    std::array<QString, 4> Testi = {QStringLiteral("Nuova scheda"), {}, {}, {}}; // title, comment, reserved
    bool AnimaApertura = true;
    ColoriScheda Colori;
    int AltezzaRighe = 55;
    QString ImmagineSfondo;
    int NumeroRighe = 0;
    qint32 MaiuscoloScheda = 1;
    bool operator==(const TestataScheda &) const = default;
};

// The lines while a file is read or written: picture path and word of each line.
struct RigheScheda {
    QStringList Immagini;
    QStringList Parole;
    bool operator==(const RigheScheda &) const = default;
};

// Puts the new-card values into every field except Riservato1, Riservato2,
// ImmagineSfondo and Testi[3], which keep what they hold.
void CaricaValori(TestataScheda &testata);
