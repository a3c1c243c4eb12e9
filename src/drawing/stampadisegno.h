#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class Piattaforma;

// The print button: asks, then prints the coloured drawing `disegno` with its title and the
// ruled lines on the first printer, at the size of the base picture (`dimensioneBase` pixels,
// taken from `percorsoBase`, which gives the title). Without a printer it offers to write the
// same page as a PDF file in `cartellaDisegni`, beside any earlier one rather than over it.
void StampaDisegno(Piattaforma &piattaforma, const QImage &disegno, QSize dimensioneBase, const QString &percorsoBase,
                   const QString &cartellaDisegni);
