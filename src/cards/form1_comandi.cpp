/*
 * Builds the main window's toolbar and the scroll arrows of the card area, and turns their clicks
 * into actions: each Cmd button reports its array index to Cmd_Click, while the capitals toggle
 * goes to Check1_Click and the background toggle to Ck2_Click. CambiaModo swaps play mode and
 * project mode. Only in project mode are the editing buttons (Cmd 0, 2, 4, 5, 6 and Ck2) visible,
 * and the way back to play rebuilds the letter tiles from the lines' words. The shared state is
 * stato (ModoProgetto, Maiuscolo, SchedaModificata) and the Cmd array that CreaBarra fills.
 */
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>

#include "about/finestraguida.h"
#include "about/frmsplash.h"
#include "aspetto/colori.h"
#include "aspetto/glifi.h"
#include "aspetto/immaginedispositivo.h"
#include "piattaforma/piattaforma.h"
#include "aspetto/risorse.h"
#include "cards/areascheda.h"
#include "cards/editorparola.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/pixelottoscheda.h"
#include "cards/pontescheda.h"
#include "cards/riga.h"
#include "cards/vocimenu.h"
#include "drawing/lavagnadisegno.h"
#include "model/statoprogramma.h"
#include "settings/frmsetting.h"

namespace {
// A toolbar slot: its left edge in pixels, the resource name under ":/toolbar/", and the tooltip
// as UTF-8 text.
struct VoceBarra {
    int sinistra;
    const char *icona;
    const char *suggerimento;
};

// Makes one 40×37 button on the top row at the slot's x; attivabile turns it into a toggle, as
// used for Check1, Ck1 and Ck2.
QPushButton *PulsanteBarra(QWidget *genitore, const VoceBarra &voce, bool attivabile)
{
    auto *pulsante = new QPushButton(genitore);
    pulsante->setGeometry(voce.sinistra, 0, 40, 37);
    // For example "apri" becomes the resource ":/toolbar/apri".
    pulsante->setIcon(IconaRisorsa(QStringLiteral(":/toolbar/") + QLatin1String(voce.icona)));
    pulsante->setIconSize(QSize(32, 32));
    pulsante->setToolTip(QString::fromUtf8(voce.suggerimento));
    pulsante->setCheckable(attivabile);
    // Clicks leave the keyboard with the card area.
    pulsante->setFocusPolicy(Qt::NoFocus);
    QPalette tavolozza = pulsante->palette();
    tavolozza.setColor(QPalette::Button, AQColor(0xEBF0F0));
    pulsante->setPalette(tavolozza);
    return pulsante;
}
} // namespace

// Slots sit 41 pixels apart from x = 10 up to x = 379, leaving 1 pixel between 40-pixel buttons.
// The Cmd index, not the order on screen, is what Cmd_Click switches on.
void Form1::CreaBarra()
{
    Cmd[1] = PulsanteBarra(this, {10, "apri", "Apri scheda     Ctrl+O"}, false);
    Check1 = PulsanteBarra(this, {51, "maiuscolo", "MAIUSCOLO\\minuscolo"}, true);
    Cmd[3] = PulsanteBarra(this, {92, "aiuto", "Help"}, false);
    Ck1 = PulsanteBarra(this, {133, "progetto", "Progetto     Ctrl+M"}, true);
    Cmd[0] = PulsanteBarra(this, {174, "nuova", "Nuova scheda     Ctrl+N"}, false);
    Cmd[4] = PulsanteBarra(this, {215, "aggiungi", "Aggiungi linea     Ctrl+A"}, false);
    Cmd[5] = PulsanteBarra(this, {256, "elimina", "Elimina linea     Ctrl+E"}, false);
    Cmd[2] = PulsanteBarra(this, {297, "salva", "Salva scheda     Ctrl+S"}, false);
    Ck2 = PulsanteBarra(this, {338, "sfondo", "Immagine sfondo     Ctrl+D"}, true);
    Cmd[6] = PulsanteBarra(this, {379, "opzioni", "Opzioni scheda     F12"}, false);
    // The card starts in play mode: only open, capitals, help and project stay visible until
    // CambiaModo shows the rest.
    for (int i : {0, 2, 4, 5, 6})
        Cmd[i]->hide();
    Ck2->hide();
    connect(Ck2, &QPushButton::clicked, this, &Form1::Ck2_Click);
    // This relies on every Cmd slot having been filled above. The lambda captures i by value, so
    // each button reports its own index.
    for (int i = 0; i < static_cast<int>(Cmd.size()); ++i)
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    connect(Check1, &QPushButton::clicked, this, &Form1::Check1_Click);
    // Ck1 gets no clicked connection; its events reach Form1 through the event filter installed
    // here.
    Ck1->installEventFilter(this);
}

