#include "cards/scrittorescheda.h"

#include <QSaveFile>

#include "cards/errorifile.h"
#include "cards/formatoscheda.h"

ScrittoreScheda::ScrittoreScheda(QString percorso) : percorso(std::move(percorso)) {}

QString ScrittoreScheda::Scrivi(const TestataScheda &testata, const RigheScheda &righe) const
{
    QString errore;
    const QByteArray dati = CodificaScheda(testata, righe, &errore);
    if (!errore.isEmpty())
        return errore;
    QSaveFile file(percorso);
    // The explicit flush matters: Qt 6.4's commit() misses a failure of its own final
    // flush and would put a truncated card in place of the old one.
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.flush() || !file.commit())
        return DescrizioneErroreFile(file, percorso, true);
    return {};
}
