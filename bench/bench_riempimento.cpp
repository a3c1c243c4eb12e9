// Time of one bucket fill on the drawing's image: a whole 1920 x 1080 surface, and one
// region of a colouring page; each QBENCHMARK iteration is one fill.

#include <QPainter>
#include <QTest>

#include "drawing/riempimento.h"
#include "drawing/strumentidisegno.h"

class BenchRiempimento : public QObject {
    Q_OBJECT

private slots:
    void SuperficieIntera()
    {
        QImage immagine(1920, 1080, FormatoDisegno);
        immagine.fill(Qt::white);
        // Alternate the colour so that no fill finds its region already coloured.
        bool rosso = false;
        QBENCHMARK {
            rosso = !rosso;
            RiempiArea(immagine, QPoint(960, 540), rosso ? RGB(255, 0, 0) : RGB(255, 255, 255));
        }
        QCOMPARE(ColoreInPunto(immagine, QPoint(1919, 1079)), ColoreInPunto(immagine, QPoint(0, 0)));
    }

    // A 700 x 440 page of black outlines; the region is one 150 x 120 oval (about 14000
    // pixels) with a curved edge, the size of a shape a child colours at once.
    void RegioneDiUnaPagina()
    {
        QImage pagina(700, 440, FormatoDisegno);
        pagina.fill(Qt::white);
        {
            QPainter pittore(&pagina);
            pittore.setPen(QPen(Qt::black, 3));
            for (int x = 10; x < 690; x += 170)
                for (int y = 10; y < 430; y += 140)
                    pittore.drawEllipse(x, y, 150, 120);
        }
        const QPoint dentro(10 + 75, 150 + 60);
        QImage prova = pagina;
        RiempiArea(prova, dentro, RGB(255, 0, 0));
        int colorati = 0;
        for (int y = 0; y < prova.height(); ++y)
            for (int x = 0; x < prova.width(); ++x)
                colorati += ColoreInPunto(prova, QPoint(x, y)) == RGB(255, 0, 0);
        qInfo() << "pixel della regione:" << colorati;
        QVERIFY(colorati > 10000);
        bool rosso = false;
        QBENCHMARK {
            rosso = !rosso;
            RiempiArea(pagina, dentro, rosso ? RGB(255, 0, 0) : RGB(255, 255, 255));
        }
        QCOMPARE(ColoreInPunto(pagina, QPoint(0, 0)), RGB(255, 255, 255));
    }
};

QTEST_GUILESS_MAIN(BenchRiempimento)
#include "bench_riempimento.moc"
