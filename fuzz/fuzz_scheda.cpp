// libFuzzer entry point for opening a card, every step of it that needs no window: the file
// read from disk, the decoder, the title, each line's picture looked up from the base folder,
// and the line limit. Any bytes must be either rejected with a description or give records
// that encode and decode back to themselves, and a card that keeps to the line limit.

#include <QFileInfo>

#include "applicazionefuzz.h"
#include "model/caricamentoscheda.h"
#include "model/formatoscheda.h"
#include "model/lettorescheda.h"
#include "model/testatascheda.h"
#include "piattaformamuta.h"

namespace {
// Small enough that the sample cards already reach it.
constexpr int MaxRighe = 5;

void VerificaCodifica(const LetturaScheda &lettura)
{
    QString errore;
    const QByteArray codificata = CodificaScheda(lettura.testata, lettura.righe, &errore);
    Verifica(errore.isEmpty());
    const LetturaScheda riletta = DecodificaScheda(codificata);
    Verifica(riletta.errore.isEmpty() && riletta.testata == lettura.testata && riletta.righe == lettura.righe);
}

void VerificaRighe(const LetturaScheda &lettura)
{
    PiattaformaMuta piattaforma;
    // The sample content's folder, so the pictures of the sample cards are found.
    CaricamentoScheda caricamento(piattaforma, QStringLiteral(VELUMBO_DATI), MaxRighe);
    int accettate = 0;
    QString parole;
    const int aggiunte = caricamento.CaricaRighe(lettura.righe, [&](const QString &immagine, const QString &parola) {
        const QFileInfo info(immagine);
        Verifica(info.exists());
        // As a window would, a line takes only a picture that is a file.
        if (!info.isFile())
            return RifiutoImmagine::NonUnFile;
        ++accettate;
        parole += parola.trimmed();
        return RifiutoImmagine::Nessuno;
    });
    Verifica(aggiunte == accettate && aggiunte <= MaxRighe && caricamento.ParoleAggiunte() == parole);
    // The limit is told only once reached, and only with entries left over.
    const bool limite = piattaforma.titoli == QStringList{QStringLiteral("Overflow")};
    Verifica(limite || piattaforma.titoli.isEmpty());
    Verifica(!limite || (aggiunte == MaxRighe && lettura.righe.Immagini.size() > MaxRighe));
    caricamento.MessaggiFinali(lettura.testata.Testi[1]);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const QString percorso = FileDellInput(dati, quanti, QStringLiteral("scheda.crd"));
    const LetturaScheda lettura = LettoreScheda(percorso).Leggi();
    if (!lettura.errore.isEmpty())
        return 0;
    // The card as opened saves and reads back as it is.
    VerificaCodifica(lettura);
    VerificaRighe(lettura);
    return 0;
}
