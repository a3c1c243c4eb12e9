#pragma once

#include <QString>
#include <QStringView>

// A file or folder of the source tree, such as u"tests/data/schede/tre_righe.crd" or u"data/Disegni".
// The tree's place is compiled into one file of the build only, so no test's own source names
// it and a compile cache serves clones in any folder.
QString Sorgente(QStringView percorso);
