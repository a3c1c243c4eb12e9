#pragma once

#include <QString>
#include <QWidget>

// One line of the card: a picture on the left, the word's slots on the right.
class Riga : public QWidget {
    Q_OBJECT
public:
    explicit Riga(QWidget *genitore);

    QString parola;
};
