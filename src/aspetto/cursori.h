#pragma once

#include <QCursor>
#include <QString>

// The pointer picture of that name from resources/cursors, matched without regard to
// case; an unknown name gives the arrow.
QCursor CursoreRisorsa(const QString &nome);
