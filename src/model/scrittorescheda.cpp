/*
 * Encodes the card's header and lines, then writes the bytes to the path whole through QSaveFile.
 */
#include "model/scrittorescheda.h"

#include <QSaveFile>

#include "formati/scritturaintera.h"
#include "model/errorifile.h"
#include "model/formatoscheda.h"

ScrittoreScheda::ScrittoreScheda(QString percorso) : percorso(std::move(percorso)) {}

QString ScrittoreScheda::Scrivi(const TestataScheda &testata, const RigheScheda &righe) const
{
    QString errore;
    const QByteArray dati = CodificaScheda(testata, righe, &errore);
    // An encoding error returns before the file is opened, so the old file is untouched.
    if (!errore.isEmpty())
        return errore;
    QSaveFile file(percorso);
    if (!ScriviPerIntero(file, dati))
        return DescrizioneErroreFile(file, percorso, true);
    return {};
}
