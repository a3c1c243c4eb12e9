#pragma once

#include <QWidget>

// The card area: it holds the lines and shows the drawing beneath them.
class AreaScheda : public QWidget {
    Q_OBJECT
public:
    explicit AreaScheda(QWidget *genitore);

protected:
    void paintEvent(QPaintEvent *evento) override;
};
