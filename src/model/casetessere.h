#pragma once

#include <QChar>
#include <QList>
#include <QPoint>

class GeneratoreCasuale;

// Where new tiles go: above an alphabet strip across the screen, A at the left, Z at the
// right, and the ways they fly there.
class CaseTessere {
public:
    enum Stile { Caduta = 0, DaDestra = 1, DaiLati = 2 };

    // scala: screen dots per inch / 96.
    CaseTessere(int larghezzaSchermo, double scala);

    // One style for all the tiles of a text, each with equal chances.
    static Stile StileCasuale(GeneratoreCasuale &generatore);

    int Passo() const { return passo; }
    // The character whose code gives the slot: ch itself up to Z, else its plain capital.
    static QChar CarattereCollocazione(QChar carattere);
    QPoint Casa(QChar carattere) const;
    // The positions the tile takes in turn on its way home; it stops at the last one.
    QList<QPoint> Percorso(Stile stile, QChar carattere) const;
    // A tile left off the screen's left side (characters below A) rests here instead.
    static QPoint Riposo(QPoint posizione);

private:
    QList<QPoint> DaDestraVerso(int sinistraCasa) const;
    static QList<QPoint> DaSinistraVerso(int sinistraCasa);

    int larghezzaSchermo;
    double scala;
    int passo;
};
