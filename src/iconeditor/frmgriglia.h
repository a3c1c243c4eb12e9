#pragma once

#include <QSizeF>
#include <QString>

class Piattaforma;
class QPainter;

// The blank sheet for designing an icon on paper: 32 x 32 squares of 15 screen pixels and three
// boxes for a title, an author and a date, at the size it has on a 96-dpi screen.
void DisegnaGrigliaVuota(QPainter &pittore, QSizeF areaMm);

// Prints the sheet on the first printer; with none, offers it as a PDF of that name in the
// folder, made if missing. A printer failure is left unsaid, as the sheet can simply be printed again.
void StampaGrigliaVuota(Piattaforma &piattaforma, const QString &cartellaPdf, const QString &nomePdf);
