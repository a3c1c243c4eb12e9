/*
 * Builds the header and lines a card file is written with from the card on screen, then hands them
 * to ScrittoreScheda. The header passed in is copied and left unchanged.
 */
#include "model/salvataggioscheda.h"

#include "formati/percorsi.h"
#include "model/percorsiimmagine.h"
#include "model/scrittorescheda.h"

TestataScheda TestataDaSalvare(const TestataScheda &testata, const QString &percorso, const QString &sfondo)
{
    TestataScheda salvata = testata;
    // The first text always follows the base name of the path being written.
    salvata.Testi[0] = ParteDelPercorso(percorso, NomeBase);
    salvata.ImmagineSfondo = sfondo;
    return salvata;
}

RigheScheda RigheDaSalvare(const QList<RigaDaSalvare> &righe, const QString &cartellaBase)
{
    RigheScheda salvate;
    for (const RigaDaSalvare &riga : righe) {
        salvate.Immagini.append(ImmagineDaSalvare(riga.immagine, cartellaBase));
        salvate.Parole.append(riga.parola.trimmed());
    }
    // An empty card is still written with one blank line, so the file never holds zero lines.
    if (righe.isEmpty()) {
        salvate.Immagini.append(QString());
        salvate.Parole.append(QString());
    }
    return salvate;
}

QString SfondoDaSalvare(const QString &sfondoLavagna, const QString &sfondoScheda, const QString &cartellaBase)
{
    // An empty board background keeps the card's stored text as it is, with no path conversion.
    return sfondoLavagna.isEmpty() ? sfondoScheda : ImmagineDaSalvare(sfondoLavagna, cartellaBase);
}

QString SalvaScheda(const QString &percorso, const TestataScheda &testata, const QList<RigaDaSalvare> &righe,
                    const QString &sfondo, const QString &cartellaBase)
{
    return ScrittoreScheda(percorso).Scrivi(TestataDaSalvare(testata, percorso, sfondo),
                                            RigheDaSalvare(righe, cartellaBase));
}
