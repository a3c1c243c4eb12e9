/*
 * The editor window for a 32 x 32 icon builds a square drawing view, a side panel with palette,
 * swatches, tools and shift buttons, three menus and a five-panel status bar. It forwards presses,
 * moves and releases in the view to the drawing model `editor`, then redraws through Ridisegna.
 * coloreSx, coloreDx and coloreQuadratino hold the colours the two mouse buttons paint with and
 * the colour of the cursor square; the palette, the mask swatch, the tools and CambiaTrasparente
 * all change them. Opening, a new icon and closing first pass through ChiediSalvataggio, and the
 * editor's dialogs and messages are shown while a DialoghiDellEditor lives. Saves and loads keep
 * nomeFile and fileLetto up to date for the next quick save, and they announce themselves with
 * Salvata and IconaSostituita.
 */
#include "iconeditor/frmedit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>
#include <cmath>

#include "aspetto/cursori.h"
#include "piattaforma/finestrafile.h"
#include "piattaforma/finestre.h"
#include "aspetto/glifi.h"
#include "aspetto/iconestrumenti.h"
#include "piattaforma/modificatori.h"
#include "piattaforma/percorsolibero.h"
#include "piattaforma/piattaforma.h"
#include "aspetto/puntatoreattesa.h"
#include "model/statodisegno.h"
#include "formati/valoriini.h"
#include "formati/wrini.h"
#include "iconeditor/fileicona.h"
#include "iconeditor/frmgriglia.h"
#include "iconeditor/pannelloicona.h"
#include "iconeditor/strumentiicona.h"
#include "iconeditor/tavolozzaicona.h"
#include "iconeditor/testiicona.h"
#include "iconeditor/vistaicona.h"
#include "model/coloregriglia.h"
#include "model/maschereimmagini.h"
#include "model/statoprogramma.h"

