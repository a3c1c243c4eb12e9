/*
 * Opens the worksheet dialog for the card on screen, built from the lines as shown rather than as
 * last saved, with the documents folder as its starting place.
 */
#include "cards/foglioscheda.h"

#include <QStandardPaths>

#include "piattaforma/piattaforma.h"
#include "fogli/frmfoglio.h"
#include "model/salvataggioscheda.h"
#include "model/statoprogramma.h"

void StampaScheda(StatoProgramma &stato, Piattaforma &piattaforma, SchedaPerFoglio &scheda)
{
    const SchedaStampabile stampabile = SchedaDaStampare(
        stato.Testata, RigheDaSalvare(scheda.RigheMostrate(), stato.CartellaBase), stato.CartellaBase);
    FrmFoglio dialogo(scheda.FinestraScheda(), piattaforma, stampabile, !stato.Maiuscolo,
                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    piattaforma.EseguiDialogo(dialogo);
}
