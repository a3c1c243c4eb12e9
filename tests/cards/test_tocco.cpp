/*
 * Tests that touch input works on the real card widgets: a dragged tile, a tapped row image, a
 * tapped title in project mode, and every colouring tool. Helpers send touch press, move and
 * release events to the form's window through one shared touch device. Scheda saves a card with a
 * white background. Libera finds a tile that is not in a row, and Tavolozza finds the visible
 * palette window.
 */
#include <QApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include "piattaforma/ritmoanimazioni.h"
#include "cards/editorparola.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "cards/riquadrotitolo.h"
#include "drawing/frmtoolbox.h"
#include "drawing/lavagnadisegno.h"
#include "drawing/superficiedisegno.h"
#include "model/salvataggioscheda.h"
#include "support/bancoform1.h"

// A finger on a touch screen does what the mouse does, on the real widgets.
namespace {
QPointingDevice *Dito()
{
    // Created once and then shared by every touch event in the run.
    static QPointingDevice *dito = QTest::createTouchDevice();
    return dito;
}

void Tocca(QWidget *controllo, QPoint punto = {-1, -1})
{
    QWidget *finestra = controllo->window();
    // The default point (-1, -1) means the widget's centre.
    if (punto == QPoint(-1, -1))
        punto = controllo->rect().center();
    // Touch points are given in window coordinates, so the point is mapped from the widget to its
    // window.
    const QPoint p = controllo->mapTo(finestra, punto);
    QTest::touchEvent(finestra->windowHandle(), Dito()).press(0, p);
    QTest::touchEvent(finestra->windowHandle(), Dito()).release(0, p);
    // Delivers the queued events before the caller checks the result.
    QCoreApplication::processEvents();
}

// A finger drawn from one point to another in the window's coordinates, in a few steps.
void Striscia(QWidget *finestra, QPoint da, QPoint a)
{
    QWindow *w = finestra->windowHandle();
    QTest::touchEvent(w, Dito()).press(0, da);
    // Eight moves along a straight line. From (0,0) to (80,40), step 1 is at (10,5) and step 8 at
    // (80,40).
    for (int passo = 1; passo <= 8; ++passo)
        QTest::touchEvent(w, Dito()).move(0, da + (a - da) * passo / 8);
    QTest::touchEvent(w, Dito()).release(0, a);
    QCoreApplication::processEvents();
}

// A card whose page is white, for colouring.
QString Scheda(BancoForm1 &banco, const QStringList &parole)
{
    QImage pagina(300, 200, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    const QString sfondo = banco.stato.CartellaDisegni + QStringLiteral("bianca.png");
    // On failure the path returned is empty, and SchedaCarica then gets an empty string.
    if (!pagina.save(sfondo))
        return {};
    QList<RigaDaSalvare> righe;
    for (const QString &parola : parole)
        righe.append({banco.Immagine(parola + QStringLiteral(".png")), parola});
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("tocco.crd");
    // SalvaScheda returns an empty string on success, as the comparisons with QString() in the
    // other tests show.
    return SalvaScheda(percorso, TestataScheda(), righe, sfondo, banco.stato.CartellaBase).isEmpty() ? percorso
                                                                                                    : QString();
}

Tessera *Libera(const Form1 &form, const QString &lettera)
{
    // A free tile is a direct child of the form, not one already placed in a row.
    for (Tessera *tessera : form.P1)
        if (tessera->parentWidget() == &form && tessera->lettera == lettera)
            return tessera;
    return nullptr;
}

FrmToolBox *Tavolozza()
{
    // The palette is its own top-level window, and the first visible one is returned.
    for (QWidget *finestra : QApplication::topLevelWidgets())
        if (auto *tavolozza = qobject_cast<FrmToolBox *>(finestra); tavolozza && tavolozza->isVisible())
            return tavolozza;
    return nullptr;
}
} // namespace

class TestTocco : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void unDitoTrascinaUnaTessera()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("UVA")})));
        Tessera *u = Libera(form, QStringLiteral("U"));
        QVERIFY(u);
        // The drop point is 100 pixels into the text area of row 0, at half the row's height. The
        // tile then belongs to that row.
        const QPoint arrivo = form.PicLine[0]->mapTo(&form, QPoint(form.Geometria.RettTesto.left + 100, form.PicLine[0]->height() / 2));
        Striscia(&form, u->mapTo(&form, u->rect().center()), arrivo);
        QCOMPARE(u->parentWidget(), form.PicLine[0]);
    }

    void unToccoSullImmagineSceglieLaRiga()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("UVA"), QStringLiteral("ORSO")})));
        QCOMPARE(form.RigaCorrente, 0);
        // Tapping the second row's image makes it the current row.
        Tocca(form.Image1[1]);
        QCOMPARE(form.RigaCorrente, 1);
    }

    void unToccoSulTitoloLoModifica()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        // Ctrl+M enters project mode (ModoProgetto 1), and there a tap on the title shows the
        // editor Text1.
        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(banco.stato.ModoProgetto, 1);
        Tocca(form.PicDes);
        QVERIFY(form.Text1->isVisible());
    }

    void siColoraConOgniStrumento()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("UVA")})));
        // Three right-button releases on the image open the palette, as the following check
        // requires.
        for (int i = 0; i < 3; ++i)
            form.Image1_MouseUp(0, Qt::RightButton, 7);
        FrmToolBox *tavolozza = Tavolozza();
        QVERIFY(tavolozza);
        QVERIFY(QTest::qWaitForWindowExposed(tavolozza));
        // The adult's Ctrl+click shows every tool; the child's finger does the rest.
        QTest::mouseClick(tavolozza->windowHandle(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 80));
        SuperficieDisegno *superficie = form.Lavagna()->Superficie();
        const QRect area = superficie->rect().adjusted(20, 20, -20, -20);
        // Tool 4 gets a single tap, tool 6 a finger held down, and every other tool a stroke.
        for (int strumento : {0, 1, 2, 3, 6, 4, 5}) {
            auto *pulsante = tavolozza->findChild<QToolButton *>(QStringLiteral("GTool%1").arg(strumento));
            Tocca(pulsante);
            QVERIFY2(pulsante->isChecked(), qPrintable(pulsante->toolTip()));
            const QImage prima = superficie->grab().toImage();
            // Each tool works across the same stretch, so the eraser finds colour to take away and
            // the bucket a shape to fill.
            const QPoint da = superficie->mapTo(&form, area.topLeft() + QPoint(strumento * 10, strumento * 10));
            const QPoint a = superficie->mapTo(&form, area.center());
            if (strumento == 4) {
                // A single tap 5 pixels inside the area's bottom-right corner.
                Tocca(superficie, area.bottomRight() - QPoint(5, 5));
            } else if (strumento == 6) {
                // The airbrush sprays while the finger stays down; it lifts on the third burst.
                RitmoAnimazioni::AlPasso(3, [&] { QTest::touchEvent(form.windowHandle(), Dito()).release(0, da); });
                QTest::touchEvent(form.windowHandle(), Dito()).press(0, da);
                QCoreApplication::processEvents();
            } else {
                Striscia(&form, da, a);
            }
            // Every tool must leave the surface's image different from before.
            QVERIFY2(superficie->grab().toImage() != prima, qPrintable(pulsante->toolTip()));
        }
    }
};

QTEST_MAIN(TestTocco)
#include "test_tocco.moc"
