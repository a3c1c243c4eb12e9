/*
 * Forwards each interface call to the main window's widgets, the random sequence or the program
 * state. It keeps no state of its own beyond the three references.
 */
#include "cards/pontescheda.h"

#include <QFileInfo>
#include <QPushButton>

#include "cards/areascheda.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "model/salvataggioscheda.h"
#include "model/sequenzacasuale.h"
#include "model/statoprogramma.h"

PonteScheda::PonteScheda(Form1 &form, SequenzaCasuale &sequenza, StatoProgramma &stato)
    : form(form)
    , sequenza(sequenza)
    , stato(stato)
{
}

QWidget *PonteScheda::FinestraScheda() { return &form; }

QWidget *PonteScheda::AreaDisegno() { return form.PicScheda; }

QString PonteScheda::TitoloScheda() const { return stato.Testata.Testi[0]; }

void PonteScheda::DisegnoNascosto()
{
    // Unchecks the drawing toggle, then shows again only the lines holding a loaded picture.
    form.Ck2->setChecked(false);
    for (int k = 0; k < form.NumeroRighe(); ++k)
        if (!form.Image1[k]->Immagine().isNull())
            form.PicLine[k]->show();
}

void PonteScheda::TastoRilasciatoAltrove(int tasto, int modificatori) { form.Form_KeyUp(tasto, modificatori); }

int PonteScheda::Shuffle(int inferiore, int superiore) { return sequenza.Shuffle(inferiore, superiore); }

void PonteScheda::NewRect() { form.NewRect(); }

void PonteScheda::AggiornaLayout() { form.AggiornaLayout(); }

QStringList PonteScheda::ParoleRighe() const
{
    QStringList parole;
    // PicLine is read only when the card has lines, so an empty card gives an empty list.
    if (form.HaRighe())
        for (const Riga *riga : form.PicLine)
            parole.append(riga->parola);
    return parole;
}

// Reads the first line, and the next method the first tile, so at least one of each must exist
// when they are called.
int PonteScheda::LarghezzaRiga() const { return form.PicLine[0]->width(); }

int PonteScheda::LarghezzaTessera() const { return form.P1[0]->width(); }

int PonteScheda::NumeroRighe() const { return form.HaRighe() ? form.NumeroRighe() : 0; }

QString PonteScheda::PercorsoImmagine(int riga) const { return form.Image1[riga]->percorso; }

void PonteScheda::ImpostaImmagine(int riga, const QString &percorso)
{
    const QString prima = form.Image1[riga]->percorso;
    // The card is marked changed only when the load succeeds and names another file: a save that
    // reloads the same path leaves the flag as it was.
    if (form.CaricaImmagineRiga(riga, percorso) && QFileInfo(prima) != QFileInfo(percorso))
        stato.SchedaModificata = true;
}

bool PonteScheda::SalvaScheda()
{
    return form.SchedaSalva(QString(), false);
}

QList<RigaDaSalvare> PonteScheda::RigheMostrate() const
{
    QList<RigaDaSalvare> righe;
    for (int k = 0; k < form.NumeroRighe(); ++k)
        righe.append({form.Image1[k]->percorso, form.PicLine[k]->parola});
    return righe;
}
