/*
 * Builds the settings dialog as four pages drawn inside one tab panel. Every control is created on
 * the panel and registered with its page number in pagine, and CambiaPagina shows and enables only
 * those of the selected tab. Each edit goes straight into valori, the working copy, and
 * AggiornaPulsanti then enables Annulla and Applica from its state. Applica commits the working
 * values, while Annulla restores them and reloads the controls it covers with their signals
 * blocked. The colour links and the check boxes share one event filter that turns their text blue
 * on hover, and the panel's Sorvolato signal turns it back.
 */
#include "settings/frmsetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "aspetto/caratteri.h"
#include "piattaforma/finestre.h"
#include "aspetto/zoom.h"
#include "model/formatessera.h"
#include "model/formatoscheda.h"
#include "model/pitturatessera.h"
#include "model/statoprogramma.h"
#include "settings/anteprimariga.h"
#include "settings/riquadroschede.h"
#include "settings/schedaperimpostazioni.h"
#include "settings/tela.h"

namespace {
// The most characters the comment may hold; LimitaCommento takes back any edit that goes past it.
constexpr int LunghezzaCommento = 1000;
// The number of tabs; MostraPagina clamps page numbers into 1..4.
constexpr int NumeroPagine = 4;
const QColor Nero(0, 0, 0);
const QColor BluSorvolo(0, 0, 255);

// CarattereWindows takes a whole point size, so the fractional size, such as 8.25, is set again on
// the result.
QFont Carattere(const QString &nome, bool grassetto, double punti)
{
    QFont carattere = CarattereWindows(nome, grassetto, static_cast<int>(punti));
    carattere.setPointSizeF(punti);
    return carattere;
}

// The text colour of an enabled control: a disabled one keeps the grey that says so.
void ColoraTesto(QWidget *controllo, const QColor &colore)
{
    QPalette tavolozza = controllo->palette();
    for (QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive}) {
        tavolozza.setColor(gruppo, QPalette::WindowText, colore);
        tavolozza.setColor(gruppo, QPalette::ButtonText, colore);
    }
    controllo->setPalette(tavolozza);
}

void ColoraSfondo(QWidget *controllo, QPalette::ColorRole ruolo, const QColor &colore)
{
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(ruolo, colore);
    controllo->setPalette(tavolozza);
}

// Creates a flat button at a fixed place that is never auto-default, so taking focus does not make
// it the Enter button; the constructor makes only Command3 the default.
QPushButton *Pulsante(QWidget *genitore, const QString &testo, const QRect &posto, const char *nome)
{
    auto *pulsante = new QPushButton(testo, genitore);
    pulsante->setGeometry(posto);
    pulsante->setObjectName(QLatin1String(nome));
    pulsante->setAutoDefault(false);
    BordoPiatto(pulsante);
    return pulsante;
}
} // namespace

