#include "model/voce.h"

#include "piattaforma/piattaforma.h"
#include "formati/testo1252.h"
#include "model/statoprogramma.h"

void PronunciaParola(Piattaforma &piattaforma, const StatoProgramma &stato, const QString &parola)
{
    // Words are held in capitals, which a speech synthesizer may spell out letter by letter.
    if (stato.Voce && stato.ModoProgetto != 1)
        piattaforma.Pronuncia(Minuscole1252(parola));
}
