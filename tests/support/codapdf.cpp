#include "support/codapdf.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

CodaPdf CodaPdf::DaAmbiente()
{
    return {qEnvironmentVariable("VELUMBO_CODA_PDF"), qEnvironmentVariable("VELUMBO_CARTELLA_PDF")};
}

QStringList CodaPdf::Pdf() const
{
    return QDir(cartella).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

QString CodaPdf::Attendi(const QStringList &prima) const
{
    const QDeadlineTimer scadenza(60'000);
    while (!scadenza.hasExpired()) {
        for (const QString &nome : Pdf()) {
            if (prima.contains(nome))
                continue;
            // The queue writes the file, then stops touching it: two equal sizes a moment apart.
            const QString percorso = QDir(cartella).filePath(nome);
            const qint64 dimensione = QFileInfo(percorso).size();
            QTest::qWait(300);
            if (dimensione > 0 && QFileInfo(percorso).size() == dimensione)
                return percorso;
        }
        QTest::qWait(200);
    }
    return {};
}

QImage RendiPdf(const QString &pdf, int dpi, const QString &cartella)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    const QString radice = QDir(cartella).filePath(QStringLiteral("pagina"));
    QProcess rendi;
    // Ghostscript's fonts draw a warning from poppler for every glyph, to no purpose here.
    rendi.setStandardErrorFile(QProcess::nullDevice());
    rendi.start(pdftoppm, {"-r", QString::number(dpi), "-png", "-singlefile", "-f", "1", pdf, radice});
    if (!rendi.waitForFinished() || rendi.exitStatus() != QProcess::NormalExit || rendi.exitCode() != 0)
        return {};
    return QImage(radice + QStringLiteral(".png"));
}
