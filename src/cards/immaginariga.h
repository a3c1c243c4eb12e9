#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

// The picture of a line, stretched over its own size. In project mode it can be dragged
// out of the program as a file.
class ImmagineRiga : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineRiga(QWidget *genitore);

    // False when the file cannot be decoded; the picture is then empty.
    bool Carica(const QString &file);
    void Svuota();
    QSize DimensioneNaturale() const { return immagine.size(); }
    void ImpostaTrascinabile(bool attivo);
    void ImpostaTinta(std::optional<QRect> area);

    QString percorso; // "" when the line has no picture

signals:
    void Rilasciato(int pulsante, int modificatori);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    QImage immagine;
    bool trascinabile = false;
    std::optional<QPoint> inizioTrascinamento;
    std::optional<QRect> tinta;
};
