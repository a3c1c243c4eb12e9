#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "aspetto/colori.h"
#include "model/indicatoremodifica.h"
#include "model/statodisegno.h"
#include "model/testatascheda.h"

// The program-wide state, one instance for the whole run, with its start values.
struct StatoProgramma {
    // Folders and files, fixed at start from the base folder F.
    QString CartellaBase;
    QString FileTemporaneo;
    QString CartellaSchede;
    QString CartellaIcone;
    QString CartellaDisegni;
    // Where the child's coloured drawings are kept, and where they go when that cannot be written.
    QString CartellaColorati;
    QString CartellaImmagini;
    // The copy of a card with unsaved changes, for the next start after a crash.
    QString CartellaRecupero;

    std::array<QByteArray, 6> Suoni; // whole WAVE files, indexed as the effects

    TestataScheda Testata;
    IndicatoreModifica SchedaModificata;
    QString PercorsoScheda;

    int MaxRighe = 20;
    bool ImmaginiProporzionate = true;
    qint32 ContaAvvii = 0;
    int ModoProgetto = 0; // 1 = project mode
    bool Maiuscolo = true;
    bool Minuscole = false; // the school has moved on to small letters: every card shows them
    bool AnimaTessere = true;
    bool SuoniAttivi = true;
    bool Voce = true; // a completed word is said aloud
    int Zoom = -1;    // a percentage from 100 to 300, or -1: the screen decides
    bool Blocco = false; // in play mode, only a click confirms leaving the program: no stray key ends a lesson
    Colore ColoreTrasparente = RGB(85, 106, 142);
    Colore SfondoBmp = RGB(192, 192, 192);
    Colore ColoreGriglia = RGB(255 - 85, 255 - 106, 255 - 142); // complement of ColoreTrasparente
    int LivelliUndo = 50;

    StatoDisegno Disegno;
    int StrumentoCorrente = Strumento::Matita;
    int StrumentoPrecedente = Strumento::Matita;
};
