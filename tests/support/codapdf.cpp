/*
 * Prints through a real PDF print queue named in the environment. Stampa gives the caller's
 * printing action a platform whose only printer is that queue and that answers every message yes,
 * then waits for a new PDF in the queue's folder to stop growing. Page geometry comes from a
 * QPrinter set to the queue, and RendiPdf turns page 1 into a PNG with pdftoppm.
 */
#include "support/codapdf.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "piattaforma/piattaformaqt.h"

namespace {
class PiattaformaStampa : public PiattaformaQt {
public:
    explicit PiattaformaStampa(const QString &coda) : PiattaformaQt({}), coda(coda) {}
    Risposta Messaggio(const QString &, const QString &, Pulsanti, Icona) override { return Risposta::Si; }
    using Piattaforma::Messaggio;
    QStringList Stampanti() override { return {coda}; }

private:
    QString coda;
};

QPageLayout Pagina(const QString &coda)
{
    QPrinter carta(QPrinter::HighResolution);
    carta.setPrinterName(coda);
    return carta.pageLayout();
}
} // namespace

CodaPdf CodaPdf::DaAmbiente()
{
    return {qEnvironmentVariable("VELUMBO_CODA_PDF"), qEnvironmentVariable("VELUMBO_CARTELLA_PDF")};
}

bool CodaPdf::Presente() const { return QPrinterInfo::availablePrinterNames().contains(nome); }

QStringList CodaPdf::Pdf() const
{
    return QDir(cartella).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

QString CodaPdf::Stampa(const std::function<void(Piattaforma &)> &stampa) const
{
    // Files already in the folder are ignored, so only this job's PDF can be returned.
    const QStringList prima = Pdf();
    PiattaformaStampa piattaforma(nome);
    stampa(piattaforma);
    const QDeadlineTimer scadenza(60'000);
    while (!scadenza.hasExpired()) {
        for (const QString &file : Pdf()) {
            if (prima.contains(file))
                continue;
            // The queue writes the file, then stops touching it: two equal sizes a moment apart.
            const QString percorso = QDir(cartella).filePath(file);
            const qint64 dimensione = QFileInfo(percorso).size();
            QTest::qWait(300);
            // An empty file counts as still being written.
            if (dimensione > 0 && QFileInfo(percorso).size() == dimensione)
                return percorso;
        }
        QTest::qWait(200);
    }
    return {};
}

QRectF CodaPdf::AreaStampabile() const { return Pagina(nome).paintRect(QPageLayout::Millimeter); }

QSizeF CodaPdf::Foglio() const { return Pagina(nome).fullRect(QPageLayout::Millimeter).size(); }

QImage RendiPdf(const QString &pdf, int dpi, const QString &cartella)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    // With -singlefile, pdftoppm adds .png to this root, which is the path read back below.
    const QString radice = QDir(cartella).filePath(QStringLiteral("pagina"));
    QProcess rendi;
    // Ghostscript's fonts draw a warning from poppler for every glyph, to no purpose here.
    rendi.setStandardErrorFile(QProcess::nullDevice());
    rendi.start(pdftoppm, {"-r", QString::number(dpi), "-png", "-singlefile", "-f", "1", pdf, radice});
    // waitForFinished gives up after its default 30 seconds; a timeout, a crash or a non-zero exit
    // all give a null image.
    if (!rendi.waitForFinished() || rendi.exitStatus() != QProcess::NormalExit || rendi.exitCode() != 0)
        return {};
    return QImage(radice + QStringLiteral(".png"));
}
