/*
 * Holds the colouring page for the card screen. It owns a GestiDisegno that keeps the page being
 * coloured, a SuperficieDisegno placed in the card area, and the palette window while it is open.
 * LoadBase and SfondoAggiungi read a base picture into PicHide, and Adatta places the surface and
 * hands gesti a fresh white page with that picture stretched onto it. While lines of the card
 * finish, the surface shows only the uncovered region through a mask; finishing the card or
 * opening the palette shows all of it. Before the page is replaced, the card cleared or the
 * palette closed, ConservaDisegno writes out a drawing marked by daConservare as changed since it
 * was last kept.
 */
#include "drawing/lavagnadisegno.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "piattaforma/finestrafile.h"
#include "formati/percorsi.h"
#include "piattaforma/piattaforma.h"
#include "drawing/adattabase.h"
#include "drawing/disegnicolorati.h"
#include "drawing/frmtoolbox.h"
#include "drawing/immaginebase.h"
#include "drawing/postotavolozza.h"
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
    // Stacked below its siblings in the card area, so the card's lines stay above the page.
    Picx->lower();
    // Gesti reads the pointer through this callback instead of holding the surface itself.
    gesti.ImpostaPuntatore([this] { return Picx->Puntatore(); });
    // A release swallowed by a message box or a lost grab never reaches the surface.
    gesti.ImpostaPulsanteTenuto(
        [] { return (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) != Qt::NoButton; });
    // The card file holds no drawing: colouring changes the drawing to keep, not the card.
    connect(&gesti, &GestiDisegno::Modificata, this, [this] {
        // Every change marks the drawing, so the next ConservaDisegno writes it; a successful keep
        // clears the mark.
        daConservare = true;
        emit DisegnoCambiato();
    });
}

LavagnaDisegno::~LavagnaDisegno()
{
    // A spray under way stops before gesti and the surface go away.
    gesti.Interrompi();
    // The QPointer turns null when the palette is deleted elsewhere, so only a palette that still
    // exists is deleted here.
    if (tavolozza)
        delete tavolozza;
}

RifiutoImmagine LavagnaDisegno::LoadBase(const QString &dis)
{
    // The drawing coloured on the old page is kept before PicHide and the page are replaced.
    ConservaDisegno();
    // Cleared first, so a failed read leaves no earlier picture on the new page.
    PicHide = QImage();
    QString percorso;
    RifiutoImmagine rifiuto = RifiutoImmagine::Nessuno;
    // A stored background that cannot be read gives way to a page, and the card keeps naming it.
    if (EsisteFile(dis)) {
        LetturaBase letta = LeggiImmagineBase(dis, scheda.AreaDisegno()->size());
        rifiuto = letta.rifiuto;
        if (letta.errore.isEmpty()) {
            PicHide = std::move(letta.immagine);
            percorso = percorsoSfondo = dis;
        }
    }
    const QStringList disegni = DisegniNellaCartella(stato.CartellaDisegni);
    if (percorso.isEmpty() && !disegni.isEmpty()) {
        // Shuffle picks an index over the whole sorted list: with three files it gives one of 0 to
        // 2. This read is not checked, so a refused file leaves PicHide null.
        percorso = UnisciPercorso(stato.CartellaDisegni, disegni[scheda.Shuffle(0, int(disegni.size()) - 1)]);
        PicHide = LeggiImmagineBase(percorso, scheda.AreaDisegno()->size()).immagine;
    }
    // A null picture keeps the earlier size, so the surface keeps its place and the print its
    // size.
    if (!PicHide.isNull())
        dimensioneBase = PicHide.size();
    // With neither a background nor a page found, the earlier base path stays for the printed
    // title.
    if (!percorso.isEmpty())
        percorsoBase = percorso;
    Adatta();
    // Only the stored background's refusal is reported; a random page that fails to read is not.
    return rifiuto;
}