// With no owner given, the dialog is parented to the card's window.
frmSetting::frmSetting(StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini, SchedaPerImpostazioni &scheda,
                       QWidget *proprietario)
    : QDialog(proprietario ? proprietario : scheda.FinestraScheda(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , stato(stato)
    , valori(stato, piattaforma, ini, scheda)
{
    setWindowTitle(QStringLiteral("Setting"));
    setFixedSize(276, 333);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), false, 8.25));
    ColoraSfondo(this, QPalette::Window, palette().color(QPalette::Midlight));
    setAutoFillBackground(true);
    // Twips per pixel: at 96 dpi, 1440/96 = 15 and the tile font is 18 points. At 144 dpi, the
    // integer division gives 10 and the font is 12 points.
    const int twipsPerPixel = 1440 / logicalDpiX();
    carattereTessera = CarattereWindows(QStringLiteral("Arial"), true, 18 * twipsPerPixel / 15);

    PicTab = new RiquadroSchede(this, QRect(9, 2, 258, 295));
    PicTab->setObjectName(QStringLiteral("PicTab"));
    // The pages must exist before ColoriNormali, the colour sampling and the connections below,
    // all of which reach their controls.
    CreaPagina1();
    CreaPagina2();
    CreaPagina3();
    CreaPagina4();
    ColoriNormali();

    Command1 = Pulsante(this, QStringLiteral("A&nnulla"), QRect(21, 302, 71, 24), "Command1");
    Command2 = Pulsante(this, QStringLiteral("&Applica"), QRect(100, 302, 72, 23), "Command2");
    Command3 = Pulsante(this, QStringLiteral("&Chiudi"), QRect(182, 302, 72, 23), "Command3");
    Command3->setDefault(true);

    // vTab paints the tab strip into the panel's image; CambiaPagina then shows the controls of
    // the tab that vTab reports as selected.
    vTab = std::make_unique<VisualTab>(font(), palette().color(QPalette::WindowText),
                                       ColoriTab::DaTavolozza(palette(), palette().color(QPalette::Window)));
    vTab->TabsName({QStringLiteral("Opzioni"), QStringLiteral("Commento"), QStringLiteral("Pixelotto"),
                    QStringLiteral("Schermo")});
    vTab->Init(PicTab->Immagine(), NumeroPagine, 1);
    CambiaPagina();
    // The check boxes blend with the shaded panel behind them.
    for (QCheckBox *casella : {Check1, Check2, Check3, ChkMinuscole, ChkBlocco})
        ColoraSfondo(casella, casella->backgroundRole(), PicTab->Immagine().pixelColor((QPointF(5, casella->y()) * devicePixelRatioF()).toPoint()));

    // A click on the panel goes to vTab. The panel repaints only when vTab reports a change, but
    // the page controls are refreshed either way.
    connect(PicTab, &RiquadroSchede::Premuto, this, [this](QPoint punto) {
        if (vTab->Premuto(punto))
            PicTab->update();
        CambiaPagina();
    });
    // Freccia's step is added to the selected tab, and MostraPagina clamps the result to 1..4, so
    // the ends do not wrap around.
    connect(PicTab, &RiquadroSchede::Freccia, this,
            [this](int passo) { MostraPagina(vTab->SelectedTab() + passo); });
    connect(PicTab, &RiquadroSchede::Sorvolato, this, &frmSetting::ColoriNormali);
    // Switching the random letter colour on disables the letter colour link and repaints the tile
    // preview.
    connect(Check2, &QCheckBox::toggled, this, [this](bool casuale) {
        valori.ImpostaCasuale(casuale);
        LinkCarattere->setEnabled(!casuale);
        AggiornaTessera();
        AggiornaPulsanti();
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool proporzionate) {
        valori.ImpostaProporzionate(proporzionate);
        AggiornaPulsanti();
    });
    connect(Check3, &QCheckBox::toggled, this, [this](bool anima) {
        valori.ImpostaAnima(anima);
        AggiornaPulsanti();
    });
    // valori receives the spin box's text as typed, not its value.
    connect(Text1, &QSpinBox::textChanged, this, [this](const QString &testo) {
        valori.TestoAltezza(testo);
        AggiornaPulsanti();
    });
    connect(Text2, &QSpinBox::textChanged, this, [this](const QString &testo) {
        valori.TestoLivelli(testo);
        AggiornaPulsanti();
    });
    // LimitaCommento runs first, so valori only ever receives a comment within the limit.
    connect(TxtIntro, &QPlainTextEdit::textChanged, this, [this] {
        LimitaCommento();
        valori.ImpostaCommento(TxtIntro->toPlainText());
        AggiornaPulsanti();
    });
    connect(ChkMinuscole, &QCheckBox::toggled, this, [this](bool minuscole) {
        valori.ImpostaMinuscole(minuscole);
        AggiornaPulsanti();
    });
    connect(ChkBlocco, &QCheckBox::toggled, this, [this](bool blocco) {
        valori.ImpostaBlocco(blocco);
        AggiornaPulsanti();
    });
    // Each item's data holds its zoom, either a percentage or Zoom::Automatico.
    connect(CmbZoom, &QComboBox::currentIndexChanged, this, [this] {
        valori.ImpostaZoom(CmbZoom->currentData().toInt());
        AggiornaPulsanti();
    });
    // The button's face takes the new colour only when one was chosen; the buttons are refreshed
    // in either case.
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (valori.ScegliSfondoBmp())
            ColoraSfondo(Command4, QPalette::Button, AQColor(valori.SfondoBmpLavoro()));
        AggiornaPulsanti();
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        if (valori.ScegliTrasparente())
            ColoraSfondo(Command5, QPalette::Button, AQColor(valori.TrasparenteLavoro()));
        AggiornaPulsanti();
    });
    connect(Command1, &QPushButton::clicked, this, &frmSetting::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSetting::Command2_Click);
    // Chiudi only accepts the dialog; it does not call Applica.
    connect(Command3, &QPushButton::clicked, this, &QDialog::accept);

    AggiornaPulsanti();
    CentraFinestra(this);
}

frmSetting::~frmSetting() = default;

