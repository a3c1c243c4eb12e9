#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "app/piattaformaqt.h"

// The print queue that writes each job as a PDF file, set up by scripts/prova.sh through
// scripts/coda_pdf.sh: VELUMBO_CODA_PDF names it, VELUMBO_CARTELLA_PDF is where its files go.
struct CodaPdf {
    QString nome;
    QString cartella;

    // Empty when the variables are not set: the test is then skipped.
    static CodaPdf DaAmbiente();
    bool Impostata() const { return !nome.isEmpty(); }
    QStringList Pdf() const;
    // The first PDF that was not among `prima`, once the queue has finished writing it; empty
    // after a minute without one.
    QString Attendi(const QStringList &prima) const;
};

// Page 1 of a PDF as pdftoppm renders it; a null image when it cannot.
QImage RendiPdf(const QString &pdf, int dpi, const QString &cartella);

// The real services with every question answered "Sì", printing on the queue.
class PiattaformaStampa : public PiattaformaQt {
public:
    explicit PiattaformaStampa(const QString &coda) : PiattaformaQt({}), coda(coda) {}
    Risposta Messaggio(const QString &, const QString &, Pulsanti, Icona) override { return Risposta::Si; }
    using Piattaforma::Messaggio;
    QStringList Stampanti() override { return {coda}; }

private:
    QString coda;
};
