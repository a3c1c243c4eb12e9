/*
 * Runs a single word editor, Text1, which is created on first use and moved into whichever line or
 * title it edits. SpostaTxt opens it on card line k, and PicDes_MouseUp opens it on the title with
 * riga set to -1. Text1_Invio writes the text back to that place and NascondiEditor hands the
 * editor back to Form1. Text1->riga is what decides, throughout, whether a word or the title is
 * being edited.
 */
#include "piattaforma/piattaforma.h"
#include "formati/testo1252.h"
#include "cards/editorparola.h"
#include "cards/form1.h"
#include "cards/riga.h"
#include "cards/riquadrotitolo.h"
#include "model/regoleparola.h"
#include "model/statoprogramma.h"

// Later calls return the same hidden editor. Every typed character passes through Text1_KeyPress,
// whose result decides whether it is accepted.
EditorParola *Form1::Editor()
{
    if (!Text1) {
        Text1 = new EditorParola(this);
        Text1->hide();
        Text1->filtro = [this](QChar c) { return Text1_KeyPress(c); };
        connect(Text1, &EditorParola::Invio, this, &Form1::Text1_Invio);
        connect(Text1, &EditorParola::RilasciatoDestro, this, &Form1::PulisciParolaEditor);
        // With small tiles a word shows small, whatever the keyboard types; it is kept in capitals.
        connect(Text1, &QLineEdit::textEdited, this, [this](const QString &testo) {
            const QString mostrato = NelCasoDelleTessere(testo);
            // Only line words are re-cased; the title keeps what was typed. The cursor is restored
            // because setText moves it to the end.
            if (Text1->riga >= 0 && mostrato != testo) {
                const int cursore = Text1->cursorPosition();
                Text1->setText(mostrato);
                Text1->setCursorPosition(cursore);
            }
        });
    }
    return Text1;
}

bool Form1::EditorAperto() const
{
    return Text1 && !Text1->isHidden();
}

void Form1::SpostaTxt(int k)
{
    if (k < 0 || k >= NumeroRighe())
        return;
    Editor();
    const Rett &testo = Geometria.RettTesto;
    // The length is at least 1, even when the line's capacity works out to zero or less.
    Text1->setMaxLength(std::max(1, Geometria.CapacitaRiga()));
    Text1->setParent(PicLine[k]);
    Text1->setFont(carattereParole);
    Text1->setGeometry(testo.left - 2, testo.top, testo.right - testo.left, testo.bottom - 2);
    Text1->riga = k;
    Text1->Apri(NelCasoDelleTessere(PicLine[k]->parola));
}

void Form1::PicDes_MouseUp(int pulsante)
{
    if (stato.ModoProgetto != 1 || pulsante != Qt::LeftButton)
        return;
    Editor();
    // The title allows up to 100 characters, independent of the line capacity.
    Text1->setMaxLength(100);
    Text1->setParent(PicDes);
    Text1->setFont(PicDes->font());
    Text1->setGeometry(RettTitolo.AQRect());
    Text1->riga = -1;
    Text1->Apri(stato.Testata.Testi[0]);
}

QString Form1::NelCasoDelleTessere(const QString &testo) const
{
    // Words are kept in capitals: with capital tiles they show as they are.
    return stato.Maiuscolo ? testo : Minuscole1252(testo);
}

bool Form1::Text1_KeyPress(QChar carattere)
{
    // Any key marks the card modified, even one AccettaCarattere rejects. The second argument is
    // true for the title.
    stato.SchedaModificata = true;
    return AccettaCarattere(carattere, Text1->riga < 0);
}

void Form1::Text1_Invio()
{
    Text1->hide();
    // riga is checked against the current line count before PicLine is indexed.
    if (Text1->riga >= 0 && Text1->riga < NumeroRighe()) {
        PicLine[Text1->riga]->parola = ParolaConfermata(Text1->text());
        PicLine[Text1->riga]->update();
    } else if (Text1->riga < 0 && !Text1->text().isEmpty()) {
        stato.Testata.Testi[0] = Text1->text();
        AggiornaTitolo();
        // A new title makes the card one never saved: the next save asks where.
        stato.PercorsoScheda.clear();
    }
    NascondiEditor();
    stato.SchedaModificata = true;
}

// Runs when the right button is released. It cleans the word in place and beeps when characters
// were removed.
void Form1::PulisciParolaEditor()
{
    stato.SchedaModificata = true;
    if (Text1->riga < 0)
        return;
    const int cursore = Text1->cursorPosition();
    const ParolaPulita pulita = PulisciParola(Text1->text());
    Text1->setText(pulita.testo);
    Text1->setCursorPosition(cursore);
    if (pulita.caratteriTolti)
        piattaforma.Beep(880, 50);
}

void Form1::NascondiEditor()
{
    if (!Text1)
        return;
    Text1->hide();
    Text1->setParent(this);
}
