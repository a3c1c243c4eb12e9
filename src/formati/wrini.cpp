/*
 * Reads and writes single keys of Velumbo.ini under the base folder through FileIni, and puts
 * "Option" in an empty Sezione before each access.
 */
#include "formati/wrini.h"

#include "formati/percorsi.h"

WRini::WRini(const QString &cartellaBase) : file(UnisciPercorso(cartellaBase, QStringLiteral("Velumbo.ini"))) {}

QString WRini::LeggiINI(const QString &chiave, const QString &predefinito)
{
    SezionePredefinita();
    return file.Leggi(Sezione, chiave, predefinito);
}

bool WRini::ScriviINI(const QString &chiave, const QString &valore)
{
    SezionePredefinita();
    return file.Scrivi(Sezione, chiave, valore);
}

void WRini::SezionePredefinita()
{
    if (Sezione.isEmpty())
        Sezione = QStringLiteral("Option");
}
