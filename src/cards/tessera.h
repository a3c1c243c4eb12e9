#pragma once

#include <QString>
#include <QWidget>

// A letter tile: a child window of the main window while free, of a line once placed.
class Tessera : public QWidget {
    Q_OBJECT
public:
    explicit Tessera(QWidget *genitore);

    QString lettera;

protected:
    void showEvent(QShowEvent *evento) override;
};
