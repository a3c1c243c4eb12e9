#include "cards/lettorescheda.h"

#include <QFile>
#include <QFileInfo>

#include "cards/errorifile.h"

LettoreScheda::LettoreScheda(QString percorso) : percorso(std::move(percorso)) {}

LetturaScheda LettoreScheda::Leggi() const
{
    QFile file(percorso);
    // Only a regular file is opened: opening a FIFO waits for a writer that may never come,
    // and a device may never stop giving bytes. A folder is refused the same way.
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile())
        return {DescrizioneErroreFile(file, percorso, false), {}, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {DescrizioneErroreFile(file, percorso, false), {}, {}};
    const QByteArray dati = file.read(DimensioneMassimaScheda);
    if (file.error() != QFileDevice::NoError)
        return {DescrizioneErroreFile(file, percorso, false), {}, {}};
    return DecodificaScheda(dati);
}
