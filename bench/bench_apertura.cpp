// Time to open a 20-line card with pictures on the shown main window, the card's opening
// animation off: each QBENCHMARK iteration is one SchedaCarica, which returns once the last
// tile is in place. Cards with words of five to eight letters, and with 10 and 20 words of
// 255 letters, the longest a card holds, which show whether building the tiles stays linear
// in their number. Dialogs and sounds go to the fake platform, which answers at once.

#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "aspetto/zoom.h"
#include "cards/form1.h"
#include "cards/riga.h"
#include "model/salvataggioscheda.h"
#include "support/bancoform1.h"

namespace {
// Twenty words of five to eight letters, one a line.
const QStringList Parole = {
    QStringLiteral("GATTO"),    QStringLiteral("CAVALLO"), QStringLiteral("FARFALLA"), QStringLiteral("PECORA"),
    QStringLiteral("MUCCA"),    QStringLiteral("TOPINO"),  QStringLiteral("CONIGLIO"), QStringLiteral("ANATRA"),
    QStringLiteral("TIGRE"),    QStringLiteral("LEONE"),   QStringLiteral("ZEBRA"),    QStringLiteral("GIRAFFA"),
    QStringLiteral("SCIMMIA"),  QStringLiteral("DELFINO"), QStringLiteral("BALENA"),   QStringLiteral("CAMMELLO"),
    QStringLiteral("PINGUINO"), QStringLiteral("ORSETTO"), QStringLiteral("VOLPE"),    QStringLiteral("CICOGNA"),
};

// Words of 255 letters spread over the whole alphabet, one a line.
QStringList ParoleLunghe(int righe)
{
    QStringList parole;
    for (int i = 0; i < righe; ++i) {
        QString parola;
        for (int j = 0; j < 255; ++j)
            parola += QChar(u'A' + (i * 7 + j * 11) % 26);
        parole.append(parola);
    }
    return parole;
}

// A 64 x 64 picture of its own, so no two lines share a decoded image.
QString Disegno(const QString &cartella, int indice)
{
    QImage immagine(64, 64, QImage::Format_RGB32);
    immagine.fill(QColor::fromHsv(indice * 18, 200, 230));
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setBrush(QColor::fromHsv((indice * 18 + 180) % 360, 255, 160));
    pittore.drawEllipse(QPoint(32, 32), 8 + indice, 24 - indice / 2);
    pittore.end();
    const QString percorso = cartella + QStringLiteral("disegno%1.png").arg(indice);
    return immagine.save(percorso) ? percorso : QString();
}
} // namespace

class BenchApertura : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program starts: on a large screen, or with QT_SCALE_FACTOR set, at its zoom.
        Zoom::Applica(Zoom::Automatico);
        QStandardPaths::setTestModeEnabled(true);
        banco = std::make_unique<BancoForm1>();
        banco->Avvia();
        for (int i = 0; i < Parole.size(); ++i) {
            immagini.append(Disegno(banco->stato.CartellaIcone, i));
            QVERIFY(!immagini.last().isEmpty());
        }
    }

    void Apertura_data()
    {
        QTest::addColumn<QStringList>("parole");
        QTest::newRow("20 righe di 5-8 lettere") << Parole;
        // Twice the letters should take about twice the time.
        QTest::newRow("10 righe di 255 lettere") << ParoleLunghe(10);
        QTest::newRow("20 righe di 255 lettere") << ParoleLunghe(20);
    }

    void Apertura()
    {
        QFETCH(QStringList, parole);
        QList<RigaDaSalvare> righe;
        for (int i = 0; i < parole.size(); ++i)
            righe.append({immagini[i], parole[i]});
        TestataScheda testata;
        testata.AnimaApertura = false;
        const QString percorso = banco->stato.CartellaSchede + QStringLiteral("venti.crd");
        QCOMPARE(SalvaScheda(percorso, testata, righe, QString(), banco->stato.CartellaBase), QString());

        Form1 &form = *banco->form;
        int aperte = 0, giri = 0;
        QBENCHMARK {
            aperte += form.SchedaCarica(percorso);
            ++giri;
        }
        QCOMPARE(aperte, giri);
        QCOMPARE(form.NumeroRighe(), int(parole.size()));
        QCOMPARE(form.P1.size(), std::size_t(parole.join(QString()).size()));
        for (int k = 0; k < form.NumeroRighe(); ++k)
            QCOMPARE(form.PicLine[k]->parola, parole[k]);
    }

    void cleanupTestCase() { banco.reset(); }

private:
    std::unique_ptr<BancoForm1> banco;
    QStringList immagini;
};

QTEST_MAIN(BenchApertura)
#include "bench_apertura.moc"
