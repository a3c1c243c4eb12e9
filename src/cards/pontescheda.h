/*
 * Declares one bridge that implements five narrow interfaces over a single Form1, its random
 * sequence and the program state. Each client is handed the bridge through its own interface.
 */
#pragma once

#include "cards/condivisionescheda.h"
#include "cards/foglioscheda.h"
#include "cards/pixelottoscheda.h"
#include "drawing/schedaperdisegno.h"
#include "settings/schedaperimpostazioni.h"

class Form1;
class SequenzaCasuale;

// The card screen as the drawing board, the settings dialog, Pixelotto, sharing and worksheets
// see it: what they may ask of the main window, and nothing more.
class PonteScheda : public SchedaPerDisegno,
                    public SchedaPerImpostazioni,
                    public RighePerPixelotto,
                    public SchedaPerCondivisione,
                    public SchedaPerFoglio {
public:
    // Holds only references, so the form, sequence and state must outlive the bridge.
    PonteScheda(Form1 &form, SequenzaCasuale &sequenza, StatoProgramma &stato);

    QWidget *FinestraScheda() override;
    QWidget *AreaDisegno() override;
    QString TitoloScheda() const override;
    void DisegnoNascosto() override;
    void TastoRilasciatoAltrove(int tasto, int modificatori) override;
    int Shuffle(int inferiore, int superiore) override;

    void NewRect() override;
    void AggiornaLayout() override;
    QStringList ParoleRighe() const override;
    int LarghezzaRiga() const override;
    int LarghezzaTessera() const override;

    // These three serve RighePerPixelotto. NumeroRighe gives 0 while the card has no lines.
    int NumeroRighe() const override;
    QString PercorsoImmagine(int riga) const override;
    void ImpostaImmagine(int riga, const QString &percorso) override;

    bool SalvaScheda() override;

    // One entry per line, with its picture path and word, as the recovery copy writes them.
    QList<RigaDaSalvare> RigheMostrate() const override;

private:
    Form1 &form;
    SequenzaCasuale &sequenza;
    StatoProgramma &stato;
};
