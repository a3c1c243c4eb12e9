#pragma once

#include <QDir>
#include <QString>

#include "app/piattaforma.h"

// `nome`.pdf in the folder, or "nome (2).pdf", "nome (3).pdf"... beside the files already there,
// so an earlier page is never written over.
QString PercorsoPdfLibero(const QDir &cartella, const QString &nome);

// Writes the page as a PDF under a free name and tells the user where ("Ho salvato <oggetto> nel
// file ..."), or why it could not be written.
void SalvaPaginaPdf(Piattaforma &piattaforma, const QDir &cartella, const QString &nome, const DisegnaPagina &disegna,
                    const QString &oggetto);
