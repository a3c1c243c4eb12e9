#include <QPainter>
#include <QTest>

#include "drawing/undodisegno.h"

namespace {
// A small page and the pictures a few gestures make of it, each a little different.
QList<QImage> Pitture(int quante)
{
    QImage pagina(64, 48, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter(&pagina).drawEllipse(8, 8, 40, 30);
    QList<QImage> pitture{pagina};
    for (int i = 1; i < quante; ++i) {
        QImage pittura = pitture.last().copy();
        QPainter pittore(&pittura);
        pittore.setPen(QPen(QColor::fromHsv(i * 37 % 360, 200, 200), 1 + i % 3));
        pittore.drawLine(i * 3, i * 2 % 48, 60 - i, 40 - i % 7);
        pitture.append(pittura);
    }
    return pitture;
}
} // namespace

class TestUndoDisegno : public QObject {
    Q_OBJECT
private slots:
    void limite_data();
    void limite();
    void ripristinaOgniPittura_data();
    void ripristinaOgniPittura();
    void limiteAbbassato();
    void memoria();
};

void TestUndoDisegno::limite_data()
{
    QTest::addColumn<int>("livelli");
    QTest::addColumn<int>("salvate");
    QTest::addColumn<int>("attese");
    QTest::newRow("sotto il limite") << 5 << 3 << 3;
    QTest::newRow("al limite") << 5 << 5 << 5;
    QTest::newRow("oltre il limite tiene le ultime") << 5 << 8 << 5;
    QTest::newRow("limite 1") << 1 << 4 << 1;
    QTest::newRow("limite 0") << 0 << 4 << 0;
    QTest::newRow("limite negativo vale 0") << -3 << 4 << 0;
}

// The history keeps the newest pictures, so undoing runs back through exactly those.
void TestUndoDisegno::limite()
{
    QFETCH(int, livelli);
    QFETCH(int, salvate);
    QFETCH(int, attese);
    const QList<QImage> pitture = Pitture(salvate);
    UndoDisegno undo;
    for (const QImage &pittura : pitture)
        undo.Salva(pittura, livelli);
    QCOMPARE(undo.Conteggio(), attese);
    for (int i = salvate - 1; i >= salvate - attese; --i)
        QCOMPARE(undo.Annulla(), pitture[i]);
    QCOMPARE(undo.Conteggio(), 0);
    QVERIFY(undo.Annulla().isNull());
}

void TestUndoDisegno::ripristinaOgniPittura_data()
{
    QTest::addColumn<QList<QImage>>("pitture");
    const QList<QImage> tratti = Pitture(12);
    QTest::newRow("tratti di colore") << tratti;
    QTest::newRow("due volte la stessa") << QList<QImage>{tratti[0], tratti[0], tratti[1]};
    // A new base drawing of another size, or a picture of another format, comes between.
    QImage piccola(20, 90, QImage::Format_RGB32);
    piccola.fill(Qt::red);
    QImage indicizzata = tratti[3].convertToFormat(QImage::Format_Indexed8);
    QTest::newRow("dimensioni e formati diversi") << QList<QImage>{tratti[0], piccola, tratti[2], indicizzata, tratti[4], QImage()};
    // A change in the first or the last row only.
    QImage primaRiga = tratti[0].copy();
    primaRiga.setPixel(0, 0, 0x123456);
    QImage ultimaRiga = tratti[0].copy();
    ultimaRiga.setPixel(63, 47, 0x654321);
    QTest::newRow("bordi") << QList<QImage>{tratti[0], primaRiga, ultimaRiga, tratti[0]};
}

// Undoing gives back every picture exactly, down to the first one.
void TestUndoDisegno::ripristinaOgniPittura()
{
    QFETCH(QList<QImage>, pitture);
    UndoDisegno undo;
    for (const QImage &pittura : pitture)
        undo.Salva(pittura, 50);
    QCOMPARE(undo.Conteggio(), pitture.size());
    for (qsizetype i = pitture.size() - 1; i >= 0; --i) {
        const QImage ripristinata = undo.Annulla();
        QCOMPARE(ripristinata.size(), pitture[i].size());
        QCOMPARE(ripristinata.format(), pitture[i].format());
        QCOMPARE(ripristinata, pitture[i]);
    }
    QCOMPARE(undo.Conteggio(), 0);
}

// A lowered limit shortens the history by one picture a snapshot, never at once; at 0 it empties.
void TestUndoDisegno::limiteAbbassato()
{
    const QList<QImage> pitture = Pitture(9);
    UndoDisegno undo;
    for (int i = 0; i < 6; ++i)
        undo.Salva(pitture[i], 10);
    undo.Salva(pitture[6], 3);
    QCOMPARE(undo.Conteggio(), 6);
    undo.Salva(pitture[7], 0);
    QCOMPARE(undo.Conteggio(), 5);
    QCOMPARE(undo.Annulla(), pitture[6]);
    QCOMPARE(undo.Annulla(), pitture[5]);
    undo.Salva(pitture[8], 1);
    QCOMPARE(undo.Conteggio(), 3);
    QCOMPARE(undo.Annulla(), pitture[8]);
    QCOMPARE(undo.Annulla(), pitture[4]);
    QCOMPARE(undo.Annulla(), pitture[3]);
    QCOMPARE(undo.Conteggio(), 0);
}

// Only the newest picture is held whole: a long history of small changes costs little more.
void TestUndoDisegno::memoria()
{
    UndoDisegno undo;
    QCOMPARE(undo.Memoria(), 0);
    const QList<QImage> pitture = Pitture(30);
    undo.Salva(pitture[0], 50);
    const qsizetype una = undo.Memoria();
    QCOMPARE(una, pitture[0].sizeInBytes());
    for (const QImage &pittura : pitture.mid(1))
        undo.Salva(pittura, 50);
    QVERIFY2(undo.Memoria() < 4 * una, qPrintable(QString::number(undo.Memoria())));
}

QTEST_GUILESS_MAIN(TestUndoDisegno)
#include "test_undodisegno.moc"
