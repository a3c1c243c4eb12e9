/*
 * Builds the main window and routes its input. The constructor makes the card area, title box,
 * scroll buttons and toolbar, then the bridge object and the subsystems that reach the window
 * through it, plus one hidden line, tile and label at index 0. Every key, and every click on the
 * project button, reaches eventFilter first. It ends a tile fly-in, handles each key once at its
 * first receiver and passes typed characters to the exercise. The mouse and close overrides
 * forward to the Form_ handlers with buttons and modifiers as plain integers.
 */
#include "cards/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include "aspetto/caratteri.h"
#include "aspetto/glifi.h"
#include "piattaforma/modificatori.h"
#include "piattaforma/tasti.h"
#include "cards/areascheda.h"
#include "cards/editorparola.h"
#include "cards/immaginariga.h"
#include "cards/pixelottoscheda.h"
#include "cards/pontescheda.h"
#include "cards/recuperoscheda.h"
#include "cards/riga.h"
#include "cards/riquadrotitolo.h"
#include "drawing/lavagnadisegno.h"
#include "model/generatorecasuale.h"
#include "model/statoprogramma.h"

Form1::Form1(StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini)
    : stato(stato)
    , piattaforma(piattaforma)
    , ini(ini)
    , sequenza(GeneratoreCasuale::Programma())
{
    setWindowFlag(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Its paint covers every pixel: Qt's own fill of the window first would cost a second pass
    // over the whole screen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tiles draw their randomness from the same program-wide generator the sequence was built
    // from.
    aspettoTessere.generatore = &GeneratoreCasuale::Programma();

    PicScheda = new AreaScheda(this);
    connect(PicScheda, &AreaScheda::Ridimensionata, this, &Form1::PicScheda_Resize);
    connect(PicScheda, &AreaScheda::RilasciatoDestro, this,
            [this](QPoint punto) { PicScheda_MouseUp(Qt::RightButton, punto); });

    PicDes = new RiquadroTitolo(this);
    PicDes->resize(120, 21);
    connect(PicDes, &RiquadroTitolo::Rilasciato, this, &Form1::PicDes_MouseUp);

    carattereParole = CarattereWindows(QStringLiteral("Arial"), false, 20);
    carattereParole.setPointSizeF(20.25);

    CreaScorrimento();
    CreaBarra();
    // The bridge is made before the subsystems that hold references to it; it is declared first
    // among the unique_ptr members, so it is also destroyed after them.
    ponte = std::make_unique<PonteScheda>(*this, sequenza, stato);
    lavagna = std::make_unique<LavagnaDisegno>(stato, piattaforma, ini, *ponte,
                                               [] { return GeneratoreCasuale::Programma().Prossimo(); });
    pixelotto = std::make_unique<PixelottoScheda>(*this, stato, piattaforma, ini, *ponte, *ponte);
    recupero = std::make_unique<RecuperoScheda>(*this, *ponte, *lavagna, stato, piattaforma);

    // Slot 0 is filled at construction: one hidden line, one hidden tile and one hidden label.
    PicLine.push_back(NuovaRiga(0));
    P1.push_back(new Tessera(this, aspettoTessere));
    CollegaTessera(P1[0]);
    P1[0]->hide();

    auto *etichetta = new QLabel(this);
    etichetta->setFont(CarattereWindows(QStringLiteral("Arial"), true, 18));
    etichetta->setAlignment(Qt::AlignCenter);
    etichetta->setAttribute(Qt::WA_TranslucentBackground);
    etichetta->hide();
    LblName.push_back(etichetta);

    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    // The main window sees every key before the control that has the focus.
    qApp->installEventFilter(this);
}

Form1::~Form1()
{
    qApp->removeEventFilter(this);
}

// 1440 twips per inch divided by the logical DPI in integer arithmetic: 96 DPI gives 15, 120 gives
// 12, 144 gives 10.
int Form1::TwipsPerPixelX() const { return 1440 / logicalDpiX(); }
int Form1::TwipsPerPixelY() const { return 1440 / logicalDpiY(); }

int Form1::TesserePosate(int k) const
{
    int posate = 0;
    // A tile counts as placed in line k when it has been reparented to that line's widget.
    for (const Tessera *tessera : P1)
        posate += tessera->parentWidget() == PicLine[k];
    return posate;
}

Riga *Form1::NuovaRiga(int k)
{
    auto *riga = new Riga(PicScheda, k);
    riga->setFont(carattereParole);
    // Words are shown, and pictures can be dragged, only in project mode, where ModoProgetto is 1.
    riga->parolaVisibile = stato.ModoProgetto == 1;
    connect(riga, &Riga::Rilasciato, this, &Form1::PicLine_MouseUp);
    auto *immagine = new ImmagineRiga(riga);
    immagine->ImpostaTrascinabile(stato.ModoProgetto == 1);
    connect(immagine, &ImmagineRiga::Rilasciato, this,
            [this, k](int pulsante, int modificatori) { Image1_MouseUp(k, pulsante, modificatori); });
    Image1.push_back(immagine);
    riga->hide();
    return riga;
}

Tessera *Form1::NuovaTessera()
{
    auto *tessera = new Tessera(this, aspettoTessere);
    tessera->setFont(P1[0]->font());
    tessera->sfondo = P1[0]->sfondo;
    // NuovaTessera copies the font and background of tile 0, so new tiles match it.
    CollegaTessera(tessera);
    return tessera;
}

bool Form1::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // The child need not wait for the fly-in: the first key, click or touch brings every tile
    // home, then counts as it would have.
    if (voloInCorso && (tipo == QEvent::KeyPress || tipo == QEvent::MouseButtonPress || tipo == QEvent::TouchBegin)
        && (oggetto == windowHandle()
            || (oggetto->isWidgetType() && static_cast<QWidget *>(oggetto)->window() == this)))
        CompletaVolo();
    if (oggetto == Ck1 && (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick)) {
        // The project button acts on the press, with the modifiers held at that moment.
        const auto *mouse = static_cast<QMouseEvent *>(evento);
        if (mouse->button() == Qt::LeftButton)
            CambiaModo(ValoreModificatori(mouse->modifiers()));
        // Presses and double-clicks are swallowed whatever the button, so the button never toggles
        // by itself; only the left button switches mode.
        return true;
    }
    // The release is swallowed too, so no clicked signal follows the press.
    if (oggetto == Ck1 && tipo == QEvent::MouseButtonRelease)
        return true;
    if ((tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) || !oggetto->isWidgetType())
        return false;
    auto *destinatario = static_cast<QWidget *>(oggetto);
    // Key events climb the parent chain through this filter: handle them once, at their first receiver.
    QWidget *primo = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    // Keys bound for other windows, such as dialogs, pass through untouched.
    if (destinatario != primo || destinatario->window() != this)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(evento);
    const int codice = CodiceTasto(*tasto);
    const int modificatori = ValoreModificatori(tasto->modifiers());
    if (tipo == QEvent::KeyPress) {
        modificatoriPressione[codice] = modificatori;
        // Form_KeyDown gets the first say; a key it handles is swallowed before any typing logic
        // runs.
        if (Form_KeyDown(codice, modificatori))
            return true;
        // Characters typed while the editor is closed go to the exercise.
        if (tasto->text().size() != 1 || EditorAperto())
            return false;
        Form_KeyPress(tasto->text().front());
        return true;
    }
    // A shortcut counts with the modifiers held when its key went down: Ctrl let go a moment
    // before the letter still means Ctrl+letter.
    const int allaPressione = modificatoriPressione.value(codice, modificatori);
    // Auto-repeat releases pass through without touching the stored modifiers, so the key's real
    // release still finds them.
    if (tasto->isAutoRepeat())
        return false;
    modificatoriPressione.remove(codice);
    return Form_KeyUp(codice, allaPressione);
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    DipingiSfondo(pittore);
    // PrimoFotogramma is emitted only after the first paint, since nothing here resets dipinta.
    if (!dipinta) {
        dipinta = true;
        emit PrimoFotogramma();
    }
}

void Form1::closeEvent(QCloseEvent *evento)
{
    // When scaricata is already true the close is accepted without asking again.
    if (!scaricata) {
        // If Form_QueryUnload refuses, ignoring the event keeps the window open.
        if (!Form_QueryUnload()) {
            evento->ignore();
            return;
        }
        Form_Unload();
    }
    evento->accept();
}

void Form1::mouseMoveEvent(QMouseEvent *evento)
{
    const QPoint p = evento->position().toPoint();
    // Qt's button flags are cast to int for the Form_ handlers, which take buttons and modifiers
    // as plain integers.
    Form_MouseMove(static_cast<int>(evento->buttons()), ValoreModificatori(evento->modifiers()), p.x(), p.y());
}

void Form1::mouseDoubleClickEvent(QMouseEvent *) { Form_DblClick(); }

void Form1::mouseReleaseEvent(QMouseEvent *evento)
{
    const QPoint p = evento->position().toPoint();
    Form_MouseUp(static_cast<int>(evento->button()), ValoreModificatori(evento->modifiers()), p.x(), p.y());
}
