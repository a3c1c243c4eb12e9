#pragma once

#include <QDir>
#include <QString>

#include "piattaforma/piattaforma.h"

// "Ho salvato <oggetto> nel file\n<percorso>".
QString MessaggioSalvato(const QString &percorso, const QString &oggetto);

// Writes the page as a PDF under a free name and tells the user where ("Ho salvato <oggetto> nel
// file ..."), or why it could not be written.
void SalvaPaginaPdf(Piattaforma &piattaforma, const QDir &cartella, const QString &nome, const DisegnaPagina &disegna,
                    const QString &oggetto);
