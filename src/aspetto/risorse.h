#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The path of the file in a resource folder (":/sounds") whose name matches without
// regard to case, or an empty text when none does.
QString PercorsoRisorsa(const QString &cartella, const QString &nomeFile);

// A PNG picture from the resources.
QPixmap PixmapRisorsa(const QString &percorso);

// A button picture from the resources (":/toolbar/apri" for apri.png): when the screen's zoom
// times the picture's own enlargement is more than 1, its version three times as large
// ("apri-3x.png"), so it stays sharp.
QIcon IconaRisorsa(const QString &percorso, double ingrandimento = 1);
