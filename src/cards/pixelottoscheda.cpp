#include "cards/pixelottoscheda.h"

#include "app/piattaforma.h"
#include "iconeditor/frmedit.h"
#include "settings/frmsetting.h"

PixelottoScheda::PixelottoScheda(QWidget &finestra, StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini,
                                 SchedaPerImpostazioni &scheda)
    : finestra(finestra), stato(stato), piattaforma(piattaforma), ini(ini), scheda(scheda)
{
}

FrmEdit &PixelottoScheda::Editor()
{
    if (!editor) {
        editor = new FrmEdit(&finestra, stato, piattaforma, ini);
        // The editor recolours its icon itself once the dialog has closed.
        QObject::connect(editor, &FrmEdit::ImpostazioniRichieste, editor, [this] {
            frmSetting impostazioni(stato, piattaforma, ini, scheda);
            impostazioni.MostraPagina(3);
            piattaforma.EseguiDialogo(impostazioni);
        });
    }
    return *editor;
}

void PixelottoScheda::Avvia()
{
    FrmEdit &finestraEditor = Editor();
    finestraEditor.show();
    finestraEditor.raise();
    finestraEditor.activateWindow();
}

void PixelottoScheda::ApriImmagine(const QString &percorso)
{
    if (percorso.right(4).toLower() == QLatin1String(".ico"))
        Editor().CaricaIcona(percorso);
    else
        Editor().CaricaImmagine(percorso);
    Avvia();
}

void PixelottoScheda::ModoProgetto(bool progetto)
{
    if (editor)
        editor->setVisible(progetto);
}

bool PixelottoScheda::Chiudi()
{
    return !editor || editor->close();
}
