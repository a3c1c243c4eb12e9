/*
 * Builds and runs the palette window: colour grid, grey scale, two swatches, stroke sample, tool,
 * undo, print and variant buttons, all placed by Posto on a design grid scaled by 1.6. Clicks
 * become calls on GestiDisegno (tool, undo, palette modifiers) or writes to stato.Disegno
 * (colours, stroke width). Tool, variant and undo clicks end by emitting FuocoRestituito, so the
 * keyboard goes back to the main window. GestiDisegno's ColoriCambiati and UndoCambiato keep the
 * swatches and the undo button in step with gestures made on the surface. The window opens narrow
 * and fixed in size; a Ctrl click on its bare background widens it once.
 */
#include "drawing/frmtoolbox.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <cmath>

#include "aspetto/bordi.h"
#include "aspetto/cursori.h"
#include "piattaforma/finestre.h"
#include "aspetto/iconestrumenti.h"
#include "piattaforma/modificatori.h"
#include "piattaforma/piattaforma.h"
#include "aspetto/risorse.h"
#include "piattaforma/sceglicolore.h"
#include "piattaforma/tasti.h"
#include "drawing/gestidisegno.h"
#include "drawing/grigliacolori.h"
#include "drawing/scalagrigi.h"
#include "model/statoprogramma.h"

namespace {
// Background of the window, its buttons and the stroke sample, so that the sample's pixmap blends
// in.
constexpr Colore SfondoTavolozza = 0xEBF0F0;
// A child's finger needs at least 9 mm (34 pixels at 96 dpi): the layout, designed with colour
// cells of 22 pixels and buttons of 33, is drawn this much larger.
constexpr double Scala = 1.6;

// A rectangle of the design, at the palette's scale: its edges are scaled, so neighbours stay
// neighbours.
QRect Posto(int x, int y, int w, int h)
{
    const auto s = [](int v) { return int(std::lround(v * Scala)); };
    // Each edge is rounded on its own. Posto(5, 5, 176, 44) gets left 8 and right lround(181 ×
    // 1.6) − 1 = 289, so a width of 282 rather than a rounded 176 × 1.6. A rectangle starting at
    // 181 then begins at 290, with no gap or overlap.
    return QRect(QPoint(s(x), s(y)), QPoint(s(x + w) - 1, s(y + h) - 1));
}

// The narrow window's client size: 309 × 83 design units become 494 × 133 pixels.
const QSize Stretta = Posto(0, 0, 309, 83).size();
// The widened window's outer width, in twips as the layout was designed, and the column of the
// variants' buttons added to it.
constexpr int LargaTwips = 5910;
constexpr int ColonnaVarianti = 36;
constexpr int XVarianti = 386;
// Buttons are 33 design units square (53 pixels), with 24-unit icons (38 pixels).
constexpr int LatoPulsante = 33, LatoIcona = 24;
// Palette modifier values handed to GestiDisegno, on its scale of Shift 1, Ctrl 2, Alt 4.
constexpr int SoloCtrl = 2;
constexpr int SoloAlt = 4;

// Where each tool's button sits: pencil, bucket and eraser inside the narrow window.
constexpr std::array<QPoint, 7> PostiStrumenti{QPoint(233, 6), QPoint(312, 6), QPoint(348, 6), QPoint(348, 43),
                                               QPoint(270, 6), QPoint(270, 43), QPoint(312, 43)};
// Tooltips in the same index order as PostiStrumenti. Index i is also the id given to the button
// group and so the tool passed to GestiDisegno::ScegliStrumento.
const std::array<QString, 7> NomiStrumenti{QStringLiteral("Matita"),     QStringLiteral("Linea"),
                                           QStringLiteral("Rettangolo"), QStringLiteral("Ellisse"),
                                           QStringLiteral("Secchiello"), QStringLiteral("Gomma"),
                                           QStringLiteral("Aerografo")};

// A filled square with its edge: the pictures of the variants' buttons.
QIcon IconaVariante(const QColor &bordo, const QColor &pieno)
{
    // Drawn at the button's picture size and the screen's resolution, so it stays sharp.
    const double rapporto = qGuiApp->devicePixelRatio();
    const QSize lato = Posto(0, 0, LatoIcona, LatoIcona).size();
    QPixmap icona((QSizeF(lato) * rapporto).toSize());
    icona.setDevicePixelRatio(rapporto);
    icona.fill(Qt::transparent);
    QPainter pittore(&icona);
    // The painter works in the 24-unit design, scaled to the 38-pixel side. The pixmap holds
    // rapporto times as many pixels, with a matching device pixel ratio.
    pittore.scale(double(lato.width()) / LatoIcona, double(lato.height()) / LatoIcona);
    pittore.setPen(QPen(bordo, 3));
    pittore.setBrush(pieno);
    pittore.drawRect(QRectF(3.5, 5.5, 17, 13));
    return QIcon(icona);
}

// A swatch: a plain boxed frame that auto-fills its background, so the Window colour set by
// AggiornaCampioni fills its inside.
QFrame *Campione(QWidget *genitore, QRect posto)
{
    auto *campione = new QFrame(genitore);
    campione->setGeometry(posto);
    campione->setFrameStyle(QFrame::Box | QFrame::Plain);
    campione->setAutoFillBackground(true);
    campione->setCursor(CursoreRisorsa(QStringLiteral("indice")));
    return campione;
}
} // namespace

