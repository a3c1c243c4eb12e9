#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "app/colori.h"
#include "app/rett.h"

class AreaScheda;
class ImmagineRiga;
class Piattaforma;
class Riga;
class Tessera;
class WRini;
struct StatoProgramma;

// The main window: full screen, borderless, with its own close and minimise glyphs.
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
    void SchedaSalva(QString conNome, bool forza);
    void SchedaScarica(bool soloTessere);
    void CheckChange();
    void CaricaValori();
    void RigaAggiungi(QString rTag);

    void SfondoForm(Colore colore);
    void Form_MouseMove(int pulsante, int modificatori, int x, int y);
    void Form_MouseUp(int pulsante, int modificatori, int x, int y);
    // True when the key was handled and must not reach the control with the focus.
    bool Form_KeyDown(int tasto, int modificatori);

    int TwipsPerPixelX() const;
    int TwipsPerPixelY() const;

signals:
    void PrimoFotogramma();

public:
    AreaScheda *PicScheda = nullptr;
    std::vector<Riga *> PicLine;
    std::vector<ImmagineRiga *> Image1;
    std::vector<Tessera *> P1;
    Rett RettChiudi, RettRiduci;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    void Form_QueryUnload();
    void Form_Unload();
    void AppiattisciPulsanti();
    void ApriRigaDiComando(const QStringList &argomenti);
    void DisegnaGlifi(const QColor &riduci, const QColor &chiudi);

    StatoProgramma &stato;
    Piattaforma &piattaforma;
    WRini &ini;
    QImage immagine; // the persistent background, blitted on every paint
    Colore coloreSfondo = ColoreGioco;
    bool scaricata = false;
    bool dipinta = false;
};
