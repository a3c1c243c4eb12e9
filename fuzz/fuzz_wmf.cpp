// libFuzzer entry point for the metafile reader, through the handler Qt's image reader uses:
// any bytes are either refused or drawn, without a fault, at the sizes the program shows them;
// the per-input timeout of the fuzz run (fuzz/bersagli.cmake) makes a slow drawing a finding.

#include <QBuffer>
#include <QImage>

#include "applicazionefuzz.h"
#include "formati/gestorewmf.h"


// fontconfig keeps its caches behind offsets rather than pointers, so LeakSanitizer, which
// looks after each input, takes the cache of each newly met font name for a leak.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    ApplicazioneSenzaSchermo("fuzz_wmf");
    QByteArray file(reinterpret_cast<const char *>(dati), qsizetype(quanti));
    const std::optional<MetafileWmf> wmf = MetafileWmf::Leggi(file);
    if (wmf) {
        const QSize naturale = wmf->DimensioneNaturale();
        Verifica(!wmf->Limiti().isEmpty() && !naturale.isEmpty()
                 && std::max(naturale.width(), naturale.height()) <= MetafileWmf::MassimoLato);
    }
    // Where the program shows a metafile: a line's picture of 55 pixels and a 700 x 440 page.
    // A picture too costly to draw may be refused; anything else must be drawn.
    for (const QSize posto : {QSize(55, 55), QSize(700, 440)}) {
        const QSize scalata = wmf ? wmf->DimensioneNaturale().scaled(posto, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) : posto;
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        GestoreWmf gestore;
        gestore.setDevice(&buffer);
        Verifica(!wmf || gestore.canRead());
        Verifica(gestore.option(QImageIOHandler::Size).toSize() == (wmf ? wmf->DimensioneNaturale() : QSize()));
        gestore.setOption(QImageIOHandler::ScaledSize, scalata);
        QImage immagine;
        const bool letta = gestore.read(&immagine);
        Verifica(!letta || wmf.has_value());
        Verifica(!letta || (immagine.size() == scalata && immagine.format() == QImage::Format_ARGB32));
    }
    return 0;
}