void Form1::CreaScorrimento()
{
    // Each arrow is a hidden 19×19 child of PicScheda, with its glyph drawn in black on a
    // transparent pixmap obtained for this button.
    auto freccia = [this](Glifo glifo) {
        auto *pulsante = new QPushButton(PicScheda);
        pulsante->resize(19, 19);
        pulsante->setFocusPolicy(Qt::NoFocus);
        QPixmap disegno = PixmapDispositivo(*pulsante, QSize(19, 19));
        disegno.fill(Qt::transparent);
        QPainter pittore(&disegno);
        DisegnaGlifo(pittore, QRect(0, 0, 19, 19), glifo, Qt::black);
        // The painter is ended before setIcon, so the icon takes the finished drawing.
        pittore.end();
        pulsante->setIcon(disegno);
        pulsante->hide();
        return pulsante;
    };
    CmdSu = freccia(Glifo::Su);
    CmdGiu = freccia(Glifo::Giu);
    // Pressed starts scrolling and released stops it, so an arrow scrolls for as long as it is
    // held.
    connect(CmdSu, &QPushButton::pressed, this, &Form1::CmdSu_MouseDown);
    connect(CmdGiu, &QPushButton::pressed, this, &Form1::CmdGiu_MouseDown);
    connect(CmdSu, &QPushButton::released, this, &Form1::FermaScorrimento);
    connect(CmdGiu, &QPushButton::released, this, &Form1::FermaScorrimento);
}

void Form1::Cmd_Click(int indice)
{
    switch (indice) {
    case 1:
        SchedaCarica(QString());
        break;
    case 3: {
        // The menu opens 1 pixel below the bottom-left corner of the help button.
        const QPoint angolo = Cmd[3]->geometry().bottomLeft() + QPoint(0, 1);
        const int scelta = MostraMenu(angolo.x(), angolo.y(),
                                      {QStringLiteral("&Contenuto         F1"), QStringLiteral("-"),
                                       QStringLiteral("&Info programma")});
        // Choices are tested as 1 and 3, with the "-" separator taking position 2 between them.
        if (scelta == 1) {
            MostraGuida(this);
        } else if (scelta == 3) {
            // The dialog lives on the stack only for the duration of the EseguiDialogo call.
            frmSplash informazioni(this, piattaforma);
            piattaforma.EseguiDialogo(informazioni);
        }
        break;
    }
    case 6: {
        frmSetting impostazioni(stato, piattaforma, ini, *ponte);
        piattaforma.EseguiDialogo(impostazioni);
        break;
    }
    case 0:
        SchedaNuova();
        break;
    case 4:
        RigaAggiungi(QString(), true);
        break;
    case 5:
        RigaElimina();
        break;
    case 2:
        SchedaSalva(QString(), false);
        break;
    }
    // Focus goes back to the card area after any button, so typed letters keep reaching the card.
    PicScheda->setFocus();
}

