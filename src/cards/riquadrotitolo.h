#pragma once

#include <QString>
#include <QWidget>

#include "aspetto/colori.h"

// The title box at the top right edge of the card area.
class RiquadroTitolo : public QWidget {
    Q_OBJECT
public:
    explicit RiquadroTitolo(QWidget *genitore);

    void Imposta(const QString &testo, Colore colore);
    const QString &Testo() const { return testo; }

signals:
    void Rilasciato(int pulsante);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    QString testo;
    Colore coloreTitolo = 0;
};
