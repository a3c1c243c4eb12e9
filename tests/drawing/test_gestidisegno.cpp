/*
 * Drives a GestiDisegno with synthetic presses, moves and releases, each carrying a button mask
 * and a modifier mask, and checks the image, the signals and the undo count that result. Every
 * test gets a fresh object from Nuovi, which resets the shared StatoProgramma, sets the tool there
 * and through ScegliStrumento, and hands over a replayable random source so airbrush bursts can be
 * recomputed with SpruzzoAerografo. Tests change stroke, colours and undo levels in stato after
 * Nuovi and expect the gestures to follow, so the object reads them from that shared state.
 * RitmoAnimazioni::AlPasso hooks a callback to a numbered spray step.
 */
#include <QSignalSpy>
#include <QtTest>

#include "piattaforma/ritmoanimazioni.h"
#include "drawing/gestidisegno.h"
#include "model/statoprogramma.h"

namespace {
// Button masks as passed to Premi, Muovi and Rilascia. The modifier masks are plain numbers in the
// rows: 1 for Shift, 2 for Ctrl and 4 for Alt, as the row names tell.
constexpr int Sinistro = 1, Destro = 2, Centrale = 4;
// A fresh StatoProgramma draws in full red with the left button and full blue with the right, as
// the pencil and line tests expect; green appears only where a test places or chooses it.
constexpr Colore Bianco = RGB(255, 255, 255), RossoPieno = RGB(255, 0, 0), BluPieno = RGB(0, 0, 255), VerdePieno = RGB(0, 255, 0);

// The default 60 x 40 white sheet is the one Nuovi loads, so comparing the image with Foglio()
// checks that nothing was drawn.
QImage Foglio(int w = 60, int h = 40, Colore colore = Bianco)
{
    QImage immagine(w, h, FormatoDisegno);
    immagine.fill(AQColor(colore));
    return immagine;
}

// Counts pixels that differ between two images, walking the first one's size; b must be at least
// as large as a.
int PixelDiversi(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A source that walks through fixed fractions, so a burst can be replayed.
SorgenteCasuale Sequenza()
{
    // Each call steps k and returns the fractional part of 0.137 k: 0.137, 0.274, 0.411 and so on,
    // with 8 x 0.137 = 1.096 wrapping to 0.096. Every Sequenza() starts again from k = 0, so the
    // expected bursts see the same fractions the object under test saw.
    return [k = 0]() mutable { return std::fmod(0.137 * ++k, 1.0); };
}
} // namespace

class TestGestiDisegno : public QObject {
    Q_OBJECT

    StatoProgramma stato;

    // Builds the object under test with its tool already chosen and the sheet loaded. The parent
    // is the test object, so each instance lives until the test object goes away.
    GestiDisegno *Nuovi(int strumento, const QImage &foglio = Foglio())
    {
        // Replacing the whole state keeps a stroke, colour or undo limit set by an earlier test
        // from leaking into this one.
        stato = StatoProgramma();
        stato.StrumentoCorrente = strumento;
        auto *gesti = new GestiDisegno(stato, Sequenza());
        gesti->setParent(this);
        gesti->ImpostaImmagine(foglio);
        gesti->ScegliStrumento(strumento);
        return gesti;
    }

private slots:
    // With the rhythm off, the airbrush tests expect Premi to run the spray steps in place and
    // return only once a callback set with AlPasso has ended the spray.
    void initTestCase() { RitmoAnimazioni::ImpostaAttivo(false); }

    // A middle-button press starts nothing, so the following move with left and right held and the
    // middle release draw nothing either: no signal and no undo step.
    void soloSinistroODestroDisegnano()
    {
        GestiDisegno *gesti = Nuovi(Strumento::Matita);
        QSignalSpy modificata(gesti, &GestiDisegno::Modificata);
        gesti->Premi(Centrale, 0, QPointF(10, 10));
        gesti->Muovi(Sinistro | Destro, 0, QPointF(30, 20));
        gesti->Rilascia(Centrale, 0, QPointF(30, 20));
        QCOMPARE(gesti->Immagine(), Foglio());
        QCOMPARE(modificata.count(), 0);
        QCOMPARE(gesti->ContaUndo(), 0);
    }