// Names a control and records its page, so CambiaPagina shows it only there. Returning the control
// lets creation and registration share one expression.
template <typename T> T *frmSetting::SullaPagina(T *controllo, int pagina, const char *nome)
{
    controllo->setObjectName(QLatin1String(nome));
    pagine.emplace_back(controllo, pagina);
    return controllo;
}

// A label on the panel, sized to its text and registered on the given page. A later font change
// needs another adjustSize, as the links do.
QLabel *frmSetting::Etichetta(const QString &testo, QPoint posto, int pagina)
{
    auto *etichetta = new QLabel(testo, PicTab);
    etichetta->move(posto);
    etichetta->adjustSize();
    pagine.emplace_back(etichetta, pagina);
    return etichetta;
}

// Check boxes are not registered here, so callers wrap them in SullaPagina. Each one gets the
// hover filter, and text on the left is done with right-to-left layout.
QCheckBox *frmSetting::Casella(const QString &testo, const QRect &posto, bool testoASinistra)
{
    auto *casella = new QCheckBox(testo, PicTab);
    // Never narrower than its text: the fonts of a desktop or a zoom can be wider than the place given.
    casella->setGeometry(QRect(posto.topLeft(), posto.size().expandedTo(casella->sizeHint())));
    casella->setAutoFillBackground(true);
    if (testoASinistra)
        casella->setLayoutDirection(Qt::RightToLeft);
    casella->installEventFilter(this);
    return casella;
}

// Both outlines are registered on page 1, whatever page they frame.
void frmSetting::Cornice(const QRect &posto)
{
    // An etched frame: a shadow outline with a highlight outline one pixel lower and to the right.
    for (auto [spostamento, ruolo] : {std::pair(0, QPalette::Dark), std::pair(1, QPalette::Light)}) {
        auto *linea = new Tela(PicTab, posto.translated(spostamento, spostamento), [this, ruolo](QPainter &pittore, QSize d) {
            pittore.setPen(palette().color(ruolo));
            pittore.drawRect(0, 0, d.width() - 1, d.height() - 1);
        });
        // The outlines lie over the panel, so mouse events must pass through them to what is
        // beneath.
        linea->setAttribute(Qt::WA_TransparentForMouseEvents);
        pagine.emplace_back(linea, 1);
    }
}

