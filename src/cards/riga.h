#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// One line of the card: a picture on the left, the word's slots on the right. Its background is
// painted as it was last set, on every paint, in the screen's own pixels: a kept picture of
// every line would cost 2 MB each on a 4K screen.
class Riga : public QWidget {
    Q_OBJECT
public:
    Riga(QWidget *genitore, int indice);

    // The current line wears a coloured frame, which leaves its picture's colours as they are.
    void ImpostaCorrente(bool corrente);
    bool Corrente() const { return corrente; }

    const int indice;
    QString parola;
    std::function<void(QPainter &)> sfondo;
    // In project mode the adult sees the word in its area; in play the child must find it.
    bool parolaVisibile = false;
    // The word is kept in capitals and shown in the tiles' case.
    bool maiuscolo = true;
    QRect areaParola;

signals:
    void Rilasciato(int indice, int pulsante, int modificatori, QPoint punto);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    bool corrente = false;
};

// The current line's frame, inside the line's box.
void DipingiCornice(QPainter &pittore, const QRect &riga);
