#include "cards/programma.h"

#include <QApplication>
#include <QFontDatabase>

#include "aspetto/caratteri.h"
#include "piattaforma/piattaformaqt.h"
#include "formati/suoni.h"
#include "formati/wrini.h"
#include "aspetto/zoom.h"
#include "cards/form1.h"
#include "model/cartelle.h"
#include "model/impostazioni.h"

Programma::Programma(const QString &cartellaBase)
    : caratteri(QThread::create([] { QFontDatabase::families(); }))
{
    caratteri->start();
    PreparaCartelle(stato, cartellaBase);
    stato.Suoni = CaricaSuoni();
    ini = std::make_unique<WRini>(cartellaBase);
    Zoom::Applica(LeggiZoom(*ini));
    piattaforma = std::make_unique<PiattaformaQt>(stato.Suoni);
}

Programma::~Programma()
{
    caratteri->wait();
}

bool Programma::Avvia(const QStringList &argomenti)
{
    form1 = std::make_unique<Form1>(stato, *piattaforma, *ini);
    // Nothing on the first frame needs text, and looking fonts up costs more than the whole
    // frame, so the bundled faces come after it.
    QObject::connect(form1.get(), &Form1::PrimoFotogramma, form1.get(), &RegistraCaratteri, Qt::QueuedConnection);
    piattaforma->ImpostaProprietario(form1.get());
    form1->Form_Load(argomenti);
    return !form1->Scaricata();
}
