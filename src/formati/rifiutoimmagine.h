#pragma once

#include <QString>

// Why a picture file that is there gives no picture to show.
enum class RifiutoImmagine {
    Nessuno,
    NonUnFile,          // a folder, a FIFO, a device
    Illeggibile,        // the file cannot be opened
    FormatoSconosciuto, // no reader knows its bytes
    Danneggiata,
    Troncata,
    TroppoGrande,       // the size it declares is more than may be held
    TroppoComplessa,    // a metafile that would take too long to draw
};

// The reason in a few words, as a list of pictures gives it: "immagine troppo complessa".
QString DescriviRifiuto(RifiutoImmagine rifiuto);
// The same as a sentence of its own: "Immagine troppo complessa.".
QString FraseRifiuto(RifiutoImmagine rifiuto);
