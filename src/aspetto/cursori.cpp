#include "aspetto/cursori.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>

#include "aspetto/risorse.h"

namespace {
struct PuntoCaldo {
    const char *nome;
    QPoint punto;
};

// Where each pointer points within its 32 x 32 picture.
const PuntoCaldo puntiCaldi[] = {
    {"Mano", {16, 16}},
    {"Pugno", {16, 15}},
    {"indice", {11, 1}}, // the fingertip
    {"matita", {1, 30}}, // the pencil's point
    {"linea", {15, 15}}, // the crosshairs' centre
    {"rect", {15, 15}},
    {"oval", {15, 15}},
    {"fill", {11, 29}},  // the foot of the falling drop
    {"gomma", {10, 22}}, // the middle of the rubbing end
    {"Airb", {8, 8}},    // the middle of the spray
    {"Point", {1, 30}},  // the dropper's point
};
} // namespace

QCursor CursoreRisorsa(const QString &nome)
{
    // Every tile asks for the hand: decode each picture once.
    static QHash<QString, QCursor> caricati;
    const QString chiave = nome.toLower();
    if (const auto trovato = caricati.constFind(chiave); trovato != caricati.constEnd())
        return *trovato;
    const QPixmap immagine = PixmapRisorsa(PercorsoRisorsa(QStringLiteral(":/cursors"), nome + QLatin1String(".png")));
    if (immagine.isNull())
        return QCursor(Qt::ArrowCursor);
    QPoint punto(-1, -1); // Qt's default: the centre
    for (const PuntoCaldo &p : puntiCaldi)
        if (nome.compare(QLatin1String(p.nome), Qt::CaseInsensitive) == 0)
            punto = p.punto;
    return *caricati.insert(chiave, QCursor(immagine, punto.x(), punto.y()));
}
