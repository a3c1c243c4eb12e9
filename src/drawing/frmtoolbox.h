#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "aspetto/colori.h"

class GestiDisegno;
class GrigliaColori;
class Piattaforma;
class QButtonGroup;
class QFrame;
class QLabel;
class QToolButton;
class ScalaGrigi;
class WRini;
struct StatoProgramma;

// The palette: a small tool window above the main window with the colours, the two swatches
// of the mouse buttons, the tools, the stroke width, undo and print. It opens narrow, with
// pencil, bucket and eraser only; Ctrl and a click on its background widen it for good, with
// the stroke width and the filled and other-colour variants of the tools.
class FrmToolBox : public QWidget {
    Q_OBJECT
public:
    FrmToolBox(QWidget *proprietario, GestiDisegno &gesti, StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini);

    // The stroke width of menu item k (width k + 1), also chosen by the keypad.
    void mnt_Click(int k);
    // A close by the program: no question.
    void Chiudi();

signals:
    void TastoRilasciato(int tasto, int modificatori);
    void StampaRichiesta();
    void Chiusa();
    // The keyboard goes back to the main window after every click.
    void FuocoRestituito();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    QToolButton *Pulsante(QRect posto, const QIcon &icona, const QString &suggerimento);
    void GTool_Click(int i);
    void ImpostaColore(int pulsante, Colore colore);
    void AggiornaCampioni();
    void Campione_Click(int pulsante);
    void PicTratto_Click(QPoint globale);
    void cmdUndo_Click();
    void DisegnaTratto();
    void Variante_Click(QToolButton *premuto);

    GestiDisegno &gesti;
    StatoProgramma &stato;
    Piattaforma &piattaforma;
    WRini &ini;
    GrigliaColori *PicPal;
    ScalaGrigi *Picture1;
    QFrame *shS, *shD;
    QLabel *PicTratto;
    QToolButton *CmdPrint, *cmdUndo;
    std::array<QToolButton *, 7> GTool{};
    // What Ctrl and Alt do to a gesture, for hands and window managers that cannot hold them.
    QToolButton *cmdPieno, *cmdAltroColore;
    QButtonGroup *gruppo;
    bool larga = false;
    bool chiusuraProgramma = false;
};
