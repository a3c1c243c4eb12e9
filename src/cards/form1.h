#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "aspetto/colori.h"
#include "aspetto/rett.h"
#include "cards/tessera.h"
#include "model/geometriascheda.h"
#include "model/sequenzacasuale.h"

class AreaScheda;
class EditorParola;
class ImmagineRiga;
class VoloTessere;
class LavagnaDisegno;
class PixelottoScheda;
class PonteScheda;
class RecuperoScheda;
class Piattaforma;
class QAbstractButton;
class QLabel;
class QPushButton;
class Riga;
class RiquadroTitolo;
class WRini;
struct StatoProgramma;

// The main window: full screen, borderless, with its own close and minimise glyphs, the
// toolbar, the card area with its lines and the letter tiles.
class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr Colore ColoreGioco = 16120570;    // play-mode background
    static constexpr Colore ColoreProgetto = 12512767; // project-mode background

    Form1(StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini);
    ~Form1() override;

    // Start: places the window, prepares its controls, reads the settings, opens the command line's card.
    void Form_Load(const QStringList &argomenti);

    // Card lifecycle.
    void SchedaNuova();
    bool SchedaCarica(QString percorso);
    // False when the user cancelled or the file could not be written.
    bool SchedaSalva(QString conNome, bool forza);
    void SchedaScarica(bool soloTessere);
    // Offers to save a changed card; false when the user would rather keep it on screen.
    bool CheckChange();
    void CaricaValori();
    void AggiornaTitolo();

    // Lines.
    void NewRect();
    void AggiornaLayout();
    void PicLine_Paint(int k);
    void RigaAggiungi(QString rTag, bool automatico);
    void RigaElimina();
    void SelezionaRiga(int indice);
    void PicLine_MouseUp(int k, int pulsante, int modificatori, QPoint punto);
    void PicScheda_MouseUp(int pulsante, QPoint punto);

    // Pictures.
    void Image1_MouseUp(int k, int pulsante, int modificatori);
    // Shows the icon editor above the main window, made on first use.
    void AvviaIcone();
    PixelottoScheda &Pixelotto() { return *pixelotto; }
    RecuperoScheda &Recupero() { return *recupero; }
    void ApplicaAdattamento(int k);
    // Line k shows the picture of the file, fitted as the card's pictures are; false, with the
    // line left without a picture, when it cannot be read.
    bool CaricaImmagineRiga(int k, const QString &file);

    // Tiles. False when the card was cleared while they were flying in.
    bool Tessere(const QString &testo);
    // Every tile of a fly-in under way home at once.
    void CompletaVolo();
    void SuonaEffetto(int indice, bool asincrono);

    // Play.
    void P1_MouseDown(Tessera *tessera, int pulsante, int modificatori, QPointF punto);
    void P1_MouseMove(Tessera *tessera, int pulsanti, int modificatori, QPointF punto);
    void P1_MouseUp(Tessera *tessera, int pulsante, int modificatori, QPointF punto, QPoint globale);
    void MoveMe(Tessera *tessera, QPointF punto);
    void Battitura(QChar lettera);
    void Form_KeyPress(QChar carattere);
    void CheckName(int k);
    bool Completata() const;
    void ShowPal();
    void AutoFill(const QString &nome);

    // Word and title editor.
    void SpostaTxt(int k);
    void PicDes_MouseUp(int pulsante);
    // False when the character is to be discarded.
    bool Text1_KeyPress(QChar carattere);
    QString NelCasoDelleTessere(const QString &testo) const;
    void Text1_Invio();
    void PulisciParolaEditor();

    // Commands.
    void Cmd_Click(int indice);
    void Check1_Click();
    void CambiaModo(int modificatori);
    int MostraMenu(int x, int y, const QStringList &voci);
    void CmdSu_MouseDown();
    void CmdGiu_MouseDown();
    void FermaScorrimento();
    void Timer1_Timer();

    // The background button: the drawing instead of the lines, or the lines again.
    void Ck2_Click();
    void Form_DblClick();

    void SfondoForm(Colore colore);
    void Form_MouseMove(int pulsante, int modificatori, int x, int y);
    void Form_MouseUp(int pulsante, int modificatori, int x, int y);
    // True when the key was handled and must not reach the control with the focus.
    bool Form_KeyDown(int tasto, int modificatori);
    bool Form_KeyUp(int tasto, int modificatori);
    // The release rows that do not belong to the drawing board.
    bool TastoRilasciatoScheda(int tasto, int modificatori);

    // True once the window has closed for good; a quit asked before the event loop ran is
    // seen here.
    bool Scaricata() const { return scaricata; }

    int TwipsPerPixelX() const;
    int TwipsPerPixelY() const;
    int NumeroRighe() const { return static_cast<int>(PicLine.size()); }
    // False on an empty card, whose only slot is the hidden first one.
    bool HaRighe() const;
    // A tile is placed in a line when the line owns it.
    int TesserePosate(int k) const;

    LavagnaDisegno *Lavagna() const { return lavagna.get(); }