void frmSetting::CreaPagina1()
{
    const TestataScheda &testata = stato.Testata;
    Cornice(QRect(9, 29, 239, 78));
    Cornice(QRect(9, 116, 239, 170));

    // P1 paints a single tile with the working colours; a random letter colour (-1) previews as
    // colour 0.
    P1 = SullaPagina(new Tela(PicTab, QRect(18, 38, LarghezzaTessera, AltezzaTessera),
                              [this](QPainter &pittore, QSize d) {
                                  const ColoriScheda &colori = valori.ColoriLavoro();
                                  const Colore sfondo = colori.ColoreSfondo;
                                  const Colore carattere = colori.ColoreCarattere == -1 ? 0 : colori.ColoreCarattere;
                                  DipingiTessera(pittore, d, QStringLiteral("X"), true, carattereTessera, sfondo,
                                                 carattere, VariaColore(sfondo, 60), VariaColore(sfondo, -60));
                              }),
                     1, "P1");
    // Clips the widget to RegioneTessera, so only the tile's shape covers the panel.
    P1->setMask(RegioneTessera());
    Pic = SullaPagina(new Tela(PicTab, QRect(16, 145, 225, 60),
                               [this](QPainter &pittore, QSize d) {
                                   const ColoriScheda &colori = valori.ColoriLavoro();
                                   DipingiAnteprimaRiga(pittore, d, colori.SfondoRighe, colori.SfondoImmagini, palette());
                               }),
                      1, "Pic");

    Check2 = SullaPagina(Casella(QStringLiteral("Ca&suale"), QRect(70, 39, 61, 19), true), 1, "Check2");
    // A letter colour of -1 in the card's header means random.
    Check2->setChecked(testata.Colori.ColoreCarattere == -1);
    Check3 = SullaPagina(Casella(QStringLiteral("Anima &tessere apertura corrente scheda"), QRect(20, 84, 225, 19), false),
                         1, "Check3");
    Check3->setChecked(testata.AnimaApertura);
    // Too long for its narrow box: the caption breaks onto a second line.
    Check1 = SullaPagina(Casella(QStringLiteral("Immagini\n&proporzionate"), QRect(16, 251, 86, 25), true), 1, "Check1");
    Check1->setToolTip(QStringLiteral("Ininfluente per icone "));
    Check1->setChecked(stato.ImmaginiProporzionate);

    // An underlined copy of the dialog's font, shared by every colour link.
    const QFont carattereLink = [this] {
        QFont carattere = font();
        carattere.setUnderline(true);
        return carattere;
    }();
    // Each link records the ColoriScheda member it edits, and eventFilter passes that member to
    // ScegliColoreScheda on a left click.
    const auto link = [&](const QString &testo, QPoint posto, Colore ColoriScheda::*campo, const char *nome) {
        QLabel *etichetta = Etichetta(testo, posto, 1);
        etichetta->setObjectName(QLatin1String(nome));
        etichetta->setFont(carattereLink);
        etichetta->adjustSize();
        etichetta->setCursor(Qt::PointingHandCursor);
        etichetta->installEventFilter(this);
        collegamenti.push_back({etichetta, campo});
        return etichetta;
    };
    LinkCarattere = link(QStringLiteral("Colore carattere"), {140, 40}, &ColoriScheda::ColoreCarattere, "Label1_1");
    link(QStringLiteral("Colore sfondo"), {140, 64}, &ColoriScheda::ColoreSfondo, "Label1_0");
    // The title link uses the title font, and ColoriNormali and AggiornaTessera colour it with the
    // title colour instead of black.
    LinkTitolo = link(QStringLiteral("Colore titolo"), {159, 124}, &ColoriScheda::ColoreTitolo, "Label1_4");
    QFont carattereTitolo = Carattere(QStringLiteral("Comic Sans MS"), true, 8.25);
    carattereTitolo.setUnderline(true);
    LinkTitolo->setFont(carattereTitolo);
    // The new font changes the label's width, so it is sized again.
    LinkTitolo->adjustSize();
    link(QStringLiteral("Sfondo immagini"), {13, 222}, &ColoriScheda::SfondoImmagini, "Label1_5");
    link(QStringLiteral("Sfondo righe"), {147, 222}, &ColoriScheda::SfondoRighe, "Label1_3");

    // Shown, on this page, only while the letters hardly stand out: the colour stays allowed.
    LblContrasto = new QLabel(QStringLiteral("Lettere poco leggibili"), PicTab);
    // It is not registered in pagine, so its visibility is set only by CambiaPagina and
    // AggiornaTessera.
    LblContrasto->setObjectName(QStringLiteral("LblContrasto"));
    LblContrasto->move(16, 124);
    LblContrasto->adjustSize();
    ColoraTesto(LblContrasto, AQColor(RGB(200, 0, 0)));
    LblContrasto->setToolTip(QStringLiteral("Il colore carattere si distingue poco dal colore sfondo delle tessere:\n"
                                            "per un bambino è meglio un colore più scuro o più chiaro."));

    Text1 = SullaPagina(new QSpinBox(PicTab), 1, "Text1");
    Text1->setGeometry(152, 257, 53, 20);
    // The spin box clamps the header's line height into the allowed range.
    Text1->setRange(AltezzaRigheMinima, AltezzaRigheMassima);
    Text1->setValue(testata.AltezzaRighe);
    Text1->setToolTip(QStringLiteral("Altezza righe Pixel"));
    // Set here because Check2 was checked before its toggled signal was connected.
    LinkCarattere->setEnabled(!Check2->isChecked());
}

void frmSetting::CreaPagina2()
{
    TxtIntro = SullaPagina(new QPlainTextEdit(PicTab), 2, "TxtIntro");
    // Fills the panel below the tab strip, less small margins.
    TxtIntro->setGeometry(10, 30, PicTab->width() - 15, PicTab->height() - 35);
    TxtIntro->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtIntro->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtIntro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtIntro->setFont(Carattere(QStringLiteral("MS Sans Serif"), false, 9.75));
    TxtIntro->setPlainText(valori.CommentoLavoro());
    // commentoValido starts as the loaded text; it is the state LimitaCommento returns to when an
    // edit is too long.
    commentoValido = TxtIntro->toPlainText();
}

