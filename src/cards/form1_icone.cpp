/*
 * Creates the icon editor window once and keeps it; its settings request opens frmSetting on page
 * 3, and AvviaIcone brings the editor to the front.
 */
#include "app/piattaforma.h"
#include "cards/form1.h"
#include "cards/pontescheda.h"
#include "iconeditor/frmedit.h"
#include "settings/frmsetting.h"

FrmEdit *Form1::EditorIcone()
{
    // Built only on first use; later calls reuse the same window.
    if (!editorIcone) {
        editorIcone = new FrmEdit(this, stato, piattaforma, ini);
        // The editor recolours its icon itself once the dialog has closed.
        connect(editorIcone, &FrmEdit::ImpostazioniRichieste, this, [this] {
            frmSetting impostazioni(stato, piattaforma, ini, *ponte);
            impostazioni.MostraPagina(3);
            piattaforma.EseguiDialogo(impostazioni);
        });
    }
    return editorIcone;
}

void Form1::AvviaIcone()
{
    FrmEdit *editor = EditorIcone();
    editor->show();
    editor->raise();
    editor->activateWindow();
}