bool LavagnaDisegno::SfondoAggiungi()
{
    RichiestaFile richiesta;
    richiesta.Titolo = QStringLiteral("Cerca immagine per sfondo");
    richiesta.Filtro = QStringLiteral("Tutte le immagini|*.jpg;*.jpeg;*.bmp;*.gif;*.wmf;*.png");
    richiesta.Cartella = stato.CartellaDisegni;
    const QString percorso = FinestraFile(piattaforma, richiesta, 1).trimmed();
    // A path naming no existing file ends here, with nothing changed.
    if (!EsisteFile(percorso))
        return false;
    // A child's coloured drawing is never a page to colour again.
    if (QDir(QFileInfo(percorso).absolutePath()) == QDir(stato.CartellaColorati)) {
        piattaforma.Messaggio(QStringLiteral("È un disegno già colorato: scegli un disegno da colorare."), Icona::Avviso);
        return false;
    }
    // Read before anything changes, so a refused picture leaves the page and the unkept drawing as
    // they were.
    LetturaBase letta = LeggiImmagineBase(percorso, scheda.AreaDisegno()->size());
    if (!letta.errore.isEmpty()) {
        piattaforma.Messaggio(letta.errore, Icona::Avviso);
        return false;
    }
    ConservaDisegno();
    PicHide = std::move(letta.immagine);
    dimensioneBase = PicHide.size();
    // The picture becomes both the card's background and the base whose size and name the print
    // uses.
    percorsoBase = percorsoSfondo = percorso;
    Adatta();
    // The card now names another background, so the card itself has changed.
    stato.SchedaModificata = true;
    return true;
}

void LavagnaDisegno::Adatta()
{
    // A stroke under way cannot continue onto the page that is about to be replaced.
    gesti.Interrompi();
    const QRect posto = AdattaBase(scheda.AreaDisegno()->size(), dimensioneBase);
    Picx->setGeometry(posto);
    // The page takes the surface's inner size for that place, at least 1 by 1 so an empty card
    // area still gives a valid image.
    QImage pagina(Picx->Interno(posto.size()).expandedTo(QSize(1, 1)), FormatoDisegno);
    pagina.fill(Qt::white);
    if (!PicHide.isNull()) {
        QPainter pittore(&pagina);
        // The picture is stretched to the whole place; whatever falls beyond the page is cut off.
        pittore.drawImage(QRect(QPoint(0, 0), posto.size()), PicHide);
    }
    gesti.ImpostaImmagine(pagina);
}

void LavagnaDisegno::CartaScaricata(bool sfondoPremuto)
{
    gesti.Interrompi();
    ConservaDisegno();
    Picx->setEnabled(false);
    // The next card starts covered again: no line finished, and the card not complete.
    scoperta = QRegion();
    completata = false;
    // With the mask gone, the background button shows the whole page.
    Picx->clearMask();
    Picx->setVisible(sfondoPremuto);
    // The cleared card's paths are not carried into the next card or print.
    percorsoBase.clear();
    percorsoSfondo.clear();
}

void LavagnaDisegno::RigaCompletata(const QRect &riga)
{
    scoperta += riga;
    MostraPagina();
}

void LavagnaDisegno::SchedaCompletata()
{
    completata = true;
    MostraPagina();
    Picx->setEnabled(true);
}

void LavagnaDisegno::MostraPagina()
{
    if (completata || TavolozzaAperta()) {
        Picx->clearMask();
        Picx->show();
        return;
    }
    // Until the last word only the page behind the finished lines shows; an empty mask would show it all.
    const QRegion visibile = scoperta.translated(-Picx->pos()) & QRegion(Picx->rect());
    Picx->setVisible(!visibile.isEmpty());
    if (!visibile.isEmpty())
        Picx->setMask(visibile);
}

void LavagnaDisegno::MostraSfondo(bool visibile)
{
    // The whole page shows, however many lines are finished.
    Picx->clearMask();
    Picx->setVisible(visibile);
}

