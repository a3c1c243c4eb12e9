#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

// The printed page of a drawing, in millimetres from the top-left corner of the printable area.
struct ImpaginazioneStampa {
    static constexpr int PuntiTitolo = 12; // bold
    static constexpr double AltoTitolo = 10;

    QString titolo;
    double larghezza = 0; // of the printable area: the title is centred on it, the ruled lines span it
    QRectF disegno;       // the drawing stretched into it, with a thin black frame on its edge
    QList<double> righe;  // heights of the five ruled lines for the child's writing, top to bottom

    double XTitolo(double larghezzaTitolo) const { return (larghezza - larghezzaTitolo) / 2; }
};

// The page for a drawing of `pixel` size taken from the file `percorso`, on a printable area of
// `area` millimetres; nullopt when the drawing does not fit beside the title and the ruled lines.
std::optional<ImpaginazioneStampa> ImpaginaStampa(QSize pixel, const QString &percorso, QSizeF area);

// The refusal shown when ImpaginaStampa finds no room.
QString MessaggioFogliPiccoli(const QString &stampante);