namespace {
// Background of the window, of its buttons and of the side panel.
constexpr Colore SfondoFinestra = 0xEBF0F0;
// Width of the side panel at the area's right edge; Disponi takes it away, with 20 pixels of
// margin, before it sizes the square view.
constexpr int LarghezzaPannello = 175;
// Fixed height of the status bar, also given to the address panel.
constexpr int AltezzaBarraStato = 20;
// The ini object is shared, so its section is set to this before each read and write of the grid
// and status-bar choices.
const QString SezioneEditor = QStringLiteral("EDITOR");

// View units per screen pixel: twips, as the view's coordinates were first laid out.
int Passo(bool orizzontale)
{
    // With no screen, 96 dpi is assumed. At 96 dpi a pixel is 1440 / 96 = 15 view units, and at
    // 144 dpi it is 10. The result is never below 1, so the sizes divided by it stay valid.
    const QScreen *schermo = QGuiApplication::primaryScreen();
    const double dpi = !schermo ? 96 : orizzontale ? schermo->logicalDotsPerInchX() : schermo->logicalDotsPerInchY();
    return std::max(1, int(std::lround(1440 / dpi)));
}

// Removes one leading and one trailing double quote, each on its own, so a quoted path opens. A
// path with only one of them loses just that one.
QString SenzaVirgolette(QString percorso)
{
    if (percorso.startsWith(u'"'))
        percorso.remove(0, 1);
    if (percorso.endsWith(u'"'))
        percorso.chop(1);
    return percorso;
}

// Every picture the editor reads, in one filter.
QString FiltroImmagini() { return QStringLiteral("Immagini|") + MaschereImmagini().join(u';'); }

// While it lives, the dialogs shown belong to the editor whichever window is active, so the
// window system keeps them above it; once they are gone the keyboard is the editor's again, not
// the card screen's, where a shortcut would act on the card.
class DialoghiDellEditor {
public:
    DialoghiDellEditor(Piattaforma &piattaforma, QWidget *editor) : dialoghi(piattaforma, editor), editor(editor) {}
    ~DialoghiDellEditor()
    {
        if (editor && editor->isVisible() && QApplication::activeWindow() != editor)
            editor->activateWindow();
    }
    DialoghiDellEditor(const DialoghiDellEditor &) = delete;
    DialoghiDellEditor &operator=(const DialoghiDellEditor &) = delete;

private:
    DialoghiDi dialoghi;
    QPointer<QWidget> editor;
};

// Control alone means ValoreModificatori gives exactly 2, the same test keyReleaseEvent uses for
// Undo and Redo. With it the rectangle and ellipse are drawn filled.
bool SoloCtrl(Qt::KeyboardModifiers modificatori) { return ValoreModificatori(modificatori) == 2; }

// Sets the Window role of the palette. ColoreCampione reads the colour back from this same role,
// so a swatch is itself the store of its colour.
void Colora(QWidget *riquadro, Colore colore)
{
    QPalette p = riquadro->palette();
    p.setColor(QPalette::Window, AQColor(colore));
    riquadro->setPalette(p);
}

// A 10 x 10 transparent pixmap with the glyph in black, which the shift buttons show at 10 x 10.
QIcon IconaGlifo(Glifo glifo)
{
    QPixmap immagine(10, 10);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    DisegnaGlifo(pittore, immagine.rect(), glifo, Qt::black);
    pittore.end();
    return QIcon(immagine);
}

// Lines at 1, 6, 11, 16 and 21 each way, from 1 to 21, make a 4 x 4 grid of 5-pixel squares on
// white.
QIcon IconaGriglia()
{
    QPixmap immagine(24, 24);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.setPen(QColor(64, 64, 64));
    for (int i = 1; i < 24; i += 5) {
        pittore.drawLine(i, 1, i, 21);
        pittore.drawLine(1, i, 21, i);
    }
    pittore.end();
    return QIcon(immagine);
}

QIcon IconaRedo()
{
    // The undo picture mirrored left to right, so the two buttons point opposite ways.
    const QImage undo(QStringLiteral(":/strumenti/annulla.png"));
    return QIcon(QPixmap::fromImage(undo.mirrored(true, false)));
}

// The icon as a pointer: its transparent pixels see-through, as in the icon file.
QCursor CursoreIcona(const QImage &icona, Colore trasparente)
{
    // The conversion gives every pixel an alpha channel. A pixel whose RGB equals the transparent
    // colour becomes fully clear (0); the others keep their colour.
    QImage puntatore = icona.convertToFormat(QImage::Format_ARGB32);
    // Only RGB_MASK bits are compared, so the key's alpha and the converted pixel's alpha play no
    // part.
    const QRgb chiave = AQRgb(trasparente);
    for (int y = 0; y < puntatore.height(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(puntatore.scanLine(y));
        for (int x = 0; x < puntatore.width(); ++x)
            if ((riga[x] & RGB_MASK) == (chiave & RGB_MASK))
                riga[x] = 0;
    }
    return QCursor(QPixmap::fromImage(puntatore));
}
} // namespace

FrmEdit::FrmEdit(QWidget *proprietario, StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini)
    // A dialog for the window system, so it stays above its owner and its own dialogs return
    // to it; with the buttons of a window, since it may be minimised and enlarged.
    : QMainWindow(proprietario, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , stato(stato)
    , piattaforma(piattaforma)
    , ini(ini)
    , editor(stato, Passo(true), Passo(false))
{
    // Only a close that closeEvent accepts deletes the window, so the destructor writes the ini
    // choices at that moment.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pixelotto"));
    if (proprietario)
        setWindowIcon(proprietario->windowIcon());
    // Any drag carrying URLs is accepted here; Rilascio then decides what the files are.
    setAcceptDrops(true);
    QPalette colori = palette();
    colori.setColor(QPalette::Window, AQColor(SfondoFinestra));
    colori.setColor(QPalette::Button, AQColor(SfondoFinestra));
    setPalette(colori);

    ini.Sezione = SezioneEditor;
    // An option is on unless its value reads as the number 0. For example "-1" is on, "0" is off,
    // and a value that is not a number is also on. PredefinitoIni supplies the fallback passed to
    // LeggiINI.
    const auto opzione = [&ini](const QString &chiave) {
        const std::optional<qint64> valore = NumeroIni<qint64>(ini.LeggiINI(chiave, PredefinitoIni(SezioneEditor, chiave)));
        return !valore || *valore != 0;
    };
    grigliaVisibile = opzione(QStringLiteral("Griglia"));
    const bool barraVisibile = opzione(QStringLiteral("Status"));
    // Done before the first Ridisegna, which draws the grid with stato.ColoreGriglia.
    CalcolaColoreGriglia(stato, stato.ColoreTrasparente);

    // The area tracks the mouse and is filtered. Its moves outside the view clear the status
    // panels, and its resizes lay out the panel and the view again.
    area = new QWidget(this);
    area->setMouseTracking(true);
    area->installEventFilter(this);
    setCentralWidget(area);
    picContainer = new VistaIcona(area, editor);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    picContainer->setCursor(CursoreStrumento(Strumento::Matita));
    // A starting place only; Disponi replaces it at the area's first resize.
    picContainer->setGeometry(10, 10, 360, 360);
    connect(picContainer, &VistaIcona::Premuto, this, &FrmEdit::VistaPremuta);
    connect(picContainer, &VistaIcona::Mosso, this, &FrmEdit::VistaMossa);
    connect(picContainer, &VistaIcona::Rilasciato, this, &FrmEdit::VistaRilasciata);
    CreaPannello();
    CreaMenu();
    CreaBarraStato();
    // Every panel shows whole, whatever the fonts at this zoom: the main window's layout does not
    // keep the window as wide as its status bar by itself.
    setMinimumWidth(statusBar()->minimumSizeHint().width());
    // These run after CreaPannello, CreaMenu and CreaBarraStato, which create the widgets they
    // set. The check marks start equal to the stored choices.
    statusBar()->setVisible(barraVisibile);
    mnstatus->setChecked(barraVisibile);
    Check1->setChecked(grigliaVisibile);
    mnuGrid->setChecked(grigliaVisibile);

    // 7700 x 6000 twips from frame to frame, less a common frame and caption.
    resize(7700 / editor.PassoX() - 8, 6000 / editor.PassoY() - 34);
    CentraFinestra(this);
    MostraNomeFile();
    Ridisegna();
    picContainer->setFocus();
    // Held keys repeat their presses and releases; every command acts once per press.
    for (QAction *azione : findChildren<QAction *>())
        azione->setAutoRepeat(false);
}

// The grid is written as "-1" when shown and "0" when hidden, which the constructor reads back as
// on and off.
FrmEdit::~FrmEdit()
{
    ini.Sezione = SezioneEditor;
    ini.ScriviINI(QStringLiteral("Griglia"), grigliaVisibile ? QStringLiteral("-1") : QStringLiteral("0"));
    ini.ScriviINI(QStringLiteral("Status"), statusBar()->isHidden() ? QStringLiteral("0") : QStringLiteral("-1"));
    // An icon pointer still in place when the window goes is restored, so it does not outlast the
    // window.
    if (cursoreIcona)
        QGuiApplication::restoreOverrideCursor();
}

// A flat side-panel button at a fixed place, with its icon 8 pixels smaller each way. It takes no
// focus, so a click leaves the keyboard with the view. The shift buttons shrink their icon again
// afterwards.
QToolButton *FrmEdit::Pulsante(QRect posto, const QIcon &icona, const QString &suggerimento, const char *nome)
{
    auto *pulsante = new QToolButton(PicTool);
    pulsante->setGeometry(posto);
    pulsante->setIcon(icona);
    pulsante->setIconSize(posto.size() - QSize(8, 8));
    pulsante->setToolTip(suggerimento);
    pulsante->setFocusPolicy(Qt::NoFocus);
    pulsante->setObjectName(QLatin1String(nome));
    BordoPiatto(pulsante);
    return pulsante;
}

void FrmEdit::CreaPannello()
{
    PicTool = new PannelloIcona(area, SfondoFinestra);
    PicTool->setObjectName(QStringLiteral("PicTool"));
    // Filtered so that moving over the panel clears the status panels and hides the cursor square.
    PicTool->installEventFilter(this);

    pic16Color = new TavolozzaIcona(PicTool);
    pic16Color->setObjectName(QStringLiteral("pic16Color"));
    pic16Color->setGeometry(7, 10, 162, 43);
    pic16Color->setCursor(CursoreRisorsa(QStringLiteral("Point")));
    // A left click sets coloreSx and swatch 0; any other button sets coloreDx and swatch 1. The
    // cursor square takes the colour as well.
    connect(pic16Color, &TavolozzaIcona::ColorePreso, this, [this](Qt::MouseButton pulsante, Colore colore) {
        const int indice = pulsante == Qt::LeftButton ? 0 : 1;
        (indice == 0 ? coloreSx : coloreDx) = colore;
        ImpostaCampione(indice, colore);
        coloreQuadratino = colore;
    });
    // Hovering the palette shows only the colour's RGB text and clears the cell and size panels.
    connect(pic16Color, &TavolozzaIcona::ColoreSotto, this, [this](Colore colore) {
        pannelli[0]->clear();
        pannelli[1]->clear();
        pannelli[2]->setText(GetRgb(colore));
    });

    // Each swatch fills its background from its palette, so Colora shows on it.
    const auto campione = [this](QRect posto, const QString &suggerimento, const char *nome) {
        auto *riquadro = new QFrame(PicTool);
        riquadro->setGeometry(posto);
        riquadro->setAutoFillBackground(true);
        riquadro->setToolTip(suggerimento);
        riquadro->setObjectName(QLatin1String(nome));
        BordoPiatto(riquadro);
        return riquadro;
    };
    // ColoreCampione reads these two swatches' colours when a tool is picked.
    PicMouse[0] = campione(QRect(80, 58, 23, 23), QStringLiteral("Colore sx"), "PicMouse0");
    PicMouse[1] = campione(QRect(107, 58, 23, 23), QStringLiteral("Colore dx"), "PicMouse1");
    // The transparent swatch is filtered: a left or right press on it gives that button the
    // transparent colour (see eventFilter).
    picMask = campione(QRect(134, 58, 23, 23), QStringLiteral("Trasparente"), "picMask");
    picMask->setCursor(CursoreRisorsa(QStringLiteral("Point")));
    picMask->installEventFilter(this);
    ImpostaCampione(0, coloreSx);
    ImpostaCampione(1, coloreDx);
    Colora(picMask, stato.ColoreTrasparente);

    // The tips are in button order. The index is also the button's id in the group and the tool
    // number that OptTool_Click receives.
    static constexpr std::array<const char *, 6> suggerimenti{"Penna", "Linea", "Quadrato", "Cerchio", "Secchio", "Gomma"};
    gruppoStrumenti = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        const QByteArray nome = "OptTool" + QByteArray::number(i);
        // The buttons are 40 pixels apart from y 75, so the sixth one starts at 75 + 200 = 275.
        OptTool[i] = Pulsante(QRect(22, 75 + 40 * i, 35, 35), IconaStrumento(i), QLatin1String(suggerimenti[i]), nome.constData());
        OptTool[i]->setCheckable(true);
        OptTool[i]->setCursor(CursoreRisorsa(QStringLiteral("Indice")));
        gruppoStrumenti->addButton(OptTool[i], i);
    }
    // setChecked emits no idClicked, so OptTool_Click does not run for the starting tool.
    OptTool[strumento]->setChecked(true);
    connect(gruppoStrumenti, &QButtonGroup::idClicked, this, &FrmEdit::OptTool_Click);

    CmdAlto = Pulsante(QRect(118, 100, 16, 16), IconaGlifo(Glifo::Su), QStringLiteral("Sposta in alto"), "CmdAlto");
    CmdSx = Pulsante(QRect(101, 115, 16, 16), IconaGlifo(Glifo::Sinistra), QStringLiteral("Sposta a sinistra"), "CmdSx");
    cmdDx = Pulsante(QRect(136, 115, 16, 16), IconaGlifo(Glifo::Destra), QStringLiteral("Sposta a destra"), "cmdDx");
    CmdBasso = Pulsante(QRect(118, 131, 16, 16), IconaGlifo(Glifo::Giu), QStringLiteral("Sposta in basso"), "CmdBasso");
    for (auto [pulsante, direzione] : {std::pair(CmdAlto, Direzione::Alto), std::pair(CmdSx, Direzione::Sinistra),
                                       std::pair(cmdDx, Direzione::Destra), std::pair(CmdBasso, Direzione::Basso)}) {
        pulsante->setIconSize(QSize(10, 10));
        // The capture copies direzione by name, because structured bindings cannot be captured
        // before C++20.
        connect(pulsante, &QToolButton::clicked, this, [this, direzione = direzione] { Sposta(direzione); });
    }

    // Shows the icon at its real size. A press on it turns the mouse pointer into the icon until
    // the release (see eventFilter).
    picReal = new QLabel(PicTool);
    picReal->setObjectName(QStringLiteral("picReal"));
    picReal->setGeometry(110, 155, LatoIcona, LatoIcona);
    picReal->installEventFilter(this);

    Check1 = Pulsante(QRect(110, 235, 35, 35), IconaGriglia(), QStringLiteral("Griglia"), "Check1");
    Check1->setCheckable(true);
    // The click has already toggled the button. InvertiGriglia sets it to the new flag, which is
    // the same value, and then focus goes back to the view.
    connect(Check1, &QToolButton::clicked, this, [this] {
        InvertiGriglia();
        picContainer->setFocus();
    });
    cmdUndo = Pulsante(QRect(66, 275, 35, 35), QIcon(QStringLiteral(":/strumenti/annulla.png")), QStringLiteral("Undo"), "cmdUndo");
    cmdUndo->setCursor(CursoreRisorsa(QStringLiteral("Indice")));
    CmdRedo = Pulsante(QRect(110, 275, 35, 35), IconaRedo(), QStringLiteral("Redo"), "CmdRedo");
    connect(cmdUndo, &QToolButton::clicked, this, &FrmEdit::Undo);
    connect(CmdRedo, &QToolButton::clicked, this, &FrmEdit::Redo);
}

void FrmEdit::CreaMenu()
{
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // An empty path makes Carica ask for a file.
    mnuFile->addAction(QStringLiteral("&Apri un'icona"), QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] { CaricaIcona(QString()); });
    mnuFile->addAction(QStringLiteral("&Crea una nuova icona"), QKeySequence(Qt::CTRL | Qt::Key_N), this, &FrmEdit::NuovaIcona);
    mnuFile->addAction(QStringLiteral("Adatta &immagine"), this, [this] { CaricaImmagine(QString()); });
    mnuFile->addSeparator();
    mnSave = mnuFile->addAction(QStringLiteral("&Salva"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &FrmEdit::SalvaRapido);
    mnuSave = mnuFile->addAction(QStringLiteral("Salva con &nome..."), this, &FrmEdit::SalvaConNome);
    mnuFile->addSeparator();
    // Closing goes through closeEvent, so a modified icon is asked about.
    mnuFile->addAction(QStringLiteral("&Esci"), this, &QWidget::close);
    // The entries follow the icon only when the menu opens, so a shortcut may still act on a blank icon.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] {
        mnSave->setEnabled(!editor.IconaVuota());
        mnuSave->setEnabled(!editor.IconaVuota());
    });

    QMenu *mnOpt = menuBar()->addMenu(QStringLiteral("&Opzioni"));
    mnOpt->setObjectName(QStringLiteral("mnOpt"));
    mnuGrid = mnOpt->addAction(QStringLiteral("&Griglia"), QKeySequence(Qt::CTRL | Qt::Key_G), this, &FrmEdit::InvertiGriglia);
    mnuGrid->setCheckable(true);
    mnstatus = mnOpt->addAction(QStringLiteral("StatusBar"), this, &FrmEdit::InvertiBarraStato);
    mnstatus->setCheckable(true);
    mnOpt->addSeparator();
    mnOpt->addAction(QStringLiteral("&Stampa una griglia vuota di 32 x 32 quadretti"), this, &FrmEdit::StampaGriglia);
    mnOpt->addSeparator();
    mnOpt->addAction(QStringLiteral("Setting..."), this, &FrmEdit::Impostazioni);

    QMenu *mnimage = menuBar()->addMenu(QStringLiteral("Immagine"));
    mnimage->setObjectName(QStringLiteral("mnimage"));
    // A null name becomes a separator, but i still counts it. Comando therefore gets 0 to 3 for
    // the flips and turns, 5 for Inverti and 7 for Cancella. Slots 4 and 6 of mnflip are never
    // filled, and the enabling loop skips them.
    const std::array<std::pair<const char *, QKeySequence>, 8> voci{
        std::pair("Flip orizzontale", QKeySequence(Qt::CTRL | Qt::Key_O)), {"Flip verticale", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"Ruota destra", QKeySequence(Qt::CTRL | Qt::Key_R)}, {"Ruota sinistra", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {nullptr, {}}, {"Inverti", QKeySequence(Qt::CTRL | Qt::Key_I)}, {nullptr, {}}, {"Cancella", QKeySequence(Qt::Key_Delete)}};
    for (int i = 0; i < int(voci.size()); ++i) {
        if (!voci[i].first) {
            mnimage->addSeparator();
            continue;
        }
        mnflip[i] = mnimage->addAction(QString::fromUtf8(voci[i].first), voci[i].second, this, [this, i] { Comando(i); });
    }
    connect(mnimage, &QMenu::aboutToShow, this, [this] {
        for (QAction *voce : mnflip)
            if (voce)
                voce->setEnabled(!editor.IconaVuota());
    });

    QMenu *mnHelp = menuBar()->addMenu(QStringLiteral("&?"));
    mnHelp->setObjectName(QStringLiteral("mn_help"));
    mnHelp->addAction(QStringLiteral("&Guida veloce"), this, &FrmEdit::GuidaVeloce);
    mnHelp->addSeparator();
    mnHelp->addAction(QStringLiteral("&Drimosa in rete"), this, &FrmEdit::ApriSito);
}

