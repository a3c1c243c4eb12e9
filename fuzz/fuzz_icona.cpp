// libFuzzer entry point for Pixelotto's reader: any bytes, opened as an icon or fitted as any
// picture, are refused with a reason or give a 32 x 32 icon, without a fault; an icon read is
// written as ICO and as BMP, and the ICO reads back the same.

#include <QFile>
#include <QTemporaryDir>

#include "applicazionefuzz.h"
#include "iconeditor/fileicona.h"

namespace {
constexpr Colore Trasparente = RGB(85, 106, 142);
constexpr Colore SfondoBmp = RGB(192, 192, 192);


QString Scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    Verifica(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(dati) == dati.size());
    return percorso;
}

void VerificaLettura(const LetturaIcona &lettura)
{
    Verifica(lettura.icona.isNull() != lettura.errore.isEmpty());
    Verifica(lettura.icona.isNull() || lettura.icona.size() == QSize(32, 32));
}
} // namespace

extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    ApplicazioneSenzaSchermo("fuzz_icona");
    static QTemporaryDir cartella;
    const QString percorso =
        Scrivi(cartella.filePath(QStringLiteral("file")), QByteArray(reinterpret_cast<const char *>(dati), qsizetype(quanti)));
    const LetturaIcona aperta = LeggiIcona(percorso, Trasparente);
    VerificaLettura(aperta);
    VerificaLettura(AdattaFileInIcona(percorso, Trasparente));
    if (aperta.icona.isNull())
        return 0;
    const QString ico = Scrivi(cartella.filePath(QStringLiteral("riletta.ico")), DatiIco(aperta.icona, Trasparente));
    const LetturaIcona riletta = LeggiIcona(ico, Trasparente);
    Verifica(riletta.icona == aperta.icona);
    const QString bmp =
        Scrivi(cartella.filePath(QStringLiteral("riletta.bmp")), DatiBmp(aperta.icona, Trasparente, SfondoBmp));
    VerificaLettura(LeggiIcona(bmp, Trasparente));
    Verifica(!LeggiIcona(bmp, Trasparente).icona.isNull());
    return 0;
}
