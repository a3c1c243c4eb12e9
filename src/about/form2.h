#pragma once

#include <QDialog>

#include "piattaforma/tastitenuti.h"

// The congratulations shown when the child has completed every word of a card: a speech
// bubble and its cheerful speaker inside a blue frame. A click anywhere or the release of
// any key pressed while it is open closes it.
class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget *genitore = nullptr);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;

private:
    void Form_Load();
    void Form_Paint();
    void Form_Click();
    void Form_KeyUp();

    TastiTenuti tasti;
};
