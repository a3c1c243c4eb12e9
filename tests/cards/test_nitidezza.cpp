#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "aspetto/zoom.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/tessera.h"
#include "model/formatessera.h"
#include "model/salvataggioscheda.h"
#include "support/bancoform1.h"
#include "support/sorgenti.h"

// At a zoom of 2 what the card screen draws has the screen's own detail: not a picture of half
// the size doubled, which leaves every aligned 2 x 2 block of pixels of one colour.
namespace {
int BlocchiConDettaglio(const QImage &immagine)
{
    const QImage rgb = immagine.convertToFormat(QImage::Format_RGB32);
    int blocchi = 0;
    for (int y = 0; y + 1 < rgb.height(); y += 2)
        for (int x = 0; x + 1 < rgb.width(); x += 2) {
            const QRgb p = rgb.pixel(x, y);
            blocchi += rgb.pixel(x + 1, y) != p || rgb.pixel(x, y + 1) != p || rgb.pixel(x + 1, y + 1) != p;
        }
    return blocchi;
}

QImage Presa(QWidget *controllo)
{
    const QImage immagine = controllo->grab().toImage();
    // The grab is in the screen's pixels, twice the widget's size.
    return immagine.size() == controllo->size() * 2 ? immagine : QImage();
}

// A card whose second line shows the picture: the first, current line is tinted.
QString Scheda(BancoForm1 &banco, const QString &immagine)
{
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("nitida.crd");
    const QList<RigaDaSalvare> righe{{banco.Immagine(QStringLiteral("uva.png")), QStringLiteral("UVA")},
                                     {immagine, QStringLiteral("SOLE")}};
    return SalvaScheda(percorso, TestataScheda(), righe, QString(), banco.stato.CartellaBase).isEmpty() ? percorso
                                                                                                       : QString();
}
} // namespace

class TestNitidezza : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void tessereGlifiEPulsanti()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        const QString sole = QDir::cleanPath(Sorgente(u"data/Icone/sole.png"));
        QVERIFY(QFile::copy(sole, banco.stato.CartellaIcone + QStringLiteral("sole.png")));
        QVERIFY(form.SchedaCarica(Scheda(banco, banco.stato.CartellaIcone + QStringLiteral("sole.png"))));

        const QImage tessera = Presa(form.P1[0]);
        QVERIFY(!tessera.isNull());
        QVERIFY2(BlocchiConDettaglio(tessera) > 20, "tile");
        // Its letter is there: the black of the letter's shadow.
        int nero = 0;
        for (int y = 0; y < tessera.height(); ++y)
            for (int x = 0; x < tessera.width(); ++x)
                nero += tessera.pixel(x, y) == qRgb(0, 0, 0);
        QVERIFY2(nero > 30, qPrintable(QString::number(nero)));
        // Its outline is drawn smooth inside a mask one pixel larger, so the mask's steps never show.
        QCOMPARE(form.P1[0]->mask(), RegioneTesseraAllargata());
        const QImage immagine = Presa(form.Image1[1]);
        QVERIFY(!immagine.isNull());
        QVERIFY2(BlocchiConDettaglio(immagine) > 100, "line picture");
        const QImage pulsante = Presa(form.Cmd[1]);
        QVERIFY(!pulsante.isNull());
        QVERIFY2(BlocchiConDettaglio(pulsante) > 20, "toolbar button");
        const QImage glifi = form.grab(form.RettChiudi.AQRect()).toImage();
        QVERIFY2(BlocchiConDettaglio(glifi) > 5, "close glyph");
    }

    // A small icon in its own size is doubled pixel for pixel: its squares stay sharp.
    void iconaPiccolaAPixelInteri()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QImage icona(32, 32, QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                icona.setPixelColor(x, y, (x + y) % 2 ? Qt::red : Qt::blue);
        const QString file = banco.stato.CartellaIcone + QStringLiteral("scacchi.ico");
        QVERIFY(icona.save(file, "ICO"));
        QVERIFY(form.SchedaCarica(Scheda(banco, file)));
        QWidget *riga = form.Image1[1];
        QCOMPARE(riga->size(), QSize(32, 32));
        QImage presa = Presa(riga);
        presa.setDevicePixelRatio(1);
        QCOMPARE(presa.convertToFormat(QImage::Format_RGB32),
                 icona.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGB32));
    }
};

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    Zoom::Applica(200);
    TestNitidezza prova;
    return QTest::qExec(&prova, argc, argv);
}
#include "test_nitidezza.moc"
