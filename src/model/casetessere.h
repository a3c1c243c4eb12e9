#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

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
    // The character's place in the alphabet strip.
    QPoint Casa(QChar carattere) const;
    // Where the tiles of a text rest, keyed by their letter in capitals: a plain letter above
    // its place in the strip; any other character (accented, a blank, a sign) at the free place
    // nearest to its plain letter, or, for a sign, nearest to the strip's end, a row lower only
    // when the strip is full. So no letter lies hidden under another; tiles of one letter are
    // alike and share their place.
    QHash<QChar, QPoint> Posti(const QString &testo) const;
    // The positions the tile takes in turn on its way to casa, where it stops.
    QList<QPoint> Percorso(Stile stile, QChar carattere, QPoint casa) const;

private:
    int larghezzaSchermo;
    double scala;
    int passo;
};
