/*
 * Holds the default value of every settings key and looks one up. The table is built on first use
 * and then shared. PredefinitoIni matches section and key without regard to case. For an unlisted
 * key, a debug build stops at the assertion, and otherwise the result is an empty string.
 */
#include "formati/valoriini.h"

#include <QList>
#include <algorithm>

#include "aspetto/colori.h"

namespace {
struct VoceIni {
    QString sezione;
    QString chiave;
    QString predefinito;
};

const QList<VoceIni> &Tabella()
{
    // A function-local static is initialised on the first call only, and C++ makes that
    // initialisation thread-safe.
    static const QList<VoceIni> tabella = [] {
        QList<VoceIni> voci = {
            {QStringLiteral("PATH"), QStringLiteral("Count"), QString()}, // no value: the run count stays as it is
            {QStringLiteral("SETTING"), QStringLiteral("Adjust"), QStringLiteral("1")},
            {QStringLiteral("SETTING"), QStringLiteral("MaxItem"), QStringLiteral("20")},
            {QStringLiteral("SETTING"), QStringLiteral("Voce"), QStringLiteral("-1")},
            {QStringLiteral("SETTING"), QStringLiteral("Zoom"), QStringLiteral("-1")},
            {QStringLiteral("SETTING"), QStringLiteral("Minuscole"), QStringLiteral("0")},
            {QStringLiteral("SETTING"), QStringLiteral("Blocco"), QStringLiteral("0")},
            {QStringLiteral("EDITOR"), QStringLiteral("Trasparente"), QString::number(RGB(85, 106, 142))},
            {QStringLiteral("EDITOR"), QStringLiteral("SfondoBMP"), QString::number(RGB(192, 192, 192))},
            {QStringLiteral("EDITOR"), QStringLiteral("LivelliUndo"), QStringLiteral("50")},
            {QStringLiteral("EDITOR"), QStringLiteral("Griglia"), QStringLiteral("1")},
            {QStringLiteral("EDITOR"), QStringLiteral("Status"), QStringLiteral("1")},
        };
        // The colour dialog's custom colours: a grey ramp from white down to near-black.
        for (int i = 0; i < 16; ++i)
            voci.append({QStringLiteral("COLORS"), QString::number(i), QString::number(0xFFFFFF - i * 0x101010)});
        // The sixteen COLORS entries follow the fixed ones: i 0 gives 0xFFFFFF, i 1 gives 0xEFEFEF
        // and i 15 gives 0x0F0F0F.
        return voci;
    }();
    return tabella;
}
} // namespace

QString PredefinitoIni(const QString &sezione, const QString &chiave)
{
    const QList<VoceIni> &tabella = Tabella();
    const auto voce = std::find_if(tabella.begin(), tabella.end(), [&](const VoceIni &v) {
        // Both fields must match, so "setting" with "maxitem" finds the SETTING MaxItem entry;
        // find_if stops at the first match.
        return v.sezione.compare(sezione, Qt::CaseInsensitive) == 0 && v.chiave.compare(chiave, Qt::CaseInsensitive) == 0;
    });
    Q_ASSERT_X(voce != tabella.end(), "PredefinitoIni", "key missing from the settings table");
    return voce != tabella.end() ? voce->predefinito : QString();
}