FrmToolBox::FrmToolBox(QWidget *proprietario, GestiDisegno &gesti, StatoProgramma &stato, Piattaforma &piattaforma,
                       WRini &ini)
    : QWidget(proprietario, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , gesti(gesti)
    , stato(stato)
    , piattaforma(piattaforma)
    , ini(ini)
{
    // Qt deletes the palette once a close is accepted, so each opening builds a new one, narrow
    // again and with the state reset below.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tavolozza"));
    // The user cannot resize the window; only mouseReleaseEvent changes its width.
    setFixedSize(Stretta);
    QPalette colori = palette();
    colori.setColor(QPalette::Window, AQColor(SfondoTavolozza));
    colori.setColor(QPalette::Button, AQColor(SfondoTavolozza));
    setPalette(colori);
    // Paints the Window colour behind the children, since paintEvent draws only the etched border.
    setAutoFillBackground(true);

    PicPal = new GrigliaColori(this);
    PicPal->setGeometry(Posto(5, 5, 176, 44));
    Picture1 = new ScalaGrigi(this);
    Picture1->setGeometry(Posto(5, 53, 176, 22));
    shS = Campione(this, Posto(186, 6, 20, 20));
    shD = Campione(this, Posto(208, 6, 20, 20));
    PicTratto = new QLabel(this);
    PicTratto->setGeometry(Posto(186, 28, 42, 14));
    PicTratto->setCursor(CursoreRisorsa(QStringLiteral("indice")));
    // Hidden until the window widens; DisegnaTratto still fills it below.
    PicTratto->hide();
    CmdPrint = Pulsante(Posto(191, 43, LatoPulsante, LatoPulsante), IconaRisorsa(QStringLiteral(":/strumenti/stampa"), Scala), QStringLiteral("Stampa disegno"));
    cmdUndo = Pulsante(Posto(233, 43, LatoPulsante, LatoPulsante), IconaRisorsa(QStringLiteral(":/strumenti/annulla"), Scala), QStringLiteral("Annulla"));
    // Starts disabled; GestiDisegno's UndoCambiato enables it once a snapshot exists.
    cmdUndo->setEnabled(false);
    cmdPieno = Pulsante(Posto(XVarianti, 6, LatoPulsante, LatoPulsante), IconaVariante(Qt::red, Qt::red),
                        QStringLiteral("Pieno (come Ctrl): figure piene,\ngomma solo sul colore del tasto"));
    cmdAltroColore = Pulsante(Posto(XVarianti, 43, LatoPulsante, LatoPulsante), IconaVariante(Qt::blue, Qt::red),
                              QStringLiteral("Altro colore (come Alt): figure piene con il bordo dell'altro colore,\n"
                                             "gomma che cambia il colore del tasto nell'altro"));
    PicPal->setToolTip(QStringLiteral("Colori: un clic con il tasto sinistro o destro del mouse lo sceglie"));
    Picture1->setToolTip(QStringLiteral("Grigi: un clic con il tasto sinistro o destro del mouse lo sceglie"));
    shS->setToolTip(QStringLiteral("Colore del tasto sinistro: un clic per cambiarlo"));
    shD->setToolTip(QStringLiteral("Colore del tasto destro: un clic per cambiarlo"));
    PicTratto->setToolTip(QStringLiteral("Spessore del tratto: un clic per cambiarlo"));
    // Names let tests find the controls.
    for (auto [controllo, nome] : {std::pair<QWidget *, const char *>(PicPal, "PicPal"), {Picture1, "Picture1"},
                                   {shS, "shS"}, {shD, "shD"}, {PicTratto, "PicTratto"}, {CmdPrint, "CmdPrint"},
                                   {cmdUndo, "cmdUndo"}, {cmdPieno, "cmdPieno"}, {cmdAltroColore, "cmdAltroColore"}})
        controllo->setObjectName(QLatin1String(nome));
    // Checkable so each stays down while its variant is in force; hidden until the window widens.
    for (QToolButton *variante : {cmdPieno, cmdAltroColore}) {
        variante->setCheckable(true);
        variante->hide();
        connect(variante, &QToolButton::clicked, this, [this, variante] { Variante_Click(variante); });
    }
    // A QButtonGroup is exclusive by default, so checking one tool button unchecks the others.
    gruppo = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        GTool[i] = Pulsante(Posto(PostiStrumenti[i].x(), PostiStrumenti[i].y(), LatoPulsante, LatoPulsante), IconaStrumento(i, Scala), NomiStrumenti[i]);
        GTool[i]->setObjectName(QStringLiteral("GTool%1").arg(i));
        GTool[i]->setCheckable(true);
        gruppo->addButton(GTool[i], i);
    }
    // The filter takes this window's key releases and the mouse releases on the swatches and the
    // stroke sample, which are a frame and a label with no click signal of their own.
    for (QObject *controllo : {static_cast<QObject *>(this), static_cast<QObject *>(shS), static_cast<QObject *>(shD),
                               static_cast<QObject *>(PicTratto)})
        controllo->installEventFilter(this);

    connect(gruppo, &QButtonGroup::idClicked, this, &FrmToolBox::GTool_Click);
    connect(cmdUndo, &QToolButton::clicked, this, &FrmToolBox::cmdUndo_Click);
    connect(CmdPrint, &QToolButton::clicked, this, &FrmToolBox::StampaRichiesta);
    connect(PicPal, &GrigliaColori::ColorePreso, this, &FrmToolBox::ImpostaColore);
    connect(Picture1, &ScalaGrigi::ColorePreso, this, &FrmToolBox::ImpostaColore);
    connect(Picture1, &ScalaGrigi::Rilasciata, this, &FrmToolBox::FuocoRestituito);
    // Colours picked by the eyedropper on the surface reach the swatches this way.
    connect(&gesti, &GestiDisegno::ColoriCambiati, this, &FrmToolBox::AggiornaCampioni);
    connect(&gesti, &GestiDisegno::UndoCambiato, cmdUndo, &QWidget::setEnabled);

    // Every opening starts from the same state: red, blue, a stroke a child sees, the bucket,
    // no variant.
    stato.Disegno = StatoDisegno();
    // Clears any variant an earlier palette left in GestiDisegno, matching the two unchecked
    // buttons.
    gesti.ImpostaModificatoriTavolozza(0);
    DisegnaTratto();
    AggiornaCampioni();
    Picture1->Disegna();
    // setChecked does not emit idClicked, so the tool is also handed to GestiDisegno directly.
    GTool[Strumento::Secchiello]->setChecked(true);
    GTool_Click(Strumento::Secchiello);
}

