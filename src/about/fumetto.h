#pragma once

#include <QStringList>
#include <QWidget>

// A speech bubble whose tail points to the lower left, holding a bold title line over a
// few smaller lines, all centred. It takes no clicks: they fall through to the window under it.
class Fumetto : public QWidget {
    Q_OBJECT
public:
    Fumetto(const QString &titolo, const QStringList &righe, QWidget *genitore);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QString titolo;
    QStringList righe;
};
