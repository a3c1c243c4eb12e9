#include <QApplication>
#include <QLabel>
#include <utility>

#include "about/form2.h"
#include "aspetto/arrotonda.h"
#include "aspetto/cursori.h"
#include "piattaforma/piattaforma.h"
#include "piattaforma/ritmoanimazioni.h"
#include "formati/testo1252.h"
#include "cards/areascheda.h"
#include "cards/editorparola.h"
#include "cards/form1.h"
#include "cards/riga.h"
#include "drawing/lavagnadisegno.h"
#include "model/statoprogramma.h"
#include "model/voce.h"

namespace {
// A line's word and the next letter it needs, in capitals; empty once complete.
QString ProssimaLettera(const QString &parola, int posate)
{
    return Maiuscole1252(parola.mid(posate, 1));
}
} // namespace

void Form1::CollegaTessera(Tessera *tessera)
{
    connect(tessera, &Tessera::Premuta, this, &Form1::P1_MouseDown);
    connect(tessera, &Tessera::Mossa, this, &Form1::P1_MouseMove);
    connect(tessera, &Tessera::Rilasciata, this, &Form1::P1_MouseUp);
}

void Form1::P1_MouseDown(Tessera *tessera, int pulsante, int, QPointF punto)
{
    if (pulsante != Qt::LeftButton || tessera->parentWidget() != this)
        return;
    tessera->setCursor(CursoreRisorsa(QStringLiteral("Pugno")));
    // Where the way back ends: the place the tile was taken from.
    PercorsoTrascinamento = {tessera->pos(), QPoint()};
    PresaX = static_cast<float>(punto.x());
    PresaY = static_cast<float>(punto.y());
    tessera->raise();
    SuonaEffetto(1, true);
}

void Form1::P1_MouseMove(Tessera *tessera, int pulsanti, int, QPointF punto)
{
    if (pulsanti == Qt::LeftButton && tessera->parentWidget() == this)
        MoveMe(tessera, punto);
}

void Form1::MoveMe(Tessera *tessera, QPointF punto)
{
    const QPoint nuova = tessera->pos() + QPoint(Arrotonda(punto.x() - PresaX), Arrotonda(punto.y() - PresaY));
    PercorsoTrascinamento.last() = nuova;
    tessera->move(nuova);
    PercorsoTrascinamento.append(QPoint());
}

void Form1::VolaIndietro(Tessera *tessera, QList<QPoint> percorso)
{
    QPointer<Tessera> guardia = tessera;
    percorso.removeLast(); // the slot the next move would have filled
    RitmoAnimazioni::Cadenza cadenza(percorso.size(), RitmoAnimazioni::Ritorno);
    for (auto it = percorso.rbegin(); it != percorso.rend() && guardia && guardia->parentWidget() == this; ++it) {
        guardia->move(*it);
        cadenza.Passo();
    }
    // Taken from off the screen, it goes home rather than back out of reach.
    if (guardia && guardia->parentWidget() == this && !rect().contains(guardia->geometry()))
        guardia->move(guardia->casa);
}

bool Form1::ScivolaNellaCasella(QPointer<Tessera> tessera, int destinazione)
{
    const int generazione = generazioneTessere;
    if (stato.AnimaTessere) {
        RitmoAnimazioni::Cadenza cadenza(std::abs(destinazione - tessera->x()), letterePendenti.isEmpty()
                                                                                    ? RitmoAnimazioni::Incastro
                                                                                    : RitmoAnimazioni::IncastroSvelto);
        while (tessera && generazione == generazioneTessere && tessera->x() != destinazione) {
            tessera->move(tessera->x() + (destinazione > tessera->x() ? 1 : -1), tessera->y());
            cadenza.Passo();
        }
    }
    if (!tessera || generazione != generazioneTessere)
        return false;
    tessera->move(destinazione, tessera->y());
    return true;
}

void Form1::P1_MouseUp(Tessera *tessera, int pulsante, int, QPointF punto, QPoint globale)
{
    if (pulsante != Qt::LeftButton || tessera->parentWidget() != this)
        return;
    QPointer<Tessera> guardia = tessera;
    // This drag's own way back: another drag may begin while this tile is still moving.
    const QList<QPoint> percorso = std::exchange(PercorsoTrascinamento, {QPoint()});
    tessera->setCursor(CursoreRisorsa(QStringLiteral("Mano")));
    SuonaEffetto(1, true);
    if (!guardia || !guardia->geometry().intersects(PicScheda->geometry()))
        return;

    // Only the height decides the line: the tile must lie strictly within it.
    const int alto = globale.y() - Arrotonda(punto.y());
    const int basso = alto + guardia->height();
    int k = -1;
    for (int i = 0; i < NumeroRighe() && k < 0; ++i) {
        const int altoRiga = PicLine[i]->mapToGlobal(QPoint(0, 0)).y();
        if (altoRiga < alto && altoRiga + PicLine[i]->height() > basso)
            k = i;
    }
    if (k < 0) {
        VolaIndietro(guardia, percorso);
    } else {
        const int posate = TesserePosate(k);
        if (Maiuscole1252(guardia->lettera) != ProssimaLettera(PicLine[k]->parola, posate)) {
            SuonaEffetto(5, true);
            VolaIndietro(guardia, percorso);
        } else {
            Riga *riga = PicLine[k];
            guardia->setParent(riga);
            guardia->raise();
            guardia->show();
            SelezionaRiga(k);
            QCoreApplication::processEvents();
            if (guardia) {
                const QPoint casella = Geometria.PosizioneCasella(posate);
                const int sinistra = mapFromGlobal(globale).x() - PicScheda->x() - Arrotonda(punto.x());
                guardia->move(sinistra, casella.y());
                // Letters typed meanwhile wait for this one's slide and sound.
                const bool occupato = std::exchange(Occupato, true);
                if (ScivolaNellaCasella(guardia, casella.x())) {
                    if (posate + 1 == riga->parola.size()) {
                        ParolaCompleta(k);
                    } else {
                        QCoreApplication::processEvents();
                        SuonaEffetto(2, false);
                    }
                }
                Occupato = occupato;
                BattiLetterePendenti();
            }
        }
    }
}

