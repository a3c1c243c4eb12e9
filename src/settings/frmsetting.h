#pragma once

#include <QDialog>
#include <memory>
#include <utility>
#include <vector>

#include "settings/valoriimpostazioni.h"
#include "settings/visualtab.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class RiquadroSchede;
class Tela;

// The settings dialog: the card's look, its comment, the proportional pictures, the icon
// editor's options and the screen's (zoom, small letters, the exit lock), on four pages under a
// tab strip. The rules live in ValoriImpostazioni. Escape closes it, as Chiudi does.
// The line height and undo limit are spin boxes: the typed number and the arrows beside it in
// one control, the upper arrow increasing, digits only.
class frmSetting : public QDialog {
    Q_OBJECT
public:
    // Owned by the main window unless another owner is given.
    frmSetting(StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini, SchedaPerImpostazioni &scheda,
               QWidget *proprietario = nullptr);
    ~frmSetting() override;

    // Shows page 1 to 4, as a press on its tab does.
    void MostraPagina(int pagina);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    struct Collegamento {
        QLabel *etichetta;
        Colore ColoriScheda::*campo;
    };

    void CreaPagina1();
    void CreaPagina2();
    void CreaPagina3();
    void CreaPagina4();
    QLabel *Etichetta(const QString &testo, QPoint posto, int pagina);
    QCheckBox *Casella(const QString &testo, const QRect &posto, bool testoASinistra);
    void Cornice(const QRect &posto);
    template <typename T> T *SullaPagina(T *controllo, int pagina, const char *nome);

    void CambiaPagina();
    void AggiornaTessera();
    void AggiornaPulsanti();
    void ColoriNormali();
    void Command1_Click();
    void Command2_Click();
    void LimitaCommento();

    StatoProgramma &stato;
    ValoriImpostazioni valori;
    std::unique_ptr<VisualTab> vTab;
    std::vector<std::pair<QWidget *, int>> pagine;
    std::vector<Collegamento> collegamenti;
    QString commentoValido;

    RiquadroSchede *PicTab;
    Tela *P1 = nullptr, *Pic = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *ChkMinuscole = nullptr, *ChkBlocco = nullptr;
    QLabel *LinkCarattere = nullptr, *LinkTitolo = nullptr, *LblContrasto = nullptr;
    QSpinBox *Text1 = nullptr, *Text2 = nullptr;
    QPlainTextEdit *TxtIntro = nullptr;
    QComboBox *CmbZoom = nullptr;
    QPushButton *Command1, *Command2, *Command3, *Command4 = nullptr, *Command5 = nullptr;
    QFont carattereTessera;
};
