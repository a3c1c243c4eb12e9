#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class Piattaforma;

// The print queue that writes each job as a PDF file, set up by scripts/prova.sh through
// scripts/coda_pdf.sh: VELUMBO_CODA_PDF names it, VELUMBO_CARTELLA_PDF is where its files go.
struct CodaPdf {
    static constexpr const char *SenzaCoda =
        "nessuna coda di stampa di prova: scripts/prova.sh la prepara con CUPS e cups-pdf (VELUMBO_CODA_PDF)";

    QString nome;
    QString cartella;

    // Nothing named when the variables are not set: the test is then skipped.
    static CodaPdf DaAmbiente();
    bool Impostata() const { return !nome.isEmpty(); }
    // The print server knows the queue.
    bool Presente() const;
    // Runs `stampa` with the real services, every question answered "Sì" and the queue as the
    // only printer; the PDF the queue wrote, empty after a minute without one.
    QString Stampa(const std::function<void(Piattaforma &)> &stampa) const;
    // The printable area on the queue's paper, in millimetres from the sheet's corner, and the sheet.
    QRectF AreaStampabile() const;
    QSizeF Foglio() const;

private:
    QStringList Pdf() const;
};

// Page 1 of a PDF as pdftoppm renders it; a null image when it cannot.
QImage RendiPdf(const QString &pdf, int dpi, const QString &cartella);