void frmSetting::CreaPagina3()
{
    Etichetta(QStringLiteral("Livelli di undo"), {90, 85}, 3);
    Text2 = SullaPagina(new QSpinBox(PicTab), 3, "Text2");
    Text2->setGeometry(28, 80, 44, 19);
    // The undo levels are held between the limits ValoriImpostazioni allows.
    Text2->setRange(ValoriImpostazioni::LivelliMinimi, ValoriImpostazioni::LivelliMassimi);
    Text2->setValue(valori.LivelliLavoro());
    Etichetta(QStringLiteral("Colore trasparente"), {90, 126}, 3);
    Command5 = SullaPagina(Pulsante(PicTab, QString(), QRect(28, 110, 30, 30), "Command5"), 3, "Command5");
    // The button shows the current transparent colour as its face; the click handler updates it.
    ColoraSfondo(Command5, QPalette::Button, AQColor(valori.TrasparenteLavoro()));
    Etichetta(QStringLiteral("Sfondo bitmap se trasparente"), {90, 169}, 3);
    Command4 = SullaPagina(Pulsante(PicTab, QString(), QRect(28, 150, 30, 30), "Command4"), 3, "Command4");
    ColoraSfondo(Command4, QPalette::Button, AQColor(valori.SfondoBmpLavoro()));
}

void frmSetting::CreaPagina4()
{
    // The label's &Z mnemonic focuses the combo box created in the same expression.
    Etichetta(QStringLiteral("&Zoom"), {20, 44}, 4)->setBuddy(
        CmbZoom = SullaPagina(new QComboBox(PicTab), 4, "CmbZoom"));
    CmbZoom->setGeometry(90, 40, 110, 22);
    const QSize pixel = Zoom::PixelSchermo(*screen());
    // The choices depend on the screen's pixels and include the working zoom.
    for (int zoom : Zoom::Scelte(pixel, valori.ZoomLavoro()))
        CmbZoom->addItem(zoom == Zoom::Automatico ? QStringLiteral("Automatico") : QStringLiteral("%1 %").arg(zoom), zoom);
    // A percentage larger than the screen holds draws as automatic does, so it shows as that.
    CmbZoom->setCurrentIndex(std::max(0, CmbZoom->findData(valori.ZoomLavoro())));
    // The largest percentage that automatic zoom reaches on this screen, never below 100; for
    // example, a fit factor of 1.5 shows 150 %.
    const int massimo = static_cast<int>(std::floor(std::max(1.0, Zoom::Adatto(pixel)) * 100));
    QLabel *spiegazione = Etichetta(QStringLiteral("Automatico: Velumbo si ingrandisce\n"
                                                   "con lo schermo, qui fino al %1 %.\n"
                                                   "Misure più grandi non ci starebbero.\n"
                                                   "Il nuovo zoom vale dal prossimo avvio.")
                                        .arg(massimo),
                                    {20, 72}, 4);
    spiegazione->setObjectName(QStringLiteral("LblZoom"));

    ChkMinuscole = SullaPagina(Casella(QStringLiteral("Lettere &minuscole"), QRect(16, 138, 200, 19), false), 4,
                               "ChkMinuscole");
    ChkMinuscole->setChecked(valori.MinuscoleLavoro());
    Etichetta(QStringLiteral("Tessere e parole in stampato minuscolo,\n"
                             "in tutte le schede."),
              {20, 160}, 4);

    ChkBlocco = SullaPagina(Casella(QStringLiteral("&Blocca l'uscita durante il gioco"), QRect(16, 204, 225, 19), false),
                            4, "ChkBlocco");
    ChkBlocco->setChecked(valori.BloccoLavoro());
    Etichetta(QStringLiteral("Esc e la croce chiedono se uscire:\n"
                             "solo un clic su «Sì» chiude Velumbo."),
              {20, 226}, 4);
}

// Clamping keeps arrow steps inside pages 1..4. The repaint draws the newly selected tab, and
// CambiaPagina swaps the controls.
void frmSetting::MostraPagina(int pagina)
{
    vTab->SelectTab(std::clamp(pagina, 1, NumeroPagine));
    PicTab->update();
    CambiaPagina();
}

// Each registered control is visible and enabled only on its own page; the two unregistered
// controls are handled after the loop.
void frmSetting::CambiaPagina()
{
    const int pagina = vTab->SelectedTab();
    for (auto [controllo, suaPagina] : pagine) {
        controllo->setVisible(suaPagina == pagina);
        controllo->setEnabled(suaPagina == pagina);
    }
    // The letter colour has no link while it is random.
    LinkCarattere->setEnabled(pagina == 1 && !Check2->isChecked());
    // The contrast warning is checked again on every page change, so it reappears on page 1 if the
    // colours became hard to read.
    LblContrasto->setVisible(pagina == 1 && valori.LetterePocoLeggibili());
}