void FrmEdit::CreaBarraStato()
{
    QStatusBar *barra = statusBar();
    barra->setObjectName(QStringLiteral("StatBar"));
    barra->setSizeGripEnabled(false);
    barra->setFixedHeight(AltezzaBarraStato);
    // Starting widths for the cell, size, colour, file-name and address panels.
    static constexpr std::array<int, 5> larghezze{50, 50, 100, 120, 161};
    // The longest text each panel shows, so no font cuts it: a cell, a size, a colour.
    static constexpr std::array<const char *, 3> piuLunghi{" 32,32", " 32x32", "RGB(255,255,255)"};
    for (int i = 0; i < 5; ++i) {
        pannelli[i] = new QLabel(barra);
        pannelli[i]->setObjectName(QStringLiteral("pannello%1").arg(i + 1));
        pannelli[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Room for the frame and the margin on both sides, plus 4 pixels.
        const int margini = 2 * pannelli[i]->frameWidth() + 2 * pannelli[i]->margin() + 4;
        // The first three panels take the larger of their set width and their longest text. For
        // example, the colour panel grows past 100 when the font makes "RGB(255,255,255)" wider.
        if (i < 3) {
            const int testo = pannelli[i]->fontMetrics().horizontalAdvance(QLatin1String(piuLunghi[i])) + margini;
            pannelli[i]->setFixedWidth(std::max(larghezze[i], testo));
            barra->addWidget(pannelli[i]);
        } else if (i == 3) {
            // The file-name panel stays at 120; MostraNomeFile shortens names to fit it.
            pannelli[i]->setFixedWidth(larghezze[i]);
            barra->addWidget(pannelli[i]);
        } else {
            // The address shows whole; the window's layout keeps the window wide enough for it.
            const int testo = pannelli[i]->fontMetrics().horizontalAdvance(IndirizzoSito) + margini;
            pannelli[i]->setMinimumWidth(std::max(80, testo));
            pannelli[i]->resize(larghezze[i], AltezzaBarraStato);
            // Stretch 1 gives the address panel whatever width is left.
            barra->addWidget(pannelli[i], 1);
        }
    }
    pannelli[4]->setText(IndirizzoSito);
    pannelli[4]->setToolTip(IndirizzoSito);
    // Filtered so that a press on the address opens the site.
    pannelli[4]->installEventFilter(this);
}

// A long name is shortened in its middle, so its start and its extension stay readable; the
// whole path is in the tooltip.
void FrmEdit::MostraNomeFile()
{
    QLabel *pannello = pannelli[3];
    // 4 pixels inside the panel's contents stay free. A name that fits is shown unchanged.
    const int spazio = pannello->contentsRect().width() - 4;
    pannello->setText(pannello->fontMetrics().elidedText(TestoNomeFile(nomeFile), Qt::ElideMiddle, spazio));
    pannello->setToolTip(QDir::toNativeSeparators(nomeFile));
}

void FrmEdit::Disponi()
{
    const int larghezza = area->width(), altezza = area->height();
    // The panel fills the area's right 175 pixels at full height. The view is the largest square
    // that leaves 10 pixels at its left and top and 10 more beside it. For example, an area of 600
    // x 400 gives min(380, 405) = 380. When the area is too small for any square, the view keeps
    // its last geometry.
    PicTool->setGeometry(larghezza - LarghezzaPannello, 0, LarghezzaPannello, altezza);
    const int lato = std::min(altezza - 20, larghezza - 20 - LarghezzaPannello);
    if (lato >= 0)
        picContainer->setGeometry(10, 10, lato, lato);
}

void FrmEdit::Ridisegna()
{
    // Called after each change to the model. It redraws the view, refreshes the real-size preview
    // and enables undo and redo from the history.
    picContainer->Ridisegna(grigliaVisibile, stato.ColoreGriglia);
    picReal->setPixmap(QPixmap::fromImage(editor.Raster().Immagine()));
    cmdUndo->setEnabled(editor.Storia().UndoPossibile());
    CmdRedo->setEnabled(editor.Storia().RedoPossibile());
}

void FrmEdit::ImpostaCampione(int indice, Colore colore)
{
    Colora(PicMouse[indice], colore);
}

Colore FrmEdit::ColoreCampione(int indice) const
{
    return DaQColor(PicMouse[indice]->palette().color(QPalette::Window));
}

void FrmEdit::OptTool_Click(int strumento)
{
    // The mouse colours are recomputed from the swatches, not from coloreSx and coloreDx. A tool
    // that paints with other colours therefore leaves nothing behind for the next tool. The
    // parameter hides the member, hence this->strumento.
    const ColoriMouse colori =
        ColoriDelloStrumento(strumento, {ColoreCampione(0), ColoreCampione(1)}, stato.ColoreTrasparente);
    coloreSx = colori.sinistro;
    coloreDx = colori.destro;
    coloreQuadratino = coloreSx;
    this->strumento = strumento;
    picContainer->setCursor(CursoreStrumento(strumento));
    picContainer->setFocus();
}

void FrmEdit::VistaPremuta(Qt::MouseButton pulsante, QPointF punto, Qt::KeyboardModifiers modificatori)
{
    // A second button pressed during a gesture is ignored.
    if (editor.Premuto())
        return;
    // The cursor square is hidden for the gesture. Middle and other buttons stop after this and
    // draw nothing.
    picContainer->ImpostaQuadratino(std::nullopt, coloreQuadratino);
    if (pulsante != Qt::LeftButton && pulsante != Qt::RightButton)
        return;
    const Colore colore = pulsante == Qt::LeftButton ? coloreSx : coloreDx;
    // The band takes the pressed button's colour and is filled when Control alone is held.
    picContainer->ImpostaBanda(colore, SoloCtrl(modificatori));
    editor.Premi(strumento, punto, colore);
    Ridisegna();
}

void FrmEdit::VistaMossa(Qt::MouseButtons pulsanti, QPointF punto, Qt::KeyboardModifiers modificatori)
{
    if (editor.Premuto()) {
        const bool sinistro = pulsanti & Qt::LeftButton, destro = pulsanti & Qt::RightButton;
        std::optional<Colore> colore;
        // Exactly one of left and right held gives its colour. Both or neither give none, and the
        // band keeps its last colour while the model moves without one.
        if (sinistro != destro)
            colore = sinistro ? coloreSx : coloreDx;
        if (colore)
            picContainer->ImpostaBanda(*colore, SoloCtrl(modificatori));
        editor.Muovi(punto, colore);
        Ridisegna();
    } else {
        Quadratino(punto);
    }
    // The colour under the pointer and the cell are shown on every move. The size is shown only
    // during a gesture.
    const QPoint cella = CellaDi(punto, editor.PassoX(), editor.PassoY());
    pannelli[2]->setText(TestoColore(editor.Raster(), cella, stato.ColoreTrasparente));
    pannelli[0]->setText(TestoCella(cella));
    if (editor.Premuto())
        pannelli[1]->setText(editor.TestoDimensione());
}

void FrmEdit::VistaRilasciata(Qt::MouseButton pulsante, QPointF punto, Qt::KeyboardModifiers modificatori)
{
    if (editor.Premuto()) {
        // The released button picks the colour, which the cursor square keeps afterwards. The size
        // panel is cleared in every case.
        const Colore colore = pulsante == Qt::LeftButton ? coloreSx : coloreDx;
        editor.Rilascia(punto, colore, SoloCtrl(modificatori));
        coloreQuadratino = colore;
        Ridisegna();
    }
    pannelli[1]->clear();
}

void FrmEdit::Quadratino(QPointF punto)
{
    const QPoint cella = CellaDi(punto, editor.PassoX(), editor.PassoY());
    const int px = editor.PassoX(), py = editor.PassoY();
    // The square covers the cell under the pointer. With steps of 15 and the pointer in cell
    // (3,2), it sits at (45,30) and is 16 x 16, or 30 x 30 for the eraser.
    const QSizeF lato = strumento == Strumento::Gomma ? QSizeF(2 * px, 2 * py) : QSizeF(px + 1, py + 1);
    picContainer->ImpostaQuadratino(QRectF(QPointF(cella.x() * px, cella.y() * py), lato), coloreQuadratino);
}

void FrmEdit::FuoriVista()
{
    // The pointer has left the view for the area or the panel, so cell, size and colour are
    // cleared.
    for (int i = 0; i < 3; ++i)
        pannelli[i]->clear();
    picContainer->ImpostaQuadratino(std::nullopt, coloreQuadratino);
}

bool FrmEdit::eventFilter(QObject *oggetto, QEvent *evento)
{
    const auto pulsante = [evento] { return static_cast<QMouseEvent *>(evento)->button(); };
    switch (evento->type()) {
    case QEvent::Resize:
        if (oggetto == area)
            Disponi();
        break;
    case QEvent::MouseMove:
        if (oggetto == area || oggetto == PicTool)
            FuoriVista();
        break;
    case QEvent::MouseButtonPress:
        if (oggetto == picMask && (pulsante() == Qt::LeftButton || pulsante() == Qt::RightButton)) {
            const int indice = pulsante() == Qt::LeftButton ? 0 : 1;
            (indice == 0 ? coloreSx : coloreDx) = stato.ColoreTrasparente;
            ImpostaCampione(indice, stato.ColoreTrasparente);
        } else if (oggetto == picReal && !editor.IconaVuota() && !cursoreIcona) {
            QGuiApplication::setOverrideCursor(CursoreIcona(editor.Raster().Immagine(), stato.ColoreTrasparente));
            cursoreIcona = true;
        } else if (oggetto == pannelli[4]) {
            ApriSito();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (oggetto == picReal && cursoreIcona) {
            QGuiApplication::restoreOverrideCursor();
            cursoreIcona = false;
        }
        break;
    default:
        break;
    }
    // Every event is passed on, so the filtered widgets still receive it.
    return QMainWindow::eventFilter(oggetto, evento);
}

void FrmEdit::keyPressEvent(QKeyEvent *evento)
{
    // tasti records the press, so the release can tell a key held down from a new press.
    tasti.Premuto(*evento);
    QMainWindow::keyPressEvent(evento);
}

void FrmEdit::keyReleaseEvent(QKeyEvent *evento)
{
    // A held key acts once.
    if (!tasti.Rilasciato(*evento)) {
        QMainWindow::keyReleaseEvent(evento);
        return;
    }
    // Commands act on release; 2 is the Control-alone test that SoloCtrl also uses.
    const int modificatori = ValoreModificatori(evento->modifiers());
    switch (evento->key()) {
    case Qt::Key_Escape:
        // Only a gesture the model really cancels hides the square, clears the size and redraws.
        if (editor.AnnullaGesto()) {
            picContainer->ImpostaQuadratino(std::nullopt, coloreQuadratino);
            pannelli[1]->clear();
            Ridisegna();
        }
        break;
    case Qt::Key_Left:
        Sposta(Direzione::Sinistra);
        break;
    case Qt::Key_Right:
        Sposta(Direzione::Destra);
        break;
    case Qt::Key_Up:
        Sposta(Direzione::Alto);
        break;
    case Qt::Key_Down:
        Sposta(Direzione::Basso);
        break;
    case Qt::Key_Z:
        if (modificatori == 2)
            Undo();
        break;
    case Qt::Key_Y:
        if (modificatori == 2)
            Redo();
        break;
    default:
        // Other keys go on to the base class unaccepted.
        QMainWindow::keyReleaseEvent(evento);
        return;
    }
    evento->accept();
}

void FrmEdit::Sposta(Direzione direzione)
{
    editor.Sposta(direzione);
    Ridisegna();
}

void FrmEdit::Comando(int comando)
{
    // The number is the entry's index in voci in CreaMenu.
    editor.EseguiComando(comando);
    Ridisegna();
}

void FrmEdit::Undo()
{
    editor.Undo();
    Ridisegna();
}

void FrmEdit::Redo()
{
    editor.Redo();
    Ridisegna();
}

bool FrmEdit::ChiediSalvataggio()
{
    // Read before MostraDavanti and before the question, which both receive it.
    const bool modificata = editor.IconaModificata();
    // The icon asked about is in sight, its question above it, whichever window asks.
    if (SalvataggioDaChiedere(editor.Raster().Pixel(), stato.ColoreTrasparente, modificata))
        MostraDavanti();
    const DialoghiDellEditor dialoghi(piattaforma, this);
    // Any save made from the question is SalvaConNome, through the lambda, never a quick save.
    return ::ChiediSalvataggio(piattaforma, editor.Raster().Pixel(), stato.ColoreTrasparente, modificata,
                               [this] { return SalvaConNome(); });
}

void FrmEdit::closeEvent(QCloseEvent *evento)
{
    // An ignored close keeps the window open and alive.
    if (ChiediSalvataggio())
        evento->accept();
    else
        evento->ignore();
}

void FrmEdit::NuovaIcona()
{
    if (!ChiediSalvataggio())
        return;
    editor.NuovaIcona();
    // With nomeFile and fileLetto cleared, the next quick save has no file to go to.
    nomeFile.clear();
    fileLetto = {};
    MostraNomeFile();
    Ridisegna();
    emit IconaSostituita();
}

bool FrmEdit::SalvaRapido()
{
    const DialoghiDellEditor dialoghi(piattaforma, this);
    if (const std::optional<SalvataggioRapido> rapido = DecidiSalvataggioRapido(nomeFile, fileLetto))
        return Salva(rapido->percorso, rapido->tipo);
    return SalvaConNome();
}

bool FrmEdit::SalvaConNome()
{
    const DialoghiDellEditor dialoghi(piattaforma, this);
    RichiestaFile richiesta;
    richiesta.Filtro = QStringLiteral("Icone (*.ico)|*.ico|Bitmap (*.bmp)|*.bmp");
    richiesta.Estensione = QStringLiteral(".ico");
    richiesta.Cartella = stato.CartellaIcone;
    // An icon from a file goes beside that file, under a name of its own.
    if (!nomeFile.isEmpty()) {
        richiesta.Cartella = QFileInfo(nomeFile).absolutePath();
        richiesta.NomeIniziale = NomeProposto(nomeFile);
    }
    const QString percorso = FinestraFile(piattaforma, richiesta, 2);
    // A cancelled dialog returns an empty path and saves nothing. The type comes from the path and
    // from the filter chosen.
    return !percorso.isEmpty() && Salva(percorso, TipoSalvaConNome(percorso, richiesta.IndiceFiltro));
}

bool FrmEdit::Salva(QString percorso, int tipo)
{
    const DialoghiDellEditor dialoghi(piattaforma, this);
    percorso = SenzaVirgolette(percorso);
    std::optional<QString> errore;
    {
        const PuntatoreAttesa attesa;
        errore = SalvaIcona(percorso, editor.Raster().Immagine(), tipo, stato.ColoreTrasparente, stato.SfondoBmp);
    }
    // On failure nothing changes: the modified flag, the name and fileLetto stay as they were.
    if (errore) {
        piattaforma.Messaggio(*errore, Icona::Critico);
        return false;
    }
    editor.ImpostaModificata(false);
    nomeFile = percorso;
    fileLetto = FileSalvato(tipo);
    MostraNomeFile();
    emit Salvata(percorso);
    return true;
}

void FrmEdit::CaricaIcona(const QString &percorso)
{
    Carica(percorso, true);
}

void FrmEdit::CaricaImmagine(const QString &percorso)
{
    Carica(percorso, false);
}

void FrmEdit::Carica(const QString &percorso, bool icona)
{
    const DialoghiDellEditor dialoghi(piattaforma, this);
    // The save question comes before the file dialog, so cancelling it leaves everything
    // untouched.
    if (!ChiediSalvataggio())
        return;
    QString file = SenzaVirgolette(percorso);
    if (file.isEmpty()) {
        RichiestaFile richiesta;
        richiesta.Filtro = FiltroImmagini();
        if (icona) {
            // Opening an icon adds an .ico filter and starts in stato.CartellaIcone.
            richiesta.Filtro += QStringLiteral("|Icone (*.ico)|*.ico");
            richiesta.Cartella = stato.CartellaIcone;
        }
        file = FinestraFile(piattaforma, richiesta, 1);
        if (file.isEmpty())
            return;
    }
    // Read inside a lambda, so the wait pointer is gone before any message.
    const LetturaIcona lettura = [&] {
        const PuntatoreAttesa attesa;
        return icona ? LeggiIcona(file, stato.ColoreTrasparente) : AdattaFileInIcona(file, stato.ColoreTrasparente);
    }();
    // A file that cannot be read replaces nothing: the icon, its history and its name stay.
    if (lettura.icona.isNull()) {
        // A failed icon read is shown as critical; a failed picture fit is shown with no icon.
        piattaforma.Messaggio(lettura.errore, icona ? Icona::Critico : Icona::Nessuna);
        return;
    }
    editor.IniziaCaricamento();
    editor.ConcludiCaricamento(lettura.icona);
    nomeFile = file;
    fileLetto = lettura.file;
    MostraNomeFile();
    Ridisegna();
    emit IconaSostituita();
}

void FrmEdit::CambiaTrasparente(Colore vecchio)
{
    // vecchio is the colour before the change, while stato already holds the new one.
    const Colore nuovo = stato.ColoreTrasparente;
    Colora(picMask, nuovo);
    // The buttons that held the old transparent colour, the eraser's above all, hold the new one.
    for (Colore *colore : {&coloreSx, &coloreDx, &coloreQuadratino})
        if (*colore == vecchio)
            *colore = nuovo;
    // The swatches are checked apart from coloreSx and coloreDx, because a tool pick can make them
    // differ.
    for (int i = 0; i < 2; ++i)
        if (ColoreCampione(i) == vecchio)
            ImpostaCampione(i, nuovo);
    editor.CambiaTrasparente(vecchio);
    Ridisegna();
}

void FrmEdit::MostraDavanti()
{
    // A minimised window is restored first, since raising and activating alone would leave it
    // minimised.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FrmEdit::dragEnterEvent(QDragEnterEvent *evento)
{
    if (evento->mimeData()->hasUrls())
        evento->acceptProposedAction();
}

void FrmEdit::dropEvent(QDropEvent *evento)
{
    QStringList file;
    // Only local files are kept, so the list may be empty; DecidiRilascio receives it as it is.
    for (const QUrl &indirizzo : evento->mimeData()->urls())
        if (indirizzo.isLocalFile())
            file.append(indirizzo.toLocalFile());
    evento->acceptProposedAction();
    Rilascio(file);
}

void FrmEdit::Rilascio(const QStringList &file)
{
    const DialoghiDellEditor dialoghi(piattaforma, this);
    switch (DecidiRilascio(file)) {
    case AzioneRilascio::CaricaIcona:
        // Only the first dropped file is loaded.
        CaricaIcona(file.first());
        break;
    case AzioneRilascio::CaricaImmagine:
        CaricaImmagine(file.first());
        break;
    case AzioneRilascio::NonSupportato:
        piattaforma.Messaggio(TestoTipoNonSupportato, Icona::Avviso);
        break;
    case AzioneRilascio::Nessuna:
        break;
    }
}

void FrmEdit::InvertiGriglia()
{
    // The button and the menu entry are kept equal to the flag.
    grigliaVisibile = !grigliaVisibile;
    Check1->setChecked(grigliaVisibile);
    mnuGrid->setChecked(grigliaVisibile);
    Ridisegna();
}

void FrmEdit::InvertiBarraStato()
{
    statusBar()->setHidden(!statusBar()->isHidden());
    // The menu check follows the bar's actual state after the toggle.
    mnstatus->setChecked(!statusBar()->isHidden());
}

void FrmEdit::GuidaVeloce()
{
    const DialoghiDellEditor dialoghi(piattaforma, this);
    // Each backslash is written doubled, so the text shows a single backslash between the shape
    // names.
    piattaforma.Messaggio(QStringLiteral("E' possibile disegnare un cerchio\\ellisse oppure\n"
                                         "un quadrato\\rettangolo pieni premendo il tasto Control.\n"
                                         "\n"
                                         "Il tasto Canc cancella l'intera icona\n"
                                         "I tasti direzione spostano l'icona\n"
                                         "Control + z annulla azione\n"
                                         "Control + y ripete azione"),
                          Icona::Informazione);
}

void FrmEdit::ApriSito()
{
    const DialoghiDellEditor dialoghi(piattaforma, this);
    if (!piattaforma.ApriIndirizzo(QUrl(IndirizzoSito)))
        piattaforma.Messaggio(QStringLiteral("Impossibile stabilire la comunicazione"), Icona::Critico);
}

void FrmEdit::Impostazioni()
{
    // The old colour is taken before the signal and applied after it, so a change made while the
    // signal is handled reaches the swatches and the model. When nothing changed,
    // CambiaTrasparente only replaces the colour with itself.
    const Colore vecchio = stato.ColoreTrasparente;
    {
        const DialoghiDellEditor dialoghi(piattaforma, this);
        emit ImpostazioniRichieste();
    }
    CambiaTrasparente(vecchio);
}

void FrmEdit::StampaGriglia()
{
    const DialoghiDellEditor dialoghi(piattaforma, this);
    // The grid is offered in the Documents folder, under a name built by NomeDiFile from the icon
    // file's base name and "Griglia".
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    StampaGrigliaVuota(piattaforma, documenti, NomeDiFile(QFileInfo(nomeFile).completeBaseName(), QStringLiteral("Griglia")));
}