void LavagnaDisegno::MostraTavolozza()
{
    // Only one palette exists at a time; asking again brings the open one forward.
    if (tavolozza) {
        tavolozza->raise();
        return;
    }
    tavolozza = new FrmToolBox(scheda.FinestraScheda(), gesti, stato, piattaforma, ini);
    QWidget *area = scheda.AreaDisegno();
    // The frame is known only once the window manager has framed the window: its title bar is estimated.
    const QSize cornice = tavolozza->size() + QSize(0, tavolozza->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // The card area is taken in screen pixels, because PostoTavolozza places the frame inside the
    // screen's available rectangle.
    tavolozza->move(PostoTavolozza(QRect(area->mapToGlobal(QPoint(0, 0)), area->size()), cornice,
                                   area->screen()->availableGeometry()));
    connect(tavolozza, &FrmToolBox::TastoRilasciato, this,
            [this](int tasto, int modificatori) { scheda.TastoRilasciatoAltrove(tasto, modificatori); });
    connect(tavolozza, &FrmToolBox::StampaRichiesta, this, &LavagnaDisegno::Stampa);
    connect(tavolozza, &FrmToolBox::Chiusa, this, &LavagnaDisegno::TavolozzaChiusa);
    connect(tavolozza, &FrmToolBox::FuocoRestituito, this, [this] { scheda.FinestraScheda()->activateWindow(); });
    // With the palette open the surface takes the mouse, and MostraPagina now shows the whole page
    // without a mask.
    Picx->setEnabled(true);
    MostraPagina();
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
    ConservaDisegno();
    Picx->setEnabled(false);
    Picx->hide();
    scheda.DisegnoNascosto();
    // Forgetting the palette makes TavolozzaAperta false and lets MostraTavolozza build a new one.
    tavolozza = nullptr;
}

bool LavagnaDisegno::TastoRilasciato(int tasto)
{
    // Drawing keys act only while the palette is open.
    if (!tavolozza)
        return false;
    // The keypad flag is stripped to compare the key itself: keypad 3 gives cifra 3 and button 2,
    // keypad 0 gives button 9.
    const int tastierino = tasto & ~Qt::KeypadModifier;
    if ((tasto & Qt::KeypadModifier) && tastierino >= Qt::Key_0 && tastierino <= Qt::Key_9) {
        // Keypad 1 to 9 are those widths, 0 is the widest.
        const int cifra = tastierino - Qt::Key_0;
        tavolozza->mnt_Click(cifra == 0 ? 9 : cifra - 1);
        return true;
    }
    if (tasto == Qt::Key_Delete) {
        // Delete puts the page back to the base picture at the surface's current size.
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
    // Only the eraser follows the width, and only while the palette is open.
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

void LavagnaDisegno::ConservaDisegno()
{
    // Nothing coloured since the last keep: no file and no message.
    if (!daConservare)
        return;
    // Named after the card's title and the current time, with the coloured drawings' folder and
    // the pictures folder as the places to write.
    const EsitoConservazione esito =
        ::ConservaDisegno(gesti.Immagine(), NomeDisegnoColorato(scheda.TitoloScheda(), QDateTime::currentDateTime()),
                          {stato.CartellaColorati, stato.CartellaImmagini});
    // A failure leaves the mark set, so the next call tries again.
    daConservare = !esito.errore.isEmpty();
    if (daConservare)
        piattaforma.Messaggio(esito.errore, Icona::Avviso);
    else
        emit DisegnoConservato();
}

void LavagnaDisegno::Stampa()
{
    // Without a printer, the file is named as the kept drawings are: after the card.
    StampaDisegno(piattaforma, gesti.Immagine(), NomeDisegnoColorato(scheda.TitoloScheda(), QDateTime::currentDateTime()),
                  dimensioneBase, percorsoBase, {stato.CartellaColorati, stato.CartellaImmagini});
}
