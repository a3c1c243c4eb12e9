#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

#include "formati/rifiutoimmagine.h"

// The picture of a line, stretched over its own size. In project mode it can be dragged
// out of the program as a file.
class ImmagineRiga : public QWidget {
    Q_OBJECT
public:
    // genitore: the line, whose height bounds the picture kept.
    explicit ImmagineRiga(QWidget *genitore);

    // False when the file is not a regular file or cannot be decoded; the picture is then
    // empty. A picture larger than its line can show is kept reduced, in proportion.
    bool Carica(const QString &file);
    // Why the last Carica gave no picture; Nessuno after one that gave it.
    RifiutoImmagine Rifiuto() const { return rifiuto; }
    void Svuota();
    // The picture's size in its file, as it would show upright.
    QSize DimensioneNaturale() const { return naturale; }
    const QImage &Immagine() const { return immagine; }
    void ImpostaTrascinabile(bool attivo);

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
    QSize naturale;
    RifiutoImmagine rifiuto = RifiutoImmagine::Nessuno;
    bool trascinabile = false;
    std::optional<QPoint> inizioTrascinamento;
};