void Form1::Form_KeyPress(QChar carattere)
{
    if (carattere == u'\r' || EditorAperto())
        return;
    Battitura(Maiuscola1252(carattere));
}

void Form1::Battitura(QChar lettera)
{
    letterePendenti.append(lettera);
    BattiLetterePendenti();
}

void Form1::BattiLetterePendenti()
{
    // While a tile slides, letters wait their turn and are played in order once it is in place.
    while (!Occupato && !letterePendenti.isEmpty()) {
        const QChar lettera = letterePendenti.front();
        letterePendenti.remove(0, 1);
        BattiLettera(lettera);
    }
}

void Form1::BattiLettera(QChar lettera)
{
    if (RigaCorrente < 0 || RigaCorrente >= NumeroRighe())
        return;
    const int k = RigaCorrente;
    const QString parola = PicLine[k]->parola;
    if (parola.isEmpty())
        return;
    const int posate = TesserePosate(k);
    if (ProssimaLettera(parola, posate) != QString(lettera)) {
        SuonaEffetto(5, true);
        return;
    }
    QPointer<Tessera> tessera;
    for (Tessera *libera : P1)
        if (libera->parentWidget() == this && Maiuscole1252(libera->lettera) == QString(lettera)) {
            tessera = libera;
            break;
        }
    if (!tessera)
        return;

    const QPoint casella = Geometria.PosizioneCasella(posate);
    tessera->setParent(PicLine[k]);
    tessera->raise();
    tessera->move(Geometria.RettTesto.left, casella.y());
    tessera->show();
    // A typed tile always slides from the start of the word to its slot; the letters typed
    // meanwhile wait for its slide and its sound, so none lands on a word not yet moved on from.
    Occupato = true;
    if (ScivolaNellaCasella(tessera, casella.x())) {
        if (posate + 1 == parola.size())
            ParolaCompleta(k);
        else
            SuonaEffetto(0, false);
    }
    Occupato = false;
}

void Form1::ParolaCompleta(int k)
{
    const QPointer<Riga> riga = PicLine[k];
    const int generazione = generazioneTessere;
    CheckName(k);
    QCoreApplication::processEvents();
    // These sound whatever the sound setting: they are the child's reward.
    piattaforma.BeepSistema();
    piattaforma.Beep(880, 50);
    piattaforma.Beep(660, 50);
    // A card opened, cleared or rebuilt meanwhile has no completed word to take away.
    if (riga && generazione == generazioneTessere && k < NumeroRighe() && PicLine[k] == riga) {
        PronunciaParola(piattaforma, stato, riga->parola);
        RigaFinita(k);
    }
}

void Form1::RigaFinita(int k)
{
    PicLine[k]->hide();
    lavagna->RigaCompletata(PicLine[k]->geometry());
    // The keyboard moves on to the next unfinished word: below, else above.
    if (k == RigaCorrente) {
        for (int i = k + 1; i < NumeroRighe(); ++i)
            if (!PicLine[i]->isHidden())
                return SelezionaRiga(i);
        for (int i = k - 1; i >= 0; --i)
            if (!PicLine[i]->isHidden())
                return SelezionaRiga(i);
    }
    if (Completata()) {
        lavagna->SchedaCompletata();
        ShowPal();
    }
}

void Form1::CheckName(int k)
{
    if (k >= static_cast<int>(LblName.size()) || LblName[0]->isHidden())
        return;
    QPalette tavolozza = LblName[k]->palette();
    tavolozza.setColor(QPalette::WindowText, AQColor(0x0000FF));
    LblName[k]->setPalette(tavolozza);
}

bool Form1::Completata() const
{
    return std::all_of(PicLine.begin(), PicLine.end(), [](const Riga *riga) { return riga->isHidden(); });
}

void Form1::ShowPal()
{
    SuonaEffetto(4, true);
    Form2 complimenti(this);
    piattaforma.EseguiDialogo(complimenti);
    lavagna->MostraTavolozza();
}