// Runs after any change of colour or of random letters. The title link takes the new title colour,
// the contrast warning is checked again, and both previews repaint.
void frmSetting::AggiornaTessera()
{
    ColoraTesto(LinkTitolo, AQColor(valori.ColoriLavoro().ColoreTitolo));
    LblContrasto->setVisible(vTab->SelectedTab() == 1 && valori.LetterePocoLeggibili());
    P1->update();
    Pic->update();
}

// valori decides both states: Annulla enables when there is something to undo, Applica when there
// is something to commit.
void frmSetting::AggiornaPulsanti()
{
    Command1->setEnabled(valori.AnnullaAbilitato());
    Command2->setEnabled(valori.ApplicaAbilitato());
}

// Undoes the hover blue on every link and check box; it runs once at construction and whenever the
// panel signals Sorvolato.
void frmSetting::ColoriNormali()
{
    for (const Collegamento &c : collegamenti)
        ColoraTesto(c.etichetta, Nero);
    for (QCheckBox *casella : {Check1, Check2, Check3, ChkMinuscole, ChkBlocco})
        ColoraTesto(casella, Nero);
    ColoraTesto(LinkTitolo, AQColor(valori.ColoriLavoro().ColoreTitolo));
}

// Commits the working values; the buttons are then refreshed, since the state they reflect has
// changed.
void frmSetting::Command2_Click()
{
    valori.Applica();
    AggiornaPulsanti();
}

// valori.Annulla restores the working values first. The controls are then reloaded with their
// signals blocked, because their handlers would otherwise write each value back into valori and
// refresh the buttons once per control.
void frmSetting::Command1_Click()
{
    valori.Annulla();
    {
        const QSignalBlocker b1(Text1), b2(Check2), b3(Check1), b4(Check3), b5(TxtIntro), b6(ChkMinuscole);
        Text1->setValue(valori.AltezzaLavoro());
        Check2->setChecked(valori.Casuale());
        Check1->setChecked(stato.ImmaginiProporzionate);
        Check3->setChecked(stato.Testata.AnimaApertura);
        ChkMinuscole->setChecked(valori.MinuscoleLavoro());
        TxtIntro->setPlainText(valori.CommentoLavoro());
        commentoValido = TxtIntro->toPlainText();
    }
    // Blocking skipped Check2's handler, so the link state, previews and buttons are refreshed
    // here by hand.
    LinkCarattere->setEnabled(vTab->SelectedTab() == 1 && !Check2->isChecked());
    AggiornaTessera();
    AggiornaPulsanti();
}

void frmSetting::LimitaCommento()
{
    // A comment longer than the limit takes back the edit that made it so.
    if (TxtIntro->toPlainText().size() <= LunghezzaCommento) {
        commentoValido = TxtIntro->toPlainText();
        return;
    }
    // Moves the cursor back by the length the edit added. With 1000 valid characters, a paste of 5
    // leaving the cursor at 205 puts it back at 200, where the paste began.
    const int posizione = TxtIntro->textCursor().position() - (TxtIntro->toPlainText().size() - commentoValido.size());
    // Blocking signals keeps the restored text from emitting textChanged and starting
    // LimitaCommento again.
    const QSignalBlocker blocco(TxtIntro);
    TxtIntro->setPlainText(commentoValido);
    QTextCursor cursore = TxtIntro->textCursor();
    // Clamped to the restored text, so a cursor position worked out from a long edit cannot fall
    // outside it.
    cursore.setPosition(std::clamp(posizione, 0, int(commentoValido.size())));
    TxtIntro->setTextCursor(cursore);
}

bool frmSetting::eventFilter(QObject *oggetto, QEvent *evento)
{
    auto *controllo = qobject_cast<QWidget *>(oggetto);
    // Enter on any filtered control, links and check boxes alike, turns its text blue. This filter
    // never turns it back; ColoriNormali does that.
    if (evento->type() == QEvent::Enter && controllo) {
        ColoraTesto(controllo, BluSorvolo);
    } else if (evento->type() == QEvent::MouseButtonPress) {
        for (const Collegamento &c : collegamenti) {
            // A disabled link, the letter colour while it is random, does nothing.
            if (c.etichetta != oggetto || !c.etichetta->isEnabled())
                continue;
            // Only a left click opens the colour dialog, yet any press on an enabled link is
            // consumed and refreshes the previews and buttons.
            if (static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton)
                valori.ScegliColoreScheda(c.campo);
            AggiornaTessera();
            AggiornaPulsanti();
            return true;
        }
    }
    // Other events, and presses on disabled links or check boxes, go on as usual.
    return QDialog::eventFilter(oggetto, evento);
}