void Form1::Check1_Click()
{
    // A checked button means small letters. The header stores -1 for capitals and 0 for small
    // letters.
    stato.Maiuscolo = !Check1->isChecked();
    aspettoTessere.maiuscolo = stato.Maiuscolo;
    stato.Testata.MaiuscoloScheda = stato.Maiuscolo ? -1 : 0;
    // Tiles and lines are repainted so the new case shows at once.
    for (Tessera *tessera : P1)
        tessera->update();
    for (Riga *riga : PicLine) {
        riga->maiuscolo = stato.Maiuscolo;
        riga->update();
    }
    PicScheda->setFocus();
}

int Form1::MostraMenu(int x, int y, const QStringList &voci)
{
    // x and y are in Form1 coordinates; the platform menu needs screen coordinates.
    return piattaforma.Menu(mapToGlobal(QPoint(x, y)), VociMenu(voci));
}

void Form1::CambiaModo(int modificatori)
{
    // A switch asked while the last one still rebuilds its tiles would leave the buttons,
    // background and words of one mode over the other.
    if (cambioModo)
        return;
    // The rollback clears cambioModo on every return, including the early one after the message.
    const QScopedValueRollback<bool> inCorso(cambioModo, true);
    // Entering project mode needs modifier value 6, which the message names Control + Alt; leaving
    // it takes any modifiers.
    if (stato.ModoProgetto == 0 && modificatori != 6) {
        piattaforma.Messaggio(QStringLiteral("Premere Control + Alt"), Icona::Informazione);
        return;
    }
    // Toggles between 0 and 1.
    stato.ModoProgetto = 1 - stato.ModoProgetto;
    const bool progetto = stato.ModoProgetto == 1;
    for (ImmagineRiga *immagine : Image1)
        immagine->ImpostaTrascinabile(progetto);
    for (Riga *riga : PicLine) {
        riga->parolaVisibile = progetto;
        riga->update();
    }

    if (progetto) {
        Ck1->setChecked(true);
        for (int i : {0, 2, 4, 5, 6})
            Cmd[i]->show();
        Ck2->show();
        pixelotto->ModoProgetto(true);
        SfondoForm(ColoreProgetto);
        return;
    }

    NascondiEditor();
    lavagna->ChiudiTavolozza();
    pixelotto->ModoProgetto(false);
    // Lines hidden by the background toggle are shown again. When the last line's picture has no
    // path, RigaElimina is called.
    if (HaRighe()) {
        for (Riga *riga : PicLine)
            riga->show();
        if (Image1.back()->percorso.isEmpty())
            RigaElimina();
    }
    // The trimmed words are joined into one string: for example "CANE " and " GATTO" give
    // "CANEGATTO". An empty result means no words, so the tiles are not rebuilt.
    QString testo;
    for (const Riga *riga : PicLine)
        testo += riga->parola.trimmed();
    if (!testo.isEmpty()) {
        if (stato.SchedaModificata
            && piattaforma.Messaggio(QStringLiteral("La scheda attuale non è stata salvata, salvo ora?"), QString(),
                                     Pulsanti::SiNo, Icona::Avviso)
                   == Risposta::Si)
            SchedaSalva(QString(), false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Sounds and animation are switched off while the tiles are rebuilt, then set back to the
        // user's values.
        const bool suoni = stato.SuoniAttivi, anima = stato.AnimaTessere;
        stato.SuoniAttivi = false;
        stato.AnimaTessere = false;
        SchedaScarica(true);
        Tessere(testo);
        stato.SuoniAttivi = suoni;
        stato.AnimaTessere = anima;
        QApplication::restoreOverrideCursor();
    }
    SelezionaRiga(0);
    Ck1->setChecked(false);
    // Clicking Ck2, rather than just unchecking it, runs its handler, so the background is lowered
    // before the button is hidden.
    if (Ck2->isChecked())
        Ck2->click();
    for (int i : {0, 2, 4, 5, 6})
        Cmd[i]->hide();
    Ck2->hide();
    SfondoForm(ColoreGioco);
    lavagna->MostraSfondo(false);
}
