/*
 * Maps keys to card actions, and each handler returns whether it used the key. Form_KeyDown
 * handles keys that act on press: the name prompt, copying the drawing, closing, scrolling, help,
 * changing mode, opening a card and picking a picture. Form_KeyUp handles the mode 1 editing
 * shortcuts on release. Any other key goes first to the drawing board and then to
 * TastoRilasciatoScheda.
 */
#include <QPushButton>

#include "about/finestraguida.h"
#include "piattaforma/piattaforma.h"
#include "cards/condivisionescheda.h"
#include "cards/foglioscheda.h"
#include "cards/form1.h"
#include "cards/pontescheda.h"
#include "drawing/lavagnadisegno.h"
#include "model/statoprogramma.h"

namespace {
constexpr int SoloCtrl = 2;

// Both the main Return key and the keypad Enter count as Enter.
bool Invio(int tasto) { return tasto == Qt::Key_Return || tasto == Qt::Key_Enter; }
} // namespace

bool Form1::Form_KeyDown(int tasto, int modificatori)
{
    // Enter with modifier value 1 asks for a name and fills a card from it. A cancelled or blank
    // answer does nothing, but the key is still used up.
    if (Invio(tasto) && modificatori == 1) {
        const auto nome = piattaforma.Domanda(QStringLiteral("Scrivi il tuo nome"), QString(), QString());
        if (nome && !nome->trimmed().isEmpty())
            AutoFill(*nome);
        return true;
    }
    switch (tasto) {
    case Qt::Key_C:
        // Ctrl+C copies the drawing only while the palette is open; otherwise the key passes on.
        if (modificatori != SoloCtrl || !lavagna->TavolozzaAperta())
            return false;
        lavagna->CopiaDisegno();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    // Scrolling starts when the key is pressed and stops when it is released, in
    // TastoRilasciatoScheda.
    case Qt::Key_PageUp:
        CmdSu_MouseDown();
        return true;
    case Qt::Key_PageDown:
        CmdGiu_MouseDown();
        return true;
    case Qt::Key_F1:
        MostraGuida(this);
        return true;
    case Qt::Key_M:
        if (modificatori != SoloCtrl)
            return false;
        CambiaModo(6);
        return true;
    case Qt::Key_O:
        if (modificatori != SoloCtrl)
            return false;
        SchedaCarica(QString());
        return true;
    case Qt::Key_I:
        if (modificatori != SoloCtrl || stato.ModoProgetto != 1)
            return false;
        Image1_MouseUp(RigaCorrente, Qt::LeftButton, 0);
        return true;
    }
    return false;
}

bool Form1::Form_KeyUp(int tasto, int modificatori)
{
    // The modifier value SoloCtrl + 1 differs from SoloCtrl, so S with it shares the card, while S
    // with Ctrl alone saves it further down.
    if (stato.ModoProgetto == 1 && modificatori == SoloCtrl + 1 && tasto == Qt::Key_S) {
        CondividiScheda(stato, piattaforma, *ponte);
        return true;
    }
    if (stato.ModoProgetto == 1 && modificatori == SoloCtrl && tasto == Qt::Key_P) {
        StampaScheda(stato, piattaforma, *ponte);
        return true;
    }
    // In mode 1 with Ctrl alone, an unmatched key is not passed on to the drawing board.
    if (stato.ModoProgetto == 1 && modificatori == SoloCtrl) {
        switch (tasto) {
        case Qt::Key_A:
            RigaAggiungi(QString(), true);
            return true;
        case Qt::Key_E:
            RigaElimina();
            return true;
        case Qt::Key_N:
            SchedaNuova();
            return true;
        case Qt::Key_S:
            SchedaSalva(QString(), false);
            return true;
        case Qt::Key_D:
            lavagna->SfondoAggiungi();
            if (!Ck2->isChecked())
                Ck2->click();
            return true;
        }
        if (Invio(tasto)) {
            SpostaTxt(RigaCorrente);
            return true;
        }
        return false;
    }
    // The drawing board gets the first chance at the key, and DopoTasto runs whether or not either
    // handler used it.
    const bool gestito = lavagna->TastoRilasciato(tasto) || TastoRilasciatoScheda(tasto, modificatori);
    lavagna->DopoTasto();
    return gestito;
}

bool Form1::TastoRilasciatoScheda(int tasto, int modificatori)
{
    // Enter in mode 0 acts on the current line's picture.
    if (Invio(tasto) && stato.ModoProgetto == 0) {
        // Ctrl+Shift+Alt+Enter places the next letter; a plain Enter makes its tile blink.
        if (modificatori == 7)
            Image1_MouseUp(RigaCorrente, Qt::RightButton, 7);
        else
            Image1_MouseUp(RigaCorrente, Qt::LeftButton, 0);
        return true;
    }
    switch (tasto) {
    case Qt::Key_F12:
        if (stato.ModoProgetto != 1)
            return false;
        Cmd_Click(6);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        FermaScorrimento();
        return true;
    case Qt::Key_Up:
        // SelezionaRiga ignores out-of-range indices, so the selection stops at the first and last
        // lines.
        SelezionaRiga(RigaCorrente - 1);
        return true;
    case Qt::Key_Down:
        SelezionaRiga(RigaCorrente + 1);
        return true;
    }
    return false;
}
