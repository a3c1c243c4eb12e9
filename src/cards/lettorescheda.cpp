#include "cards/lettorescheda.h"

#include <QFile>

#include "cards/errorifile.h"

LettoreScheda::LettoreScheda(QString percorso) : percorso(std::move(percorso)) {}

LetturaScheda LettoreScheda::Leggi() const
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return {DescrizioneErroreFile(file, percorso, false), {}, {}};
    const QByteArray dati = file.read(DimensioneMassimaScheda);
    if (file.error() != QFileDevice::NoError)
        return {DescrizioneErroreFile(file, percorso, false), {}, {}};
    return DecodificaScheda(dati);
}
