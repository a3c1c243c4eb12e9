#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "aspetto/colori.h"
#include "model/statodisegno.h"
#include "piattaforma/tastitenuti.h"
#include "iconeditor/editoricona.h"
#include "iconeditor/fileicona.h"

class PannelloIcona;
class Piattaforma;
class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class TavolozzaIcona;
class VistaIcona;
class WRini;
struct StatoProgramma;

// The icon editor's window "Pixelotto": the magnified view, the tool panel, the status bar and
// the menus over one EditorIcona. It is a window of its own, owned by the main window so the
// window system keeps it above that, and deletes itself once closed; the grid and status-bar
// options are written to the settings file then.
class FrmEdit : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString IndirizzoSito = QStringLiteral("https://www.velumbo.it");

    FrmEdit(QWidget *proprietario, StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini);
    ~FrmEdit() override;

    // An empty path asks for a file first; a path may come in double quotes. Both ask to save first.
    void CaricaIcona(const QString &percorso);
    void CaricaImmagine(const QString &percorso);
    // After the settings dialog: pixels of the old transparent colour take the current one.
    void CambiaTrasparente(Colore vecchio);
    // Shown, restored when minimised, raised and made the active window.
    void MostraDavanti();

    const EditorIcona &Editor() const { return editor; }
    const QString &NomeFile() const { return nomeFile; }

signals:
    // "Setting...": whoever answers shows the settings dialog on the icon editor's page, modally,
    // before returning; the recolouring follows at once.
    void ImpostazioniRichieste();
    // The icon was written to this file.
    void Salvata(const QString &percorso);
    // Another icon took the place of the one edited: a new one, or one opened or fitted.
    void IconaSostituita();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;

private:
    void CreaPannello();
    void CreaMenu();
    void CreaBarraStato();
    void MostraNomeFile();
    QToolButton *Pulsante(QRect posto, const QIcon &icona, const QString &suggerimento, const char *nome);
    void Disponi();
    void Ridisegna();

    void OptTool_Click(int strumento);
    void ImpostaCampione(int indice, Colore colore);
    Colore ColoreCampione(int indice) const;
    void VistaPremuta(Qt::MouseButton pulsante, QPointF punto, Qt::KeyboardModifiers modificatori);
    void VistaMossa(Qt::MouseButtons pulsanti, QPointF punto, Qt::KeyboardModifiers modificatori);
    void VistaRilasciata(Qt::MouseButton pulsante, QPointF punto, Qt::KeyboardModifiers modificatori);
    void FuoriVista();
    void Quadratino(QPointF punto);

    void Sposta(Direzione direzione);
    void Comando(int comando);
    void Undo();
    void Redo();
    bool ChiediSalvataggio();
    void NuovaIcona();
    // Each says whether the icon was written.
    bool SalvaRapido();
    bool SalvaConNome();
    bool Salva(QString percorso, int tipo);
    // Reads the file as an icon (an icon file as it is) or fits any picture; the current icon
    // is replaced only by a picture read.
    void Carica(const QString &percorso, bool icona);
    void Rilascio(const QStringList &file);
    void InvertiGriglia();
    void InvertiBarraStato();
    void GuidaVeloce();
    void ApriSito();
    void Impostazioni();
    void StampaGriglia();

    StatoProgramma &stato;
    Piattaforma &piattaforma;
    WRini &ini;
    EditorIcona editor;
    QString nomeFile;
    // What was found in that file, which decides whether "Salva" may write over it.
    FileLetto fileLetto;
    bool grigliaVisibile = true;
    // The editor's own tool, apart from the drawing board's.
    int strumento = Strumento::Matita;
    Colore coloreSx = RGB(0, 0, 0), coloreDx = RGB(255, 255, 255);
    Colore coloreQuadratino = RGB(0, 0, 0);

    QWidget *area;
    VistaIcona *picContainer;
    PannelloIcona *PicTool;
    TavolozzaIcona *pic16Color;
    std::array<QFrame *, 2> PicMouse{};
    QFrame *picMask;
    std::array<QToolButton *, 6> OptTool{};
    QButtonGroup *gruppoStrumenti;
    QToolButton *CmdAlto, *CmdSx, *cmdDx, *CmdBasso;
    QLabel *picReal;
    QToolButton *Check1, *cmdUndo, *CmdRedo;
    std::array<QLabel *, 5> pannelli{};
    QAction *mnuGrid, *mnstatus, *mnSave, *mnuSave;
    std::array<QAction *, 8> mnflip{};
    bool cursoreIcona = false;
    TastiTenuti tasti;
};
