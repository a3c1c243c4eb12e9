#pragma once

#include <QFileDevice>
#include <QString>

// Why an operation on the file at percorso failed, told the way the platform's own
// messages tell it.
QString DescrizioneErroreFile(const QFileDevice &file, const QString &percorso, bool scrittura);
