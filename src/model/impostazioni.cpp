/*
 * Moves the program state to and from the INI file one key at a time. Each read falls back to the
 * key's default, and a stored text that does not parse as a number leaves the field as it was.
 * Flags are written as -1 or 1 and read back as any non-zero value.
 */
#include "model/impostazioni.h"

#include <algorithm>

#include "formati/wrini.h"
#include "aspetto/zoom.h"
#include "model/statoprogramma.h"

namespace {
QString Leggi(WRini &ini, const QString &sezione, const QString &chiave)
{
    // Sezione is state kept on the shared WRini, so it is set before every read, and the default
    // is looked up for the same section and key.
    ini.Sezione = sezione;
    return ini.LeggiINI(chiave, PredefinitoIni(sezione, chiave));
}

void Scrivi(WRini &ini, const QString &sezione, const QString &chiave, qint64 valore)
{
    ini.Sezione = sezione;
    ini.ScriviINI(chiave, QString::number(valore));
}
} // namespace

void LeggiImpostazioni(WRini &ini, StatoProgramma &stato)
{
    const QString path = QStringLiteral("PATH");
    const QString setting = QStringLiteral("SETTING");
    const QString editor = QStringLiteral("EDITOR");

    // ScriviImpostazioni stores ContaAvvii + 1, and that raised value is what this read loads next
    // time.
    if (const auto n = NumeroIni<qint32>(Leggi(ini, path, QStringLiteral("Count"))))
        stato.ContaAvvii = *n;
    if (const auto n = NumeroIni<qint64>(Leggi(ini, setting, QStringLiteral("Adjust"))))
        stato.ImmaginiProporzionate = *n != 0;
    // The card reader accepts 1 to 255 lines, so a hand-edited limit is held to that range.
    if (const auto n = NumeroIni<qint16>(Leggi(ini, setting, QStringLiteral("MaxItem"))))
        stato.MaxRighe = std::clamp<int>(*n, 1, 255);
    if (const auto n = NumeroIni<qint64>(Leggi(ini, setting, QStringLiteral("Voce"))))
        stato.Voce = *n != 0;
    if (const auto n = NumeroIni<qint64>(Leggi(ini, setting, QStringLiteral("Minuscole"))))
        stato.Minuscole = *n != 0;
    if (const auto n = NumeroIni<qint64>(Leggi(ini, setting, QStringLiteral("Blocco"))))
        stato.Blocco = *n != 0;
    // Zoom goes through LeggiZoom, so a stored value is checked by Zoom::Valido the same way here
    // as when it is read before the window exists.
    stato.Zoom = LeggiZoom(ini);
    if (const auto n = NumeroIni<qint32>(Leggi(ini, editor, QStringLiteral("Trasparente"))))
        stato.ColoreTrasparente = *n;
    if (const auto n = NumeroIni<qint32>(Leggi(ini, editor, QStringLiteral("SfondoBMP"))))
        stato.SfondoBmp = *n;
    // A hand-edited negative limit keeps no history, as 0 does.
    if (const auto n = NumeroIni<qint16>(Leggi(ini, editor, QStringLiteral("LivelliUndo"))))
        stato.LivelliUndo = std::max<int>(0, *n);
}

int LeggiZoom(WRini &ini)
{
    const auto n = NumeroIni<qint32>(Leggi(ini, QStringLiteral("SETTING"), QStringLiteral("Zoom")));
    // A missing or unparsable value gives Zoom::Automatico, and a parsed one passes through
    // Zoom::Valido.
    return n ? Zoom::Valido(*n) : Zoom::Automatico;
}

void ScriviImpostazioni(WRini &ini, const StatoProgramma &stato)
{
    const QString setting = QStringLiteral("SETTING");
    const QString editor = QStringLiteral("EDITOR");

    // Writes mirror the reads section by section, but Zoom is written straight from the state,
    // without the check made on reading.
    Scrivi(ini, setting, QStringLiteral("Adjust"), stato.ImmaginiProporzionate ? -1 : 0);
    Scrivi(ini, setting, QStringLiteral("MaxItem"), stato.MaxRighe);
    Scrivi(ini, setting, QStringLiteral("Voce"), stato.Voce ? -1 : 0);
    Scrivi(ini, setting, QStringLiteral("Minuscole"), stato.Minuscole ? 1 : 0);
    Scrivi(ini, setting, QStringLiteral("Zoom"), stato.Zoom);
    Scrivi(ini, setting, QStringLiteral("Blocco"), stato.Blocco ? 1 : 0);
    // A count past the 32-bit limit would not read back, and the first-run dialog would return.
    if (stato.ContaAvvii < std::numeric_limits<qint32>::max())
        Scrivi(ini, QStringLiteral("PATH"), QStringLiteral("Count"), stato.ContaAvvii + 1);
    Scrivi(ini, editor, QStringLiteral("Trasparente"), stato.ColoreTrasparente);
    Scrivi(ini, editor, QStringLiteral("SfondoBMP"), stato.SfondoBmp);
    Scrivi(ini, editor, QStringLiteral("LivelliUndo"), stato.LivelliUndo);
}