signals:
    void PrimoFotogramma();

public:
    AreaScheda *PicScheda = nullptr;
    RiquadroTitolo *PicDes = nullptr;
    EditorParola *Text1 = nullptr;
    QPushButton *CmdSu = nullptr;
    QPushButton *CmdGiu = nullptr;
    std::array<QPushButton *, 7> Cmd{};
    QPushButton *Check1 = nullptr;
    QPushButton *Ck1 = nullptr;
    QPushButton *Ck2 = nullptr;
    std::vector<Riga *> PicLine;
    std::vector<ImmagineRiga *> Image1;
    std::vector<Tessera *> P1;
    std::vector<QLabel *> LblName;

    GeometriaScheda Geometria;
    Rett RettChiudi, RettRiduci, RettTitolo;
    QList<Colore> SfumaturaAlta, SfumaturaBassa;
    AspettoTessere aspettoTessere;
    int RigaCorrente = 0;
    bool ScorriSu = false, ScorriGiu = false;
    float PresaX = 0, PresaY = 0;
    QList<QPoint> PercorsoTrascinamento{QPoint()};
    bool Occupato = false;
    QTimer Timer1;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

private:
    void CreaBarra();
    void CreaScorrimento();
    bool Form_QueryUnload();
    void Form_Unload();
    void AppiattisciPulsanti();
    void ApriRigaDiComando(const QStringList &argomenti);
    void DisegnaGlifi(const QColor &riduci, const QColor &chiudi);
    void DipingiSfondo(QPainter &pittore);
    void PicScheda_Resize();
    Riga *NuovaRiga(int k);
    void NascondiEditor();
    // The editor is made when first opened: building a text box loads the fonts, which the
    // first frame can do without.
    EditorParola *Editor();
    bool EditorAperto() const;
    void MostraPulsantiScorrimento(bool visibili);
    Tessera *NuovaTessera();
    void CollegaTessera(Tessera *tessera);
    // The word just placed in line k is complete.
    void ParolaCompleta(int k);
    // Hides the completed line k, hands the keyboard to an unfinished line, ends a completed card.
    void RigaFinita(int k);
    // One typed letter, once no tile is sliding.
    void BattiLettera(QChar lettera);
    void BattiLetterePendenti();
    // Slides a placed tile one pixel at a time to its slot; false when it vanished meanwhile.
    bool ScivolaNellaCasella(QPointer<Tessera> tessera, int destinazione);
    void VolaIndietro(Tessera *tessera, QList<QPoint> percorso);
    void SuggerisciLettera(int k, int pulsante, int modificatori);
    void TogliEtichette();

    StatoProgramma &stato;
    Piattaforma &piattaforma;
    WRini &ini;
    SequenzaCasuale sequenza;
    Colore coloreSfondo = ColoreGioco;
    QList<Colore> bandeSfondo; // the shading at the top and the bottom
    QColor coloreRiduci, coloreChiudi;
    bool scaricata = false;
    bool cambioModo = false; // a mode switch is under way
    bool dipinta = false;
    QHash<int, int> modificatoriPressione;
    QFont carattereParole;
    VoloTessere *voloInCorso = nullptr;
    // Letters typed while a tile slides, played in order once it is in its slot.
    QString letterePendenti;
    // Grows whenever the tiles are cleared, so a fly-in in progress knows its tiles are gone.
    int generazioneTessere = 0;
    // What the subsystems may ask of this window; made before them, gone after them.
    std::unique_ptr<PonteScheda> ponte;
    std::unique_ptr<LavagnaDisegno> lavagna;
    std::unique_ptr<PixelottoScheda> pixelotto;
    std::unique_ptr<RecuperoScheda> recupero;
};
