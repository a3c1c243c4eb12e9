// The drawing board's undo history over 50 gestures of colouring on a 1024 x 768 page:
// the bytes it holds, and the time to take each snapshot and to undo each one.
//
// Usage: bench_undo. A gesture is a region painted over as a bucket fill would (some as large
// as the sky behind the whole page) or a pencil stroke. A snapshot's time includes the copy the
// surface makes of its shared image at the next stroke.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <numeric>
#include <tuple>

#include "drawing/undodisegno.h"

namespace {
constexpr int Larghezza = 1024;
constexpr int Altezza = 768;
constexpr int Gesti = 50;
constexpr double ObiettivoMb = 20;
constexpr double ObiettivoMs = 10;

// Black outlines on white: a sun, hills, a house, flowers.
QList<QPainterPath> Forme()
{
    QList<QPainterPath> forme;
    const auto aggiungi = [&forme](auto disegna) {
        QPainterPath forma;
        disegna(forma);
        forme.append(forma);
    };
    aggiungi([](QPainterPath &f) { f.addRect(0, 0, Larghezza, Altezza * 0.55); });
    aggiungi([](QPainterPath &f) { f.addEllipse(820, 40, 140, 140); });
    aggiungi([](QPainterPath &f) { f.addEllipse(-200, 380, 800, 500); });
    aggiungi([](QPainterPath &f) { f.addEllipse(400, 420, 900, 450); });
    aggiungi([](QPainterPath &f) { f.addRect(380, 300, 260, 220); });
    aggiungi([](QPainterPath &f) { f.addPolygon(QPolygonF({QPointF(360, 300), QPointF(510, 180), QPointF(660, 300)})); });
    aggiungi([](QPainterPath &f) { f.addRect(480, 420, 60, 100); });
    for (int i = 0; i < 8; ++i)
        aggiungi([i](QPainterPath &f) { f.addEllipse(60 + i * 110, 600 + (i % 2) * 50, 70, 70); });
    return forme;
}

QImage Pagina(const QList<QPainterPath> &forme)
{
    QImage pagina(Larghezza, Altezza, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pittore(&pagina);
    pittore.setPen(QPen(Qt::black, 3));
    for (const QPainterPath &forma : forme)
        pittore.drawPath(forma);
    return pagina;
}

// One gesture: every third a pencil stroke, the others a fill of one shape.
void Gesto(QImage &pagina, const QList<QPainterPath> &forme, int i, QRandomGenerator &caso)
{
    QPainter pittore(&pagina);
    const QColor colore = QColor::fromHsv(int(caso.bounded(360)), 200, 230);
    if (i % 3 == 2) {
        QPolygon tratto;
        QPoint punto(int(caso.bounded(Larghezza)), int(caso.bounded(Altezza)));
        for (int passo = 0; passo < 60; ++passo) {
            tratto << punto;
            punto += QPoint(int(caso.bounded(11)) - 5, int(caso.bounded(11)) - 5);
        }
        pittore.setPen(QPen(colore, 1 + int(caso.bounded(5)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        pittore.drawPolyline(tratto);
    } else {
        pittore.setPen(QPen(Qt::black, 3));
        pittore.setBrush(colore);
        pittore.drawPath(forme[i % forme.size()]);
    }
}

double Mb(qsizetype byte) { return byte / (1024.0 * 1024.0); }
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication applicazione(argc, argv);
    QTextStream uscita(stdout);
    const QList<QPainterPath> forme = Forme();
    QImage pagina = Pagina(forme);
    QRandomGenerator caso(8);
    UndoDisegno undo;
    QList<qint64> salvataggi;
    for (int i = 0; i < Gesti; ++i) {
        QElapsedTimer tempo;
        tempo.start();
        undo.Salva(pagina, Gesti);
        pagina.bits(); // the copy the next stroke would make of the shared image
        salvataggi.append(tempo.nsecsElapsed());
        Gesto(pagina, forme, i, caso);
    }
    const qsizetype memoria = undo.Memoria();
    QList<qint64> annullamenti;
    while (undo.Conteggio() > 0) {
        QElapsedTimer tempo;
        tempo.start();
        undo.Annulla();
        annullamenti.append(tempo.nsecsElapsed());
    }
    // The first copies of the page touch freshly mapped memory, so the median shows the steady pace.
    const auto riassunto = [](QList<qint64> tempi) {
        std::sort(tempi.begin(), tempi.end());
        const double media = std::accumulate(tempi.begin(), tempi.end(), 0.0) / tempi.size() / 1e6;
        return std::tuple(media, tempi[tempi.size() / 2] / 1e6, tempi.last() / 1e6);
    };
    const auto [salvaMedia, salvaMediana, salvaMassimo] = riassunto(salvataggi);
    const auto [annullaMedia, annullaMediana, annullaMassimo] = riassunto(annullamenti);
    const double interiMb = Mb(qsizetype(Gesti) * pagina.sizeInBytes());
    uscita << QString::asprintf("%d istantanee di %d x %d, QPA ", Gesti, Larghezza, Altezza) << QGuiApplication::platformName() << "\n"
           << QString::asprintf("memoria: %.2f MB (obiettivo %.0f MB; copie intere %.0f MB)\n", Mb(memoria), ObiettivoMb, interiMb)
           << QString::asprintf("istantanea: media %.2f ms, mediana %.2f ms, massimo %.2f ms (obiettivo %.0f ms)\n", salvaMedia, salvaMediana,
                              salvaMassimo, ObiettivoMs)
           << QString::asprintf("annulla: media %.2f ms, mediana %.2f ms, massimo %.2f ms (obiettivo %.0f ms)\n", annullaMedia,
                              annullaMediana, annullaMassimo, ObiettivoMs);
    const bool riuscito = Mb(memoria) <= ObiettivoMb && salvaMassimo <= ObiettivoMs && annullaMassimo <= ObiettivoMs;
    uscita << (riuscito ? "obiettivi raggiunti\n" : "OBIETTIVI MANCATI\n");
    return riuscito ? 0 : 1;
}
