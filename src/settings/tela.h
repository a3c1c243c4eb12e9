#pragma once

#include <QWidget>
#include <functional>

// A control that only shows what its painting routine draws, called at every repaint: the
// previews and the etched frames of the settings dialog.
class Tela : public QWidget {
public:
    using Pittura = std::function<void(QPainter &pittore, QSize dimensione)>;

    Tela(QWidget *genitore, const QRect &posto, Pittura dipingi);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    Pittura dipingi;
};
