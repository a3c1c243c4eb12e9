#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class Piattaforma;

// The print button: asks, then prints the coloured drawing `disegno` with its title and the
// ruled lines on the first printer, at the size of the base picture (`dimensioneBase` pixels,
// taken from `percorsoBase`, which gives the title). Without a printer one question offers the
// same page as a PDF file, or the drawing as a picture when it is larger than an A4 page, named
// `nome` as the kept drawings are, in the first folder of `cartelle` that can be written, beside
// any earlier file rather than over it.
void StampaDisegno(Piattaforma &piattaforma, const QImage &disegno, const QString &nome, QSize dimensioneBase,
                   const QString &percorsoBase, const QStringList &cartelle);
