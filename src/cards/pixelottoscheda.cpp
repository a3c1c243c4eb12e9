/*
 * Builds the editor on first use and wires its signals. ApriImmagine records which line an icon
 * came from. Salvata, reached through the editor's Salvata signal, points that line at the file
 * just written and reloads every other line showing it. The sostituita flag is raised by
 * IconaSostituita during a load, which tells ApriImmagine whether the editor took the picture.
 */
#include "cards/pixelottoscheda.h"

#include <QFileInfo>

#include "piattaforma/piattaforma.h"
#include "iconeditor/frmedit.h"
#include "settings/frmsetting.h"

namespace {
bool StessoFile(const QString &a, const QString &b)
{
    // Two empty paths never match, so a line without a picture is never taken for the file
    // written.
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a) == QFileInfo(b);
}
} // namespace

PixelottoScheda::PixelottoScheda(QWidget &finestra, StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini,
                                 SchedaPerImpostazioni &scheda, RighePerPixelotto &righe)
    : finestra(finestra), stato(stato), piattaforma(piattaforma), ini(ini), scheda(scheda), righe(righe)
{
}

FrmEdit &PixelottoScheda::Editor()
{
    // The QPointer turns null once the editor has deleted itself, so a closed editor is built anew
    // here with fresh connections.
    if (!editor) {
        editor = new FrmEdit(&finestra, stato, piattaforma, ini);
        // The dialog belongs to the editor; the editor recolours its icon itself once it has closed.
        QObject::connect(editor, &FrmEdit::ImpostazioniRichieste, editor, [this] {
            frmSetting impostazioni(stato, piattaforma, ini, scheda, editor);
            impostazioni.MostraPagina(3);
            piattaforma.EseguiDialogo(impostazioni);
        });
        QObject::connect(editor, &FrmEdit::Salvata, editor, [this](const QString &percorso) { Salvata(percorso); });
        QObject::connect(editor, &FrmEdit::IconaSostituita, editor, [this] {
            sostituita = true;
            rigaAperta.reset();
        });
    }
    return *editor;
}

void PixelottoScheda::Avvia()
{
    Editor().MostraDavanti();
}

void PixelottoScheda::ApriImmagine(int riga)
{
    const QString percorso = righe.PercorsoImmagine(riga);
    Avvia();
    // Cleared before loading, so only an IconaSostituita raised by this load records the line.
    sostituita = false;
    if (percorso.right(4).toLower() == QLatin1String(".ico"))
        Editor().CaricaIcona(percorso);
    else
        Editor().CaricaImmagine(percorso);
    // Kept in the editor, not refused nor left for the icon there before.
    if (sostituita && !Editor().Editor().IconaVuota())
        rigaAperta = RigaAperta{riga, percorso};
}

void PixelottoScheda::Salvata(const QString &percorso)
{
    // The line the icon came from, unless its picture was changed meanwhile.
    std::optional<int> aperta;
    // The index is checked because the line may be gone by the time of the save.
    if (rigaAperta && rigaAperta->riga < righe.NumeroRighe()
        && StessoFile(righe.PercorsoImmagine(rigaAperta->riga), rigaAperta->percorso)) {
        aperta = rigaAperta->riga;
        righe.ImpostaImmagine(*aperta, percorso);
        // The path follows the icon, so a later save under another name still finds this line.
        rigaAperta->percorso = percorso;
    }
    // With no line recorded, aperta is empty and matches no k, so every line showing the written
    // file is reloaded.
    for (int k = 0; k < righe.NumeroRighe(); ++k)
        if (k != aperta && StessoFile(righe.PercorsoImmagine(k), percorso))
            righe.ImpostaImmagine(k, righe.PercorsoImmagine(k));
}

void PixelottoScheda::ModoProgetto(bool progetto)
{
    if (!editor)
        return;
    if (progetto)
        editor->MostraDavanti();
    else
        editor->hide();
}

bool PixelottoScheda::Chiudi()
{
    return !editor || editor->close();
}