QToolButton *FrmToolBox::Pulsante(QRect posto, const QIcon &icona, const QString &suggerimento)
{
    auto *pulsante = new QToolButton(this);
    pulsante->setGeometry(posto);
    pulsante->setIcon(icona);
    pulsante->setIconSize(Posto(0, 0, LatoIcona, LatoIcona).size());
    pulsante->setToolTip(suggerimento);
    // Clicking a button never moves keyboard focus into the palette.
    pulsante->setFocusPolicy(Qt::NoFocus);
    BordoPiatto(pulsante);
    return pulsante;
}

void FrmToolBox::GTool_Click(int i)
{
    gesti.ScegliStrumento(i);
    emit FuocoRestituito();
}

void FrmToolBox::ImpostaColore(int pulsante, Colore colore)
{
    (pulsante == 1 ? stato.Disegno.ColoreSinistro : stato.Disegno.ColoreDestro) = colore;
    AggiornaCampioni();
}

void FrmToolBox::AggiornaCampioni()
{
    // Repaints both swatches from stato.Disegno, whether the colour was set here or by the
    // eyedropper.
    for (auto [campione, colore] : {std::pair(shS, stato.Disegno.ColoreSinistro), std::pair(shD, stato.Disegno.ColoreDestro)}) {
        QPalette p = campione->palette();
        p.setColor(QPalette::Window, AQColor(colore));
        campione->setPalette(p);
    }
}

void FrmToolBox::Campione_Click(int pulsante)
{
    Colore &colore = pulsante == 1 ? stato.Disegno.ColoreSinistro : stato.Disegno.ColoreDestro;
    const Colore scelto = ScegliColore(piattaforma, ini, colore, ColoriEspansi);
    // A result of -1 counts as no choice and leaves the colour as it was.
    if (scelto != -1)
        ImpostaColore(pulsante, scelto);
}

void FrmToolBox::PicTratto_Click(QPoint globale)
{
    QList<VoceMenu> voci;
    for (int k = 0; k < 10; ++k)
        voci.append({QString::number(k + 1), k == stato.Disegno.Tratto - 1});
    const int scelta = piattaforma.Menu(globale, voci);
    // A positive result s gives width s through mnt_Click(s − 1); zero or less changes nothing.
    if (scelta > 0)
        mnt_Click(scelta - 1);
}

