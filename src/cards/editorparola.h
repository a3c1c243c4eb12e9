#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>

// The word and title editor: a borderless text box laid over a line's word area or over
// the title box, closed with Enter.
class EditorParola : public QLineEdit {
    Q_OBJECT
public:
    explicit EditorParola(QWidget *genitore);

    // Decides whether a typed or pasted character is kept.
    std::function<bool(QChar)> filtro;

    // Opens on a text, all of it selected, so typing replaces it.
    void Apri(const QString &testo);
    int riga = -1; // the line being edited, -1 for the title

signals:
    void Invio();
    void RilasciatoDestro();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    // Pasted text passes the same rules as typing, one character at a time.
    void Incolla(QClipboard::Mode modo);
};
