#pragma once

#include <QImage>
#include <QList>
#include <optional>

// The drawing surface's undo history, oldest first. Only the newest picture is held whole;
// every older one is held as its difference from the next newer one (the band of rows where
// the two differ, XOR-ed and run-length coded), since a gesture changes little of a page and
// a fill paints long runs of one colour.
class UndoDisegno {
public:
    // Appends a picture. When the history already holds `livelli` or more, the oldest one is
    // dropped first, one only, so a lowered limit shortens the history one snapshot at a time.
    // A limit of 0 or less keeps no new picture.
    void Salva(const QImage &immagine, int livelli);
    // Removes the newest picture and returns it; a null image when the history is empty.
    QImage Annulla();
    int Conteggio() const;
    // Bytes held by the stored pictures.
    qsizetype Memoria() const;

private:
    struct Differenza {
        QSize dimensione;
        QImage::Format formato = QImage::Format_Invalid;
        QList<QRgb> colori;
        bool intera = false; // XOR-ed with nothing: the newer picture has another size or format
        int primaRiga = 0;
        QList<quint32> ripetizioni; // the XOR of the rows from primaRiga on, as (count, word) pairs
    };

    static Differenza Confronta(const QImage &vecchia, const QImage &nuova);
    static QImage Ricostruisci(const Differenza &differenza, const QImage &nuova);
    void TogliPiuVecchia();

    std::optional<QImage> ultima;
    QList<Differenza> precedenti;
};
