#pragma once

#include <QString>

#include "fogli/disegnofoglio.h"
#include "fogli/impaginazionefoglio.h"

class Piattaforma;

// The sheet's name for its kind: "caselle", "ricalco", "tessere".
QString NomeTipoFoglio(TipoFoglio tipo);

// Prints the sheet on the first printer, laid out for its printable area. Without a printer one
// question offers the same pages as a PDF, saved where the adult chooses (starting in
// `cartella`), and one message says where it went.
void StampaFoglio(Piattaforma &piattaforma, const SchedaStampabile &scheda, const OpzioniFoglio &opzioni,
                  const QString &cartella);
