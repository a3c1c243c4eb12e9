#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "drawing/disegnicolorati.h"
#include "drawing/postotavolozza.h"
#include "support/contenutofile.h"

namespace {
QImage Disegno()
{
    QImage disegno(30, 20, QImage::Format_RGB32);
    disegno.fill(Qt::red);
    disegno.setPixelColor(3, 4, Qt::blue);
    return disegno;
}
} // namespace

class TestDisegniColorati : public QObject {
    Q_OBJECT

private slots:
    void nome_data()
    {
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("the card's title") << "Il bosco" << "Il bosco 2026-12-13 10.42";
        QTest::newRow("characters no file name holds") << "A/b\\c: *d?\"<e>|" << "A b c d e 2026-12-13 10.42";
        QTest::newRow("no title") << "" << "Disegno 2026-12-13 10.42";
        QTest::newRow("only dots and spaces") << " .. " << "Disegno 2026-12-13 10.42";
        QTest::newRow("a line break") << "Due\nrighe" << "Due righe 2026-12-13 10.42";
    }

    void nome()
    {
        QFETCH(QString, titolo);
        QFETCH(QString, nome);
        QCOMPARE(NomeDisegnoColorato(titolo, QDateTime(QDate(2026, 12, 13), QTime(10, 42, 59))), nome);
    }

    // The folder is made; a second drawing of the same minute goes beside the first, never over it.
    void accantoAiPrecedenti()
    {
        QTemporaryDir lavoro;
        const QString colorati = lavoro.filePath(QStringLiteral("Disegni/Colorati"));
        const QString riserva = lavoro.filePath(QStringLiteral("Immagini"));
        EsitoConservazione primo = ConservaDisegno(Disegno(), QStringLiteral("Il bosco"), {colorati, riserva});
        QCOMPARE(primo.errore, QString());
        QCOMPARE(primo.percorso, colorati + QStringLiteral("/Il bosco.png"));
        QVERIFY(ScriviContenuto(colorati + QStringLiteral("/Il bosco (2).png"), "altro"));
        const EsitoConservazione secondo = ConservaDisegno(Disegno(), QStringLiteral("Il bosco"), {colorati, riserva});
        QCOMPARE(secondo.percorso, colorati + QStringLiteral("/Il bosco (3).png"));
        QCOMPARE(QImage(secondo.percorso).convertToFormat(QImage::Format_RGB32), Disegno());
        QCOMPARE(Contenuto(colorati + QStringLiteral("/Il bosco (2).png")), QByteArray("altro"));
        QVERIFY(!QFileInfo::exists(riserva));
    }

    // A folder that cannot be made (a file has its name) passes the drawing to the next; when
    // none takes it, the error names every folder tried and nothing is written.
    void cartellaDiRiserva()
    {
        QTemporaryDir lavoro;
        const QString file = lavoro.filePath(QStringLiteral("Colorati"));
        QVERIFY(ScriviContenuto(file, "un file"));
        const QString riserva = lavoro.filePath(QStringLiteral("Immagini"));
        const EsitoConservazione esito = ConservaDisegno(Disegno(), QStringLiteral("Mare"), {file, riserva});
        QCOMPARE(esito.percorso, riserva + QStringLiteral("/Mare.png"));
        QVERIFY(QFileInfo(esito.percorso).size() > 0);

        const QString altroFile = lavoro.filePath(QStringLiteral("Immagini/Mare.png"));
        const EsitoConservazione fallito =
            ConservaDisegno(Disegno(), QStringLiteral("Mare"), {file + QStringLiteral("/sotto"), altroFile + QStringLiteral("/sotto")});
        QCOMPARE(fallito.percorso, QString());
        QVERIFY2(fallito.errore.startsWith(QStringLiteral("Non ho potuto conservare il disegno.\n")), qPrintable(fallito.errore));
        QVERIFY(fallito.errore.contains(QDir::toNativeSeparators(file + QStringLiteral("/sotto"))));
        QVERIFY(fallito.errore.contains(QDir::toNativeSeparators(altroFile + QStringLiteral("/sotto"))));
        QCOMPARE(QDir(riserva).entryList(QDir::Files), QStringList{QStringLiteral("Mare.png")});
        QCOMPARE(CartellaScrivibile({file, riserva}), riserva);
        QCOMPARE(CartellaScrivibile({file + QStringLiteral("/sotto"), QString()}), QString());
    }

    // The palette's frame at every screen size: inside the screen, never over the toolbar above
    // the card area, and below the card area when there is room.
    void postoTavolozza_data()
    {
        QTest::addColumn<QSize>("schermo");
        QTest::addColumn<QSize>("cornice");
        for (const QSize schermo : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080), QSize(800, 200)})
            for (const QSize cornice : {QSize(494, 153), QSize(688, 153)})
                QTest::addRow("%dx%d, %d wide", schermo.width(), schermo.height(), cornice.width()) << schermo << cornice;
    }

    void postoTavolozza()
    {
        QFETCH(QSize, schermo);
        QFETCH(QSize, cornice);
        // The card area as the main window lays it out: 50 pixels in, 120 from the top, 30 from the foot.
        const QRect area(50, 120, schermo.width() - 100, schermo.height() - 150);
        for (const QPoint origine : {QPoint(0, 0), QPoint(1920, 0)}) {
            const QRect suSchermo(origine, schermo);
            const QRect posto(PostoTavolozza(area.translated(origine), cornice, suSchermo), cornice);
            QVERIFY(suSchermo.contains(posto));
            if (schermo.height() >= 600)
                QVERIFY(posto.top() >= area.top() + origine.y());
            QVERIFY(qAbs(posto.center().x() - area.translated(origine).center().x()) <= 1);
            QCOMPARE(posto.bottom(), suSchermo.bottom());
        }
        // Room below the card area: right under it.
        if (schermo.height() >= 600)
            QCOMPARE(PostoTavolozza(QRect(50, 120, 700, 300), cornice, QRect(QPoint(), schermo)).y(), 420);
    }
};

QTEST_MAIN(TestDisegniColorati)
#include "test_disegnicolorati.moc"
