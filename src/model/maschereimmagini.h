#pragma once

#include <QStringList>

// The file masks of the pictures a line can show: the chooser's filter and the name card's
// list both take these, so a picture one offers the other finds too.
QStringList MaschereImmagini();
