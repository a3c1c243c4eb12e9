#pragma once

#include <QString>

// The path of the file in a resource folder (":/sounds") whose name matches without
// regard to case, or an empty text when none does.
QString PercorsoRisorsa(const QString &cartella, const QString &nomeFile);
