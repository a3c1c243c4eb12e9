/*
 * Fills a throwaway card from a typed name: each letter of the name gets a label along the bottom
 * of the form, and each letter also gets a new line built from a random picture in the icon folder
 * and the word InputCheck returns for it. TogliEtichette brings the labels back to one hidden grey
 * label before each fill and whenever a card is unloaded. Once the lines exist, Tessere makes the
 * tiles for all their words and flies them in.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>

#include "piattaforma/piattaforma.h"
#include "formati/testo1252.h"
#include "cards/areascheda.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "drawing/lavagnadisegno.h"
#include "model/adattaimmagine.h"
#include "model/maschereimmagini.h"
#include "model/regoleparola.h"
#include "model/statoprogramma.h"

void Form1::TogliEtichette()
{
    // The first label is never deleted. Later labels copy its font and palette, and a one-letter
    // name is written into it.
    while (LblName.size() > 1) {
        delete LblName.back();
        LblName.pop_back();
    }
    LblName[0]->hide();
    // The letters start grey and turn red one by one as their lines are completed.
    QPalette tavolozza = LblName[0]->palette();
    tavolozza.setColor(QPalette::WindowText, palette().color(QPalette::Disabled, QPalette::WindowText));
    LblName[0]->setPalette(tavolozza);
}

void Form1::AutoFill(const QString &nome)
{
    if (!CheckChange())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SchedaScarica(false);
    TogliEtichette();
    // A card of its own, never saved: saving it must not write over the card shown before.
    stato.PercorsoScheda.clear();
    stato.Testata.ImmagineSfondo.clear();
    // Label 0 takes the first letter and each later letter gets a new label placed right after the
    // previous one. For "Anna", four labels sit side by side, starting at the card area's left
    // edge, 30 pixels above the form's bottom.
    for (qsizetype i = 0; i < nome.size(); ++i) {
        if (i > 0) {
            auto *etichetta = new QLabel(this);
            etichetta->setFont(LblName[0]->font());
            etichetta->setAlignment(Qt::AlignCenter);
            etichetta->setAttribute(Qt::WA_TranslucentBackground);
            etichetta->setPalette(LblName[0]->palette());
            LblName.push_back(etichetta);
        }
        QLabel *etichetta = LblName.back();
        etichetta->setText(stato.Minuscole ? Minuscole1252(nome.mid(i, 1)) : nome.mid(i, 1));
        etichetta->adjustSize();
        const QLabel *precedente = i > 0 ? LblName[i - 1] : nullptr;
        etichetta->move(precedente ? precedente->x() + precedente->width() : PicScheda->x(),
                        precedente ? precedente->y() : height() - 30);
        etichetta->show();
    }

    const QStringList immagini = QDir(stato.CartellaIcone).entryList(MaschereImmagini(), QDir::Files, QDir::Name);
    // A name must have fewer letters than the folder has pictures, so five pictures refuse a name
    // of five or more letters. The card just cleared is cleared again before leaving.
    if (nome.size() >= immagini.size()) {
        QApplication::restoreOverrideCursor();
        piattaforma.Messaggio(QStringLiteral("Non ci sono abbastanza immagini per la richiesta."), Icona::Critico);
        SchedaScarica(false);
        return;
    }

    QString testo;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const QString percorso = stato.CartellaIcone + immagini.at(sequenza.Shuffle(1, static_cast<int>(immagini.size()) - 1));
        const QString parola = InputCheck(percorso, Geometria.CapacitaRiga());
        const int prima = NumeroRighe();
        RigaAggiungi(parola, false);
        // A refused line leaves the count unchanged. The first letter's line fills the hidden
        // first slot, which also leaves the count at 1, so the check skips it.
        if (NumeroRighe() == prima && i > 0)
            break; // the line limit refused it
        testo += parola;
        const int k = NumeroRighe() - 1;
        Image1[k]->Carica(percorso);
        Image1[k]->percorso = percorso;
        if (stato.ImmaginiProporzionate || PercorsoIcona(percorso))
            ApplicaAdattamento(k);
    }
    lavagna->LoadBase(QString());
    QApplication::restoreOverrideCursor();
    // The first line takes the keyboard before the tiles fly in: a child need not wait for them.
    RigaCorrente = 0;
    SelezionaRiga(0);
    stato.SchedaModificata = false;
    Tessere(testo);
}
