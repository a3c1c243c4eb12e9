#pragma once

#include <QDialog>

class Piattaforma;
class QLabel;
class QPushButton;

// The About box: product name, version, icon, the platforms served and the author's address,
// whose click writes to the author. Any key typed in it closes it.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    static constexpr char IndirizzoAutore[] = "velumbo@velumbo.it";

    frmSplash(QWidget *proprietario, Piattaforma &piattaforma);

    // The running program's version, or this build's when the program did not set one.
    static QString Versione();

    QLabel *lblProductName = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *lblDes = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Form_Load();
    void Form_KeyPress();
    void Command1_Click();
    void Label1_Click();
    void Image1_Click();
    void ScriviAllAutore();

    Piattaforma &piattaforma;
};
