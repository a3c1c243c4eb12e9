#include "model/lettorescheda.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "model/errorifile.h"

LettoreScheda::LettoreScheda(QString percorso) : percorso(std::move(percorso)) {}

LetturaScheda LettoreScheda::Leggi() const
{
    QFile file(percorso);
    // Only a regular file is opened: opening a FIFO waits for a writer that may never come,
    // and a device may never stop giving bytes. A folder is refused the same way.
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile())
        return {NonUnFile(percorso), {}, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {DescrizioneErroreFile(file, percorso, false), {}, {}};
    // Only what the file holds: reserving the whole limit for every card read costs more than the read.
    const QByteArray dati = file.read(std::min<qint64>(file.size(), DimensioneMassimaScheda));
    if (file.error() != QFileDevice::NoError)
        return {DescrizioneErroreFile(file, percorso, false), {}, {}};
    return DecodificaScheda(dati);
}