    // With a one-pixel stroke and the right button, every pixel from x = 5 to 25 on row 5 turns
    // blue, the one at 26 stays white, and the whole stroke counts as one undo step.
    void matitaSegueIlPuntatore()
    {
        GestiDisegno *gesti = Nuovi(Strumento::Matita);
        // Set after Nuovi: the pencil takes the stroke from the shared state when it draws.
        stato.Disegno.Tratto = 1;
        gesti->Premi(Destro, 0, QPointF(5, 5));
        gesti->Muovi(Destro, 0, QPointF(25, 5));
        gesti->Rilascia(Destro, 0, QPointF(25, 5));
        for (int x = 5; x <= 25; ++x)
            QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(x, 5)), BluPieno);
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(26, 5)), Bianco);
        QCOMPARE(gesti->ContaUndo(), 1);
    }

    // A bucket fill on a sheet already of that colour changes no pixel, yet still counts as a
    // change: one Modificata and one undo step.
    void secchielloSulloStessoColoreSegnaComunque()
    {
        GestiDisegno *gesti = Nuovi(Strumento::Secchiello, Foglio(60, 40, RossoPieno));
        QSignalSpy modificata(gesti, &GestiDisegno::Modificata);
        gesti->Premi(Sinistro, 0, QPointF(10, 10));
        gesti->Rilascia(Sinistro, 0, QPointF(10, 10));
        QCOMPARE(gesti->Immagine(), Foglio(60, 40, RossoPieno));
        QCOMPARE(modificata.count(), 1);
        QCOMPARE(gesti->ContaUndo(), 1);
    }

    // The line is only a rubber band while the button is held; its end a follows the pointer, and
    // both ends are painted in the left colour only at the release.
    void lineaSoloAlRilascio()
    {
        GestiDisegno *gesti = Nuovi(Strumento::Linea);
        gesti->Premi(Sinistro, 0, QPointF(2, 30));
        gesti->Muovi(Sinistro, 0, QPointF(50, 30));
        QVERIFY(gesti->Elastico().visibile);
        QCOMPARE(gesti->Elastico().a, QPointF(50, 30));
        QCOMPARE(gesti->Immagine(), Foglio());
        gesti->Rilascia(Sinistro, 0, QPointF(50, 30));
        QVERIFY(!gesti->Elastico().visibile);
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(2, 30)), RossoPieno);
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(50, 30)), RossoPieno);
    }

    // Each row gives a tool, a modifier mask and the colours expected on the outline and inside.
    // With 2 (Ctrl) the inside is filled with the drawing colour; with 4 (Alt) the outline takes
    // the other colour and the inside the drawing colour.
    void figure_data()
    {
        QTest::addColumn<int>("strumento");
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<Colore>("bordo");
        QTest::addColumn<Colore>("dentro");
        QTest::addColumn<bool>("dallaTavolozza");
        QTest::newRow("rectangle, outline only") << int(Strumento::Rettangolo) << 0 << RossoPieno << Bianco << false;
        QTest::newRow("rectangle, Ctrl fills in the drawing colour") << int(Strumento::Rettangolo) << 2 << RossoPieno << RossoPieno << false;
        QTest::newRow("rectangle, Alt outlines in the other colour") << int(Strumento::Rettangolo) << 4 << BluPieno << RossoPieno << false;
        QTest::newRow("ellipse, outline only") << int(Strumento::Ellisse) << 0 << RossoPieno << Bianco << false;
        QTest::newRow("ellipse, Ctrl") << int(Strumento::Ellisse) << 2 << RossoPieno << RossoPieno << false;
        QTest::newRow("ellipse, Alt") << int(Strumento::Ellisse) << 4 << BluPieno << RossoPieno << false;
        // The palette's variants stand for the keys a window manager may take.
        QTest::newRow("rectangle, palette's Pieno") << int(Strumento::Rettangolo) << 2 << RossoPieno << RossoPieno << true;
        QTest::newRow("ellipse, palette's Altro colore") << int(Strumento::Ellisse) << 4 << BluPieno << RossoPieno << true;
    }

    void figure()
    {
        QFETCH(int, strumento);
        QFETCH(int, modificatori);
        QFETCH(Colore, bordo);
        QFETCH(Colore, dentro);
        QFETCH(bool, dallaTavolozza);
        // On the palette path the modifiers come from ImpostaModificatoriTavolozza and the pointer
        // events carry none, so both paths must give the same figure.
        GestiDisegno *gesti = Nuovi(strumento);
        if (dallaTavolozza) {
            gesti->ImpostaModificatoriTavolozza(modificatori);
            modificatori = 0;
        }
        gesti->Premi(Sinistro, modificatori, QPointF(10, 5));
        gesti->Muovi(Sinistro, modificatori, QPointF(50, 35));
        QVERIFY(gesti->Sagoma().visibile);
        // Press at (10, 5) and move to (50, 35) give a rectangle 40 wide and 30 high, shown as a
        // shape but not yet drawn.
        QCOMPARE(gesti->Sagoma().rett, QRectF(10, 5, 40, 30));
        QCOMPARE(gesti->Immagine(), Foglio());
        gesti->Rilascia(Sinistro, modificatori, QPointF(50, 35));
        QVERIFY(!gesti->Sagoma().visibile);
        // Samples the outline's top edge at y = 5, the centre at y = 20, and y = 36, one pixel
        // past the bottom edge at 5 + 30 = 35.
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(30, 5)), bordo);   // top edge's middle
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(30, 20)), dentro);  // centre
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(30, 36)), Bianco);  // below the band
    }

    void shiftDaSoloNonConclude_data()
    {
        QTest::addColumn<int>("strumento");
        QTest::newRow("line") << int(Strumento::Linea);
        QTest::newRow("rectangle") << int(Strumento::Rettangolo);
        QTest::newRow("ellipse") << int(Strumento::Ellisse);
    }

    // A release that carries Shift (1) alone does not end a line, rectangle or ellipse: the
    // preview stays, nothing is drawn and no undo step is taken; a plain release then draws it.
    void shiftDaSoloNonConclude()
    {
        QFETCH(int, strumento);
        GestiDisegno *gesti = Nuovi(strumento);
        gesti->Premi(Sinistro, 0, QPointF(10, 10));
        gesti->Muovi(Sinistro, 0, QPointF(40, 30));
        gesti->Rilascia(Sinistro, 1, QPointF(40, 30));
        QVERIFY(gesti->Disegnando());
        // The line shows its preview through Elastico, the rectangle and ellipse through Sagoma.
        QVERIFY(gesti->Elastico().visibile || gesti->Sagoma().visibile);
        QCOMPARE(gesti->Immagine(), Foglio());
        QCOMPARE(gesti->ContaUndo(), 0);
        gesti->Rilascia(Sinistro, 0, QPointF(40, 30));
        QVERIFY(!gesti->Disegnando());
        QVERIFY(gesti->Immagine() != Foglio());
    }

    // A red and a green pixel side by side under the eraser: plain whitens both; Ctrl (2) whitens
    // only the drawing colour, red, and leaves green; Alt (4) turns red into the other colour,
    // blue, and still leaves green.
    void gommaConCtrlEAlt_data()
    {
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<Colore>("rosso");
        QTest::addColumn<Colore>("verde");
        QTest::newRow("plain: a white box") << 0 << Bianco << Bianco;
        QTest::newRow("Ctrl: the drawing colour turns white") << 2 << Bianco << VerdePieno;
        QTest::newRow("Alt: the drawing colour turns the other") << 4 << BluPieno << VerdePieno;
    }

    void gommaConCtrlEAlt()
    {
        QFETCH(int, modificatori);
        QFETCH(Colore, rosso);
        QFETCH(Colore, verde);
        QImage foglio = Foglio();
        foglio.setPixel(20, 20, AQColor(RossoPieno).rgb());
        foglio.setPixel(21, 20, AQColor(VerdePieno).rgb());
        GestiDisegno *gesti = Nuovi(Strumento::Gomma, foglio);
        // At a fresh state's stroke the eraser box is 15 pixels square.
        QCOMPARE(gesti->Sagoma().rett.size(), QSizeF(15, 15));
        // A move with no button shows the eraser's box at the pointer; the press alone then
        // erases, with no release needed.
        gesti->Muovi(0, 0, QPointF(20, 20));
        QVERIFY(gesti->Sagoma().visibile);
        gesti->Premi(Sinistro, modificatori, QPointF(20, 20));
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(20, 20)), rosso);
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(21, 20)), verde);
    }

    // For each stroke, the eraser's side when the tool is chosen and after AdattaGomma: 1 gives 15
    // and then 10, 3 gives 15 and then 9, 5 gives 20 and then 15, 10 gives 40 and then 30.
    void latoDellaGomma_data()
    {
        QTest::addColumn<int>("tratto");
        QTest::addColumn<int>("scelta");
        QTest::addColumn<int>("dopoUnTasto");
        QTest::newRow("1") << 1 << 15 << 10;
        QTest::newRow("3") << 3 << 15 << 9;
        QTest::newRow("5") << 5 << 20 << 15;
        QTest::newRow("10") << 10 << 40 << 30;
    }

    void latoDellaGomma()
    {
        QFETCH(int, tratto);
        QFETCH(int, scelta);
        QFETCH(int, dopoUnTasto);
        GestiDisegno *gesti = Nuovi(Strumento::Matita);
        // The stroke changes before the eraser is chosen, so the side read on choosing reflects
        // it.
        stato.Disegno.Tratto = tratto;
        gesti->ScegliStrumento(Strumento::Gomma);
        QCOMPARE(gesti->Sagoma().rett, QRectF(0, 0, scelta, scelta));
        gesti->Muovi(0, 0, QPointF(30, 20));
        // AdattaGomma keeps the box's top-left corner where the move put it and changes only its
        // size.
        const QPointF angolo = gesti->Sagoma().rett.topLeft();
        gesti->AdattaGomma();
        QCOMPARE(gesti->Sagoma().rett, QRectF(angolo, QSizeF(dopoUnTasto, dopoUnTasto)));
    }

    // The eyedropper is a short-lived tool: CambiaContagocce switches both tool and pointer to it,
    // a press picks the colour under it, and the release returns to the tool used before.
    void contagocceServeUnaPresa()
    {
        QImage foglio = Foglio();
        foglio.setPixel(7, 8, AQColor(VerdePieno).rgb());
        GestiDisegno *gesti = Nuovi(Strumento::Secchiello, foglio);
        QSignalSpy colori(gesti, &GestiDisegno::ColoriCambiati);
        gesti->CambiaContagocce();
        QCOMPARE(stato.StrumentoCorrente, int(Strumento::Contagocce));
        QCOMPARE(gesti->Puntatore(), int(Strumento::Contagocce));

        gesti->Premi(Destro, 0, QPointF(7, 8));
        // A colour is picked as soon as the press lands on the green pixel; the move off the sheet
        // picks nothing, so ColoriCambiati stays at one and the right colour stays green.
        gesti->Muovi(Destro, 0, QPointF(500, 8)); // outside: no colour, nothing changes
        QCOMPARE(stato.Disegno.ColoreDestro, VerdePieno);
        QCOMPARE(colori.count(), 1);
        gesti->Rilascia(Destro, 0, QPointF(500, 8));
        QCOMPARE(stato.StrumentoCorrente, int(Strumento::Secchiello));
        QCOMPARE(gesti->Puntatore(), int(Strumento::Secchiello));
        // Picking never paints: the sheet is unchanged after the release.
        QCOMPARE(gesti->Immagine(), foglio);

        // Calling CambiaContagocce twice in a row goes to the eyedropper and straight back to the
        // bucket.
        gesti->CambiaContagocce();
        gesti->CambiaContagocce();
        QCOMPARE(stato.StrumentoCorrente, int(Strumento::Secchiello));
        QCOMPARE(gesti->Puntatore(), int(Strumento::Secchiello));
    }

    // Four single dots give four undo steps, and undoing until Annulla returns false brings back
    // the blank sheet and reports through UndoCambiato that nothing is left to undo.
    void annullaFinoAllaBase()
    {
        GestiDisegno *gesti = Nuovi(Strumento::Matita);
        QSignalSpy undo(gesti, &GestiDisegno::UndoCambiato);
        for (int i = 0; i < 4; ++i) {
            gesti->Premi(Sinistro, 0, QPointF(5 + 10 * i, 5));
            gesti->Rilascia(Sinistro, 0, QPointF(5 + 10 * i, 5));
        }
        QCOMPARE(undo.last().at(0).toBool(), true);
        // Spy made after the dots, so it counts only the undos.
        QSignalSpy modificata(gesti, &GestiDisegno::Modificata);
        while (gesti->Annulla()) {
        }
        QCOMPARE(gesti->Immagine(), Foglio());
        QCOMPARE(undo.last().at(0).toBool(), false);
        // Every undo changed the drawing to keep; the one that found nothing did not.
        QCOMPARE(modificata.count(), 4);
    }

    // The undo limit: with 3 levels, five fills keep three steps; with 0, none is kept, although
    // each fill still emits Modificata.
    void limiteDegliAnnullamenti_data()
    {
        QTest::addColumn<int>("livelli");
        QTest::addColumn<int>("tenuti");
        QTest::newRow("3 kept, the oldest dropped") << 3 << 3;
        QTest::newRow("0 keeps none") << 0 << 0;
    }

    void limiteDegliAnnullamenti()
    {
        QFETCH(int, livelli);
        QFETCH(int, tenuti);
        GestiDisegno *gesti = Nuovi(Strumento::Secchiello);
        // The limit is read from the shared state after Nuovi, before any fill is made.
        stato.LivelliUndo = livelli;
        QSignalSpy modificata(gesti, &GestiDisegno::Modificata);
        const QList<Colore> colori{RossoPieno, VerdePieno, BluPieno, RossoPieno, VerdePieno};
        for (Colore c : colori) {
            stato.Disegno.ColoreSinistro = c;
            gesti->Premi(Sinistro, 0, QPointF(1, 1));
            gesti->Rilascia(Sinistro, 0, QPointF(1, 1));
        }
        QCOMPARE(modificata.count(), colori.size());
        QCOMPARE(gesti->ContaUndo(), tenuti);
        if (tenuti > 0) {
            while (gesti->Annulla()) {
            }
            // Snapshots hold the page before each fill; the white and the first red one were dropped.
            QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(1, 1)), VerdePieno);
        }
    }

    // RipristinaBase scales the 30 x 20 base to the 60 x 40 size it is given and counts as one
    // more undo step, so undoing it brings back the red fill.
    void ripristinoDellaBase()
    {
        GestiDisegno *gesti = Nuovi(Strumento::Secchiello);
        gesti->Premi(Sinistro, 0, QPointF(1, 1));
        gesti->Rilascia(Sinistro, 0, QPointF(1, 1));
        QImage base(30, 20, FormatoDisegno);
        base.fill(AQColor(VerdePieno));
        gesti->RipristinaBase(base, QSize(60, 40));
        QCOMPARE(gesti->Immagine(), Foglio(60, 40, VerdePieno));
        QVERIFY(gesti->Annulla());
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(1, 1)), RossoPieno);

        // No base picture: a white page, in one step.
        const int passi = gesti->ContaUndo();
        // A null base picture gives a white sheet of the given size, again as one step.
        gesti->RipristinaBase(QImage(), QSize(60, 40));
        QCOMPARE(gesti->Immagine(), Foglio());
        QCOMPARE(gesti->ContaUndo(), passi + 1);
        QVERIFY(gesti->Annulla());
        QCOMPARE(ColoreInPunto(gesti->Immagine(), QPoint(1, 1)), RossoPieno);
    }

    // Three ways a spray ends at its third step: 0 releases the button, 1 calls Interrompi, 2
    // reports through ImpostaPulsanteTenuto that the button is no longer held, as when the surface
    // never received the release.
    void aerografoFinoAlRilascio_data()
    {
        QTest::addColumn<int>("come");
        QTest::newRow("released") << 0;
        QTest::newRow("the surface went away") << 1;
        QTest::newRow("released where the surface never heard it") << 2;
    }

    void aerografoFinoAlRilascio()
    {
        QFETCH(int, come);
        GestiDisegno *gesti = Nuovi(Strumento::Aerografo);
        stato.Disegno.Tratto = 2;
        // The pointer position each spray step reads, held still at (30, 20).
        gesti->ImpostaPuntatore([] { return QPoint(30, 20); });
        bool tenuto = true;
        // Tells the spray whether the button is still down; row 2 turns it false so the spray must
        // notice the lost release on its own.
        gesti->ImpostaPulsanteTenuto([&] { return tenuto; });
        // Runs the callback at the third spray step, which is where each row ends the spray.
        RitmoAnimazioni::AlPasso(3, [&] {
            if (come == 0)
                gesti->Rilascia(Sinistro, 0, QPointF(30, 20));
            else if (come == 1)
                gesti->Interrompi();
            else
                tenuto = false;
        });
        gesti->Premi(Sinistro, 0, QPointF(30, 20));
        // Premi returns only after the spray has stopped, so neither spraying nor drawing is still
        // under way.
        QVERIFY(!gesti->Spruzzando());
        QVERIFY(!gesti->Disegnando());
        // A move after a lost release sprays nothing.
        const QImage dopo = gesti->Immagine();
        gesti->Muovi(Sinistro, 0, QPointF(40, 30));
        if (come == 2)
            QCOMPARE(gesti->Immagine(), dopo);

        // Three bursts, one per step up to the release.
        QImage atteso = Foglio();
        // Three bursts at (30, 20) with stroke 2, in red and with no colour limit, replay what the
        // object sprayed.
        const SorgenteCasuale casuale = Sequenza();
        for (int i = 0; i < 3; ++i)
            SpruzzoAerografo(atteso, QPoint(30, 20), 2, RossoPieno, std::nullopt, casuale);
        QCOMPARE(gesti->Immagine(), atteso);
        // More than 20 changed pixels show that the spray painted at all, so the equality above is
        // not between two blank sheets.
        QVERIFY(PixelDiversi(atteso, Foglio()) > 20);
    }

    // The palette's "Pieno" leaves the spray as it is; Ctrl held keeps it to the other colour,
    // which the white page does not hold.
    void aerografoEModificatori_data()
    {
        // Modifiers held on the pointer events, modifiers set from the palette, and whether the
        // single burst should paint.
        QTest::addColumn<int>("tenuti");
        QTest::addColumn<int>("tavolozza");
        QTest::addColumn<bool>("spruzza");
        QTest::newRow("nothing") << 0 << 0 << true;
        QTest::newRow("palette's Pieno") << 0 << 2 << true;
        QTest::newRow("Ctrl held") << 2 << 0 << false;
    }

    void aerografoEModificatori()
    {
        QFETCH(int, tenuti);
        QFETCH(int, tavolozza);
        QFETCH(bool, spruzza);
        GestiDisegno *gesti = Nuovi(Strumento::Aerografo);
        stato.Disegno.Tratto = 2;
        gesti->ImpostaModificatoriTavolozza(tavolozza);
        gesti->ImpostaPuntatore([] { return QPoint(30, 20); });
        // Releases at the first step with the same modifiers as the press, so at most one burst is
        // sprayed.
        RitmoAnimazioni::AlPasso(1, [&] { gesti->Rilascia(Sinistro, tenuti, QPointF(30, 20)); });
        gesti->Premi(Sinistro, tenuti, QPointF(30, 20));
        QImage atteso = Foglio();
        if (spruzza)
            SpruzzoAerografo(atteso, QPoint(30, 20), 2, RossoPieno, std::nullopt, Sequenza());
        QCOMPARE(gesti->Immagine(), atteso);
    }
};

// No widget is shown, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestGestiDisegno)
#include "test_gestidisegno.moc"
