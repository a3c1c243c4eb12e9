/*
 * Reads the 16 custom colours from section COLORS, each falling back to its key's default, and
 * shows the platform's colour dialog. On confirmation it writes all 16 back, including those the
 * user left unchanged.
 */
#include "piattaforma/sceglicolore.h"

#include "piattaforma/piattaforma.h"
#include "formati/valoriini.h"
#include "formati/wrini.h"

Colore ScegliColore(Piattaforma &piattaforma, WRini &ini, Colore iniziale, int flags)
{
    ini.Sezione = QStringLiteral("COLORS");
    ColoriPersonalizzati personalizzati;
    for (int i = 0; i < 16; ++i) {
        const QString chiave = QString::number(i);
        const QString predefinito = PredefinitoIni(ini.Sezione, chiave);
        // A key that is not a number stands for its place in the grey ramp.
        personalizzati[i] = NumeroIni<Colore>(ini.LeggiINI(chiave, predefinito)).value_or(predefinito.toInt());
    }

    const std::optional<Colore> scelto = piattaforma.ScegliColore(iniziale, personalizzati, flags & ColoriEspansi);
    // A cancelled dialog writes nothing, so the stored custom colours stay as they were.
    if (!scelto)
        return -1;
    for (int i = 0; i < 16; ++i)
        ini.ScriviINI(QString::number(i), QString::number(personalizzati[i]));
    return *scelto;
}