void FrmToolBox::mnt_Click(int k)
{
    stato.Disegno.Tratto = k + 1;
    DisegnaTratto();
}

void FrmToolBox::DisegnaTratto()
{
    const int w = PicTratto->width(), h = PicTratto->height();
    QPixmap campione(w, h);
    campione.fill(AQColor(SfondoTavolozza));
    QPainter pittore(&campione);
    pittore.setPen(QPen(Qt::black, stato.Disegno.Tratto, Qt::SolidLine, Qt::RoundCap));
    // A black, round-capped line of the chosen width, 5 pixels in from each side and just above
    // the middle. On the 67 × 22 label it runs at y 10 from x 5 to 62.
    pittore.drawLine(5, h / 2 - 1, w - 5, h / 2 - 1);
    pittore.end();
    PicTratto->setPixmap(campione);
}

void FrmToolBox::Variante_Click(QToolButton *premuto)
{
    // One variant at a time, as Ctrl and Alt count only alone.
    QToolButton *altro = premuto == cmdPieno ? cmdAltroColore : cmdPieno;
    // setChecked does not emit clicked, so unchecking the other button does not come back here.
    altro->setChecked(false);
    // A click on a checked variant unchecks it, giving 0. Otherwise Pieno sends Ctrl (2) and Altro
    // colore sends Alt (4), which GestiDisegno uses for gestures made with no key held.
    gesti.ImpostaModificatoriTavolozza(cmdPieno->isChecked() ? SoloCtrl : cmdAltroColore->isChecked() ? SoloAlt : 0);
    emit FuocoRestituito();
}

void FrmToolBox::cmdUndo_Click()
{
    gesti.Annulla();
    cmdUndo->setEnabled(gesti.UndoDisponibile());
    emit FuocoRestituito();
}

void FrmToolBox::Chiudi()
{
    // Makes closeEvent skip the question.
    chiusuraProgramma = true;
    close();
}

bool FrmToolBox::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Key releases climb from the control with the focus to the window: the main window hears them once.
    if (evento->type() == QEvent::KeyRelease && oggetto == this) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        // Auto-repeated releases of a held key are dropped, so each press yields one release.
        // Returning false lets the event go on as usual.
        if (!tasto->isAutoRepeat())
            emit TastoRilasciato(CodiceTasto(*tasto), ValoreModificatori(tasto->modifiers()));
        return false;
    }
    if (evento->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(evento);
    // A release of any mouse button on a swatch opens the colour choice for it: shS is the left
    // colour (1), shD the right (2). Returning true keeps the release from the frame.
    if (oggetto == shS || oggetto == shD) {
        Campione_Click(oggetto == shS ? 1 : 2);
        return true;
    }
    if (oggetto == PicTratto) {
        // The menu gets the pointer's screen position, not one inside the label.
        PicTratto_Click(mouse->globalPosition().toPoint());
        return true;
    }
    return false;
}

void FrmToolBox::mouseReleaseEvent(QMouseEvent *evento)
{
    // Only a release on the window's own background widens it.
    if (evento->button() != Qt::LeftButton || ValoreModificatori(evento->modifiers()) != 2 || larga
        || childAt(evento->position().toPoint()))
        return;
    larga = true;
    const int bordi = frameGeometry().width() - width();
    // At 96 dpi, 5910 × 96 / 1440 = 394 pixels, plus the 36-unit column gives 430, and × 1.6 gives
    // 688. The frame's share is taken off, so 688 is the whole window with its borders. The height
    // stays that of the narrow window.
    setFixedSize(int(std::lround((LargaTwips * logicalDpiX() / 1440 + ColonnaVarianti) * Scala)) - bordi, Stretta.height());
    PicTratto->show();
    cmdPieno->show();
    cmdAltroColore->show();
}

void FrmToolBox::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    // Only the etched border; the background comes from autoFillBackground.
    DisegnaBordo(pittore, Rett{0, 0, width(), height()}, TipoBordo::Inciso, TuttiILati, palette());
}

void FrmToolBox::closeEvent(QCloseEvent *evento)
{
    // A close by the user asks first, and any answer but Si keeps the palette open.
    if (!chiusuraProgramma
        && piattaforma.Messaggio(QStringLiteral("Vuoi chiudere il disegno?"), QString(), Pulsanti::SiNo, Icona::Avviso)
               != Risposta::Si) {
        evento->ignore();
        return;
    }
    // Chiusa goes out only for an accepted close, before Qt deletes the window.
    emit Chiusa();
    evento->accept();
}
