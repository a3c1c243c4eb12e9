/*
 * Keeps the table of setting keys with their defaults, reads the settings from an INI object into
 * the program state, and writes them back. Each read first sets the INI object's current section,
 * then passes the table's default, so a missing key yields that default. A value that NumeroIni
 * does not accept for the given width leaves the state field as it was. Writing stores each number
 * as decimal text and raises the run count by one.
 */
#include "app/impostazioni.h"

#include <QList>
#include <algorithm>

#include "app/colori.h"
#include "app/statoprogramma.h"
#include "app/wrini.h"

namespace {
struct VoceIni {
    QString sezione;
    QString chiave;
    QString predefinito;
};

const QList<VoceIni> &Tabella()
{
    // Built once, on the first call, by a function-local static initialiser.
    static const QList<VoceIni> tabella = [] {
        QList<VoceIni> voci = {
            {QStringLiteral("PATH"), QStringLiteral("Count"), QString()}, // no value: the run count stays as it is
            {QStringLiteral("SETTING"), QStringLiteral("Adjust"), QStringLiteral("1")},
            {QStringLiteral("SETTING"), QStringLiteral("MaxItem"), QStringLiteral("20")},
            {QStringLiteral("EDITOR"), QStringLiteral("Trasparente"), QString::number(RGB(85, 106, 142))},
            {QStringLiteral("EDITOR"), QStringLiteral("SfondoBMP"), QString::number(RGB(192, 192, 192))},
            {QStringLiteral("EDITOR"), QStringLiteral("LivelliUndo"), QStringLiteral("50")},
            {QStringLiteral("EDITOR"), QStringLiteral("Griglia"), QStringLiteral("1")},
            {QStringLiteral("EDITOR"), QStringLiteral("Status"), QStringLiteral("1")},
        };
        // The colour dialog's custom colours: a grey ramp from white down to near-black.
        for (int i = 0; i < 16; ++i)
            voci.append({QStringLiteral("COLORS"), QString::number(i), QString::number(0xFFFFFF - i * 0x101010)});
        return voci;
    }();
    return tabella;
}

QString Leggi(WRini &ini, const QString &sezione, const QString &chiave)
{
    // The section is set before every read, because the INI object reads from whichever section
    // was set last.
    ini.Sezione = sezione;
    return ini.LeggiINI(chiave, PredefinitoIni(sezione, chiave));
}

void Scrivi(WRini &ini, const QString &sezione, const QString &chiave, qint64 valore)
{
    ini.Sezione = sezione;
    ini.ScriviINI(chiave, QString::number(valore));
}
} // namespace

QString PredefinitoIni(const QString &sezione, const QString &chiave)
{
    const QList<VoceIni> &tabella = Tabella();
    const auto voce = std::find_if(tabella.begin(), tabella.end(), [&](const VoceIni &v) {
        // Section and key match regardless of case, so "setting" finds the SETTING entry.
        return v.sezione.compare(sezione, Qt::CaseInsensitive) == 0 && v.chiave.compare(chiave, Qt::CaseInsensitive) == 0;
    });
    // A key missing from the table stops debug builds; release builds return an empty default.
    Q_ASSERT_X(voce != tabella.end(), "PredefinitoIni", "key missing from the settings table");
    return voce != tabella.end() ? voce->predefinito : QString();
}

void LeggiImpostazioni(WRini &ini, StatoProgramma &stato)
{
    const QString path = QStringLiteral("PATH");
    const QString setting = QStringLiteral("SETTING");
    const QString editor = QStringLiteral("EDITOR");

    if (const auto n = NumeroIni<qint32>(Leggi(ini, path, QStringLiteral("Count"))))
        stato.ContaAvvii = *n;
    // Any nonzero value means true, including the -1 that ScriviImpostazioni writes.
    if (const auto n = NumeroIni<qint64>(Leggi(ini, setting, QStringLiteral("Adjust"))))
        stato.ImmaginiProporzionate = *n != 0;
    // The card reader accepts 1 to 255 lines, so a hand-edited limit is held to that range.
    if (const auto n = NumeroIni<qint16>(Leggi(ini, setting, QStringLiteral("MaxItem"))))
        stato.MaxRighe = std::clamp<int>(*n, 1, 255);
    // Colours are read as signed 32-bit numbers, matching the width they are written back with.
    if (const auto n = NumeroIni<qint32>(Leggi(ini, editor, QStringLiteral("Trasparente"))))
        stato.ColoreTrasparente = *n;
    if (const auto n = NumeroIni<qint32>(Leggi(ini, editor, QStringLiteral("SfondoBMP"))))
        stato.SfondoBmp = *n;
    // A hand-edited negative limit keeps no history, as 0 does.
    if (const auto n = NumeroIni<qint16>(Leggi(ini, editor, QStringLiteral("LivelliUndo"))))
        stato.LivelliUndo = std::max<int>(0, *n);
}

void ScriviImpostazioni(WRini &ini, const StatoProgramma &stato)
{
    const QString setting = QStringLiteral("SETTING");
    const QString editor = QStringLiteral("EDITOR");

    // True is written as -1 and false as 0; reading treats any nonzero value as true.
    Scrivi(ini, setting, QStringLiteral("Adjust"), stato.ImmaginiProporzionate ? -1 : 0);
    Scrivi(ini, setting, QStringLiteral("MaxItem"), stato.MaxRighe);
    // A count past the 32-bit limit would not read back, and the first-run dialog would return.
    if (stato.ContaAvvii < std::numeric_limits<qint32>::max())
        Scrivi(ini, QStringLiteral("PATH"), QStringLiteral("Count"), stato.ContaAvvii + 1);
    // Colours are written as plain decimal numbers, in the same form as the table's defaults.
    Scrivi(ini, editor, QStringLiteral("Trasparente"), stato.ColoreTrasparente);
    Scrivi(ini, editor, QStringLiteral("SfondoBMP"), stato.SfondoBmp);
    Scrivi(ini, editor, QStringLiteral("LivelliUndo"), stato.LivelliUndo);
}
