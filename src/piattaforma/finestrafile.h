#pragma once

#include <QString>

class Piattaforma;

// A request for the file dialog, as every file chooser of the program makes it.
struct RichiestaFile {
    QString Titolo;       // "": the dialog's own title
    QString Filtro;       // "description|pattern|..."; a pattern may hold masks separated by ";"
    QString Estensione;   // added when the user types a name without one
    int IndiceFiltro = 0; // 1-based filter shown first (0: the first); on confirmation, the one left selected
    QString Cartella;     // "": the dialog's own starting folder
    QString NomeIniziale;
};

// Mode 1 asks for a file to open, any other mode for a name to save under.
// Returns the chosen path, or "" when the user cancels.
QString FinestraFile(Piattaforma &piattaforma, RichiestaFile &richiesta, int modo);
