#include "drawing/lavagnadisegno.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "app/finestrafile.h"
#include "app/percorsi.h"
#include "app/piattaforma.h"
#include "drawing/adattabase.h"
#include "drawing/frmtoolbox.h"
#include "drawing/immaginebase.h"
#include "drawing/schedaperdisegno.h"
#include "drawing/stampadisegno.h"
#include "drawing/superficiedisegno.h"
#include "model/statoprogramma.h"

LavagnaDisegno::LavagnaDisegno(StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini, SchedaPerDisegno &scheda,
                               SorgenteCasuale casuale)
    : stato(stato)
    , piattaforma(piattaforma)
    , ini(ini)
    , scheda(scheda)
    , gesti(stato, std::move(casuale))
    , Picx(new SuperficieDisegno(gesti, scheda.AreaDisegno()))
{
    Picx->lower();
    gesti.ImpostaPuntatore([this] { return Picx->Puntatore(); });
    connect(&gesti, &GestiDisegno::Modificata, this, [this] { this->stato.SchedaModificata = true; });
}

LavagnaDisegno::~LavagnaDisegno()
{
    gesti.Interrompi();
    if (tavolozza)
        delete tavolozza;
}

void LavagnaDisegno::LoadBase(const QString &dis)
{
    const QStringList disegni = DisegniNellaCartella(stato.CartellaDisegni);
    PicHide = QImage();
    QString percorso;
    if (EsisteFile(dis)) {
        percorso = dis;
        percorsoSfondo = dis;
    } else if (!disegni.isEmpty()) {
        percorso = UnisciPercorso(stato.CartellaDisegni, disegni[scheda.Shuffle(0, int(disegni.size()) - 1)]);
    }
    if (!percorso.isEmpty()) {
        PicHide = LeggiImmagineBase(percorso);
        if (!PicHide.isNull())
            dimensioneBase = PicHide.size();
        percorsoBase = percorso;
    }
    Adatta();
}

bool LavagnaDisegno::SfondoAggiungi()
{
    RichiestaFile richiesta;
    richiesta.Titolo = QStringLiteral("Cerca immagine per sfondo");
    richiesta.Filtro = QStringLiteral("Tutte le immagini|*.jpg;*.jpeg;*.bmp;*.gif;*.wmf;*.png");
    richiesta.Cartella = stato.CartellaDisegni;
    const QString percorso = FinestraFile(piattaforma, richiesta, 1).trimmed();
    if (!EsisteFile(percorso))
        return false;
    // An unreadable picture leaves the previous one in place.
    if (QImage letta = LeggiImmagineBase(percorso); !letta.isNull()) {
        PicHide = std::move(letta);
        dimensioneBase = PicHide.size();
    }
    percorsoBase = percorsoSfondo = percorso;
    Adatta();
    stato.SchedaModificata = true;
    return true;
}

void LavagnaDisegno::Adatta()
{
    gesti.Interrompi();
    const QRect posto = AdattaBase(scheda.AreaDisegno()->size(), dimensioneBase);
    Picx->setGeometry(posto);
    QImage pagina(Picx->Interno(posto.size()).expandedTo(QSize(1, 1)), FormatoDisegno);
    pagina.fill(Qt::white);
    if (!PicHide.isNull()) {
        QPainter pittore(&pagina);
        pittore.drawImage(QRect(QPoint(0, 0), posto.size()), PicHide);
    }
    gesti.ImpostaImmagine(pagina);
}

void LavagnaDisegno::CartaScaricata(bool sfondoPremuto)
{
    gesti.Interrompi();
    Picx->setEnabled(false);
    Picx->setVisible(sfondoPremuto);
    percorsoBase.clear();
    percorsoSfondo.clear();
}

void LavagnaDisegno::RigaCompletata() { Picx->show(); }

void LavagnaDisegno::SchedaCompletata() { Picx->setEnabled(true); }

void LavagnaDisegno::MostraSfondo(bool visibile) { Picx->setVisible(visibile); }

void LavagnaDisegno::MostraTavolozza()
{
    if (tavolozza) {
        tavolozza->raise();
        return;
    }
    tavolozza = new FrmToolBox(scheda.FinestraScheda(), gesti, stato, piattaforma, ini);
    QWidget *finestra = scheda.FinestraScheda();
    // Beside the main window's help button, at the top of the screen.
    tavolozza->move(QPoint(finestra->mapToGlobal(QPoint(scheda.SinistraAiuto() + 45, 0)).x(),
                              finestra->screen()->geometry().top()));
    connect(tavolozza, &FrmToolBox::TastoRilasciato, this,
            [this](int tasto, int modificatori) { scheda.TastoRilasciatoAltrove(tasto, modificatori); });
    connect(tavolozza, &FrmToolBox::StampaRichiesta, this, &LavagnaDisegno::Stampa);
    connect(tavolozza, &FrmToolBox::Chiusa, this, &LavagnaDisegno::TavolozzaChiusa);
    connect(tavolozza, &FrmToolBox::FuocoRestituito, this, [this] { scheda.FinestraScheda()->activateWindow(); });
    Picx->setEnabled(true);
    tavolozza->show();
}

bool LavagnaDisegno::TavolozzaAperta() const { return !tavolozza.isNull(); }

void LavagnaDisegno::ChiudiTavolozza()
{
    if (tavolozza)
        tavolozza->Chiudi();
}

void LavagnaDisegno::TavolozzaChiusa()
{
    gesti.Interrompi();
    Picx->setEnabled(false);
    Picx->hide();
    scheda.MostraRigheConImmagine();
    tavolozza = nullptr;
}

bool LavagnaDisegno::TastoRilasciato(int tasto)
{
    if (!tavolozza)
        return false;
    const int tastierino = tasto & ~Qt::KeypadModifier;
    if ((tasto & Qt::KeypadModifier) && tastierino >= Qt::Key_0 && tastierino <= Qt::Key_9) {
        // Keypad 1 to 9 are those widths, 0 is the widest.
        const int cifra = tastierino - Qt::Key_0;
        tavolozza->mnt_Click(cifra == 0 ? 9 : cifra - 1);
        return true;
    }
    if (tasto == Qt::Key_Delete) {
        gesti.RipristinaBase(PicHide, Picx->size());
        return true;
    }
    if (tasto == Qt::Key_Shift) {
        gesti.CambiaContagocce();
        return true;
    }
    return false;
}

void LavagnaDisegno::DopoTasto()
{
    if (tavolozza && stato.StrumentoCorrente == Strumento::Gomma)
        gesti.AdattaGomma();
}

void LavagnaDisegno::CopiaDisegno()
{
    piattaforma.CopiaImmagine(gesti.Immagine());
    piattaforma.Messaggio(QStringLiteral("Ho copiato il disegno negli appunti."), QStringLiteral("Copia"), Pulsanti::Ok,
                          Icona::Informazione);
}

void LavagnaDisegno::Interrompi() { gesti.Interrompi(); }

void LavagnaDisegno::Stampa()
{
    StampaDisegno(piattaforma, gesti.Immagine(), dimensioneBase, percorsoBase, stato.CartellaDisegni);
}
