// libFuzzer entry point for the settings file Velumbo.ini: whatever bytes it holds, the settings
// read from it stay in their ranges, and the settings written back read back the same.

#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include "applicazionefuzz.h"
#include "formati/wrini.h"
#include "model/impostazioni.h"
#include "model/statoprogramma.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    static const QTemporaryDir cartella;
    WRini ini(cartella.path());
    {
        QFile file(ini.IniPath());
        Verifica(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Verifica(file.write(reinterpret_cast<const char *>(dati), qint64(quanti)) == qint64(quanti));
    }
    StatoProgramma letto;
    LeggiImpostazioni(ini, letto);
    Verifica(letto.MaxRighe >= 1 && letto.MaxRighe <= 255);

    ScriviImpostazioni(ini, letto);
    StatoProgramma riletto;
    LeggiImpostazioni(ini, riletto);
    const bool contato = letto.ContaAvvii < std::numeric_limits<qint32>::max();
    Verifica(riletto.ContaAvvii == letto.ContaAvvii + (contato ? 1 : 0));
    Verifica(riletto.MaxRighe == letto.MaxRighe && riletto.ImmaginiProporzionate == letto.ImmaginiProporzionate
             && riletto.ColoreTrasparente == letto.ColoreTrasparente && riletto.SfondoBmp == letto.SfondoBmp
             && riletto.LivelliUndo == letto.LivelliUndo);

    // Any text Windows-1252 can hold is kept as written.
    ini.Sezione = QStringLiteral("Prova");
    const QString testo = QStringLiteral("%1 città €").arg(quanti);
    Verifica(ini.ScriviINI(QStringLiteral("Testo"), testo) && ini.LeggiINI(QStringLiteral("testo"), QString()) == testo);
    return 0;
}
