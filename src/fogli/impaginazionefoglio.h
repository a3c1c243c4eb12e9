#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

// The three worksheets a card prints as.
enum class TipoFoglio {
    Caselle,  // each line's picture and an empty box per letter
    Ricalco,  // each word in outline to trace over a writing band, then an empty band
    Tessere,  // the card's letters as jigsaw tiles to cut out, with the pictures
};

struct OpzioniFoglio {
    TipoFoglio tipo = TipoFoglio::Caselle;
    bool minuscole = false;
    bool primaLettera = false; // the first letter of each word is given
    int copie = 1;             // 1 or 2 copies of the sheet on a page, one above the other
};

// One card line as a sheet needs it.
struct RigaFoglio {
    QString parola;
    bool immagine = true; // false: the picture is missing, a box with "?" stands in its place
};

// A thing on a page, in millimetres from the top-left corner of its copy of the sheet.
struct ElementoFoglio {
    enum Tipo { Immagine, Casella, Tracciato, Fascia, Tessera };
    Tipo tipo;
    QRectF rett;
    QString testo; // a box's or a band's given letter, the word to trace, a tile's letter
    int riga = 0;  // the card line, 0 first
};

struct PaginaFoglio {
    QList<ElementoFoglio> elementi;
};

// A laid-out sheet: each page holds `copie` copies, each copy `altezzaCopia` millimetres high
// with its own heading (title, "Nome: ____ Data: ____") and page number.
struct Foglio {
    static constexpr double AltoIntestazione = 22; // title and name line
    static constexpr double AltoPiede = 7;         // page number
    static constexpr double Spazio = 5;            // between lines and around pictures

    QString titolo;
    double larghezza = 0;
    double altezzaCopia = 0;
    int copie = 1;
    QList<PaginaFoglio> pagine;
};

// The width in millimetres of a text written with letters `altezza` millimetres tall.
using MisuraTesto = std::function<double(const QString &testo, double altezza)>;

// Lays the card's lines out on pages of a printable area of `area` millimetres. Words too long
// for a row continue on the next row, and rows that do not fit go to the next page, so nothing
// ever leaves the page; a card without words gives one page with just its heading.
Foglio ImpaginaFoglio(const QString &titolo, const QList<RigaFoglio> &righe, const OpzioniFoglio &opzioni,
                      QSizeF area, const MisuraTesto &misura);
