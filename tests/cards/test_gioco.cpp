/*
 * Tests how a card is played: typing letters or dragging free tiles into line slots, hints, a card
 * built from a child's name, letter case, and events that arrive while tiles fly in or slide. The
 * helpers read the form's state: Posate spells what lies on a line, Libera finds a free tile,
 * Trascina drags one with the mouse, TessereAlLoroPosto checks that every tile has come to rest,
 * InVolo reports tiles still moving, and MezzoRiga gives a drop point. Scheda writes a card file
 * from a word list, and RitmoAnimazioni::AlPasso runs a callback at a given animation step so that
 * events can land in the middle of a movement.
 */
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPointingDevice>
#include <QSet>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include "piattaforma/ritmoanimazioni.h"
#include "formati/testo1252.h"
#include "cards/areascheda.h"
#include "cards/editorparola.h"
#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "model/lettorescheda.h"
#include "model/salvataggioscheda.h"
#include "support/azioniform1.h"
#include "support/bancoform1.h"

namespace {
// The map is keyed by x, so the letters come out left to right: tiles at x 80 "O" and x 40 "S"
// give "SO". Two tiles at the same x would keep only the last one.
QString Posate(const Form1 &form, int k)
{
    QMap<int, QString> perPosizione;
    for (const Tessera *tessera : form.P1)
        if (tessera->parentWidget() == form.PicLine[k])
            perPosizione[tessera->x()] = tessera->lettera;
    return QStringList(perPosizione.values()).join(QString());
}

// A tile counts as free while its parent is the form itself. Returns the first with that letter,
// or nullptr.
Tessera *Libera(const Form1 &form, const QString &lettera)
{
    for (Tessera *tessera : form.P1)
        if (tessera->parentWidget() == &form && tessera->lettera == lettera)
            return tessera;
    return nullptr;
}

// Drags a free tile by its middle and drops it with its middle at the point (window coordinates).
void Trascina(Form1 &form, Tessera *tessera, QPoint arrivo)
{
    QWindow *finestra = form.windowHandle();
    // (17, 20) is the grab point inside the tile, so a tile dropped at (400, 100) is left at (383,
    // 80).
    const QPoint presa = tessera->mapTo(&form, QPoint(17, 20));
    QTest::mousePress(finestra, Qt::LeftButton, {}, presa);
    // Four moves at quarter steps of the way before the release; the division is integer, so the
    // last one lands exactly on arrivo.
    for (int passo = 1; passo <= 4; ++passo)
        QTest::mouseMove(finestra, presa + (arrivo - presa) * passo / 4);
    QTest::mouseRelease(finestra, Qt::LeftButton, {}, arrivo);
}

// Every tile rests at its place in the tile row, or in its own slot of a line.
void TessereAlLoroPosto(const Form1 &form)
{
    // Free tiles must be visible at casa. A tile in a line must be at PosizioneCasella of the
    // number of tiles left of it: with two to its left, slot 2.
    for (const Tessera *tessera : form.P1) {
        if (tessera->lettera.isEmpty())
            continue; // the model tile of an empty card
        if (tessera->parentWidget() == &form) {
            QVERIFY(tessera->isVisible());
            QCOMPARE(tessera->pos(), tessera->casa);
            continue;
        }
        const auto *riga = qobject_cast<const Riga *>(tessera->parentWidget());
        QVERIFY(riga);
        const QList<Tessera *> vicine = riga->findChildren<Tessera *>(Qt::FindDirectChildrenOnly);
        const auto prima = std::count_if(vicine.begin(), vicine.end(), [&](const Tessera *t) { return t->x() < tessera->x(); });
        QCOMPARE(tessera->pos(), form.Geometria.PosizioneCasella(static_cast<int>(prima)));
    }
}

// Some tile is still on its way in or waits unseen to set off.
bool InVolo(const Form1 &form)
{
    // A tile with a letter is still moving while it is free and either hidden or away from casa;
    // the model tile without a letter is ignored.
    return std::any_of(form.P1.begin(), form.P1.end(), [&](const Tessera *t) {
        return !t->lettera.isEmpty() && t->parentWidget() == &form && (t->isHidden() || t->pos() != t->casa);
    });
}

// 100 pixels into the text area, at half the line's height, in form coordinates.
QPoint MezzoRiga(const Form1 &form, int k)
{
    const Riga *riga = form.PicLine[k];
    return riga->mapTo(&form, QPoint(form.Geometria.RettTesto.left + 100, riga->height() / 2));
}
} // namespace

class TestGioco : public QObject {
    Q_OBJECT

private:
    // Line pictures are named 0.png, 1.png and so on, because righe.size() is read before each
    // append. anima sets AnimaApertura, and benvenuto goes to Testi[1]. Returns the card's path,
    // or an empty string if SalvaScheda reported an error.
    static QString Scheda(BancoForm1 &banco, const QStringList &parole, bool anima = false,
                          const QString &benvenuto = {})
    {
        QList<RigaDaSalvare> righe;
        for (const QString &parola : parole)
            righe.append({banco.Immagine(QStringLiteral("%1.png").arg(righe.size())), parola});
        TestataScheda testata;
        testata.AnimaApertura = anima;
        testata.Testi[1] = benvenuto;
        const QString percorso = banco.stato.CartellaSchede + QStringLiteral("gioco.crd");
        return SalvaScheda(percorso, testata, righe, QString(), banco.stato.CartellaBase).isEmpty() ? percorso
                                                                                                     : QString();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void ilBambinoCompletaUnaScheda()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("SOLE"), QStringLiteral("ALA")})));
        // Cleared so that sounds and beeps are counted from the first key.
        banco.piattaforma.chiamate.clear();

        // The first word, typed; a wrong letter only plays the error sound.
        for (QChar c : QStringLiteral("SOx"))
            Digita(form.PicScheda, c);
        QCOMPARE(Posate(form, 0), QStringLiteral("SO"));
        // After the wrong x, the last Suono carries the arguments 5 and async.
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Suono")).last().argomenti,
                 (QStringList{QStringLiteral("5"), QStringLiteral("async")}));
        for (QChar c : QStringLiteral("le"))
            Digita(form.PicScheda, c);
        QVERIFY(form.PicLine[0]->isHidden());
        // One system beep for the finished word, and no dialog yet because the second word
        // remains.
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("BeepSistema")).size(), 1);
        QVERIFY(banco.piattaforma.DiTipo(QStringLiteral("Dialogo")).isEmpty());

        // The second word, dragged, with one wrong tile that flies back along its way.
        Tessera *elle = Libera(form, QStringLiteral("L"));
        // Taken before the drag, to check where the wrong tile comes back to.
        const QPoint partenza = elle->pos();
        Trascina(form, elle, MezzoRiga(form, 1));
        QCOMPARE(elle->parentWidget(), &form);
        // It ends where it was taken from, its place in the tile row.
        QCOMPARE(elle->pos(), partenza);
        QCOMPARE(elle->pos(), elle->casa);
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Suono")).last().argomenti.first(), QStringLiteral("5"));

        Trascina(form, Libera(form, QStringLiteral("A")), MezzoRiga(form, 1));
        QCOMPARE(Posate(form, 1), QStringLiteral("A"));
        // A tile that fits plays Suono 2, synchronously.
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Suono")).last().argomenti,
                 (QStringList{QStringLiteral("2"), QStringLiteral("sync")}));
        Trascina(form, Libera(form, QStringLiteral("L")), MezzoRiga(form, 1));
        Trascina(form, Libera(form, QStringLiteral("A")), MezzoRiga(form, 1));

        // The completed card opens one Form2 dialog and plays Suono 4.
        QVERIFY(form.Completata());
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Dialogo")).size(), 1);
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Dialogo")).first().argomenti.first(), QStringLiteral("Form2"));
        QVERIFY(banco.piattaforma.chiamate.contains(
            FakePiattaforma::Chiamata{QStringLiteral("Suono"), {QStringLiteral("4"), QStringLiteral("async")}}));
    }

    // Typed small letters, accents included, fill a word stored in capitals. The space is typed
    // like a letter and placed, and the accented À is placed by dragging.
    void lettereAccentateESpazi()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("PERCHÉ"), QStringLiteral("LA CITTÀ")})));
        for (QChar c : QStringLiteral("perché"))
            Digita(form.PicScheda, c);
        QVERIFY(form.PicLine[0]->isHidden());

        form.SelezionaRiga(1);
        for (QChar c : QStringLiteral("la "))
            Digita(form.PicScheda, c);
        QCOMPARE(Posate(form, 1), QStringLiteral("LA "));
        for (QChar c : QStringLiteral("citt"))
            Digita(form.PicScheda, c);
        Trascina(form, Libera(form, QStringLiteral("À")), MezzoRiga(form, 1));
        QVERIFY(form.Completata());
    }

    void cadutaFuoriDallaScheda()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("RE")})));
        banco.piattaforma.chiamate.clear();
        Tessera *erre = Libera(form, QStringLiteral("R"));
        // Dropped off the card: it stays where it fell, silently apart from the click.
        Trascina(form, erre, QPoint(form.width() / 2, 100));
        QCOMPARE(erre->parentWidget(), &form);
        // Left where it fell: the drop point less the (17, 20) grab offset.
        QCOMPARE(erre->pos(), QPoint(form.width() / 2 - 17, 100 - 20));
        QVERIFY(!banco.piattaforma.DiTipo(QStringLiteral("Suono")).contains(
            FakePiattaforma::Chiamata{QStringLiteral("Suono"), {QStringLiteral("5"), QStringLiteral("async")}}));
        // Sticking out above the line counts as no line: back it flies, without the error sound.
        const QPoint bordo = form.PicLine[0]->mapTo(&form, QPoint(form.Geometria.RettTesto.left + 50, 5));
        Trascina(form, erre, bordo);
        QCOMPARE(erre->parentWidget(), &form);
        QVERIFY(!banco.piattaforma.DiTipo(QStringLiteral("Suono")).contains(
            FakePiattaforma::Chiamata{QStringLiteral("Suono"), {QStringLiteral("5"), QStringLiteral("async")}}));
    }

    void suggerimenti()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("NO"), QStringLiteral("SI")})));
        Tessera *enne = Libera(form, QStringLiteral("N"));
        // Sample the tile's colour while it blinks: three darker shades, each a little lighter.
        const Colore sfondo = banco.stato.Testata.Colori.ColoreSfondo;
        QList<Colore> visti;
        // Every 5 ms while the hint runs inside keyClick, each new colour that differs from the
        // background is recorded once, so the three expected shades appear in order.
        QTimer campione;
        connect(&campione, &QTimer::timeout, &form, [&] {
            if (enne->sfondo != sfondo && (visti.isEmpty() || visti.last() != enne->sfondo))
                visti.append(enne->sfondo);
        });
        campione.start(5);
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        campione.stop();
        // After the blinking, the tile has its background again and is still free.
        QCOMPARE(visti, (QList<Colore>{VariaColore(sfondo, -50), VariaColore(sfondo, -25), VariaColore(sfondo, -17)}));
        QCOMPARE(enne->sfondo, sfondo);
        QCOMPARE(enne->parentWidget(), &form);

        QTest::keyClick(form.windowHandle(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        QCOMPARE(Posate(form, 0), QStringLiteral("N"));
        form.Image1_MouseUp(0, Qt::RightButton, 7);
        QVERIFY(form.PicLine[0]->isHidden());

        // Down moves to the next line; there the hint places its letters too.
        QTest::keyClick(form.windowHandle(), Qt::Key_Down);
        QCOMPARE(form.RigaCorrente, 1);
        form.Image1_MouseUp(1, Qt::RightButton, 7);
        form.Image1_MouseUp(1, Qt::RightButton, 7);
        QVERIFY(form.Completata());
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Dialogo")).size(), 1);
    }

    void schedaDalNome()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        for (const char *nome : {"aaa.png", "gatto.png", "cane.png", "orso.png"})
            banco.Immagine(QString::fromLatin1(nome));
        // The queued answer is the name requested by Shift+Return.
        banco.piattaforma.domande.enqueue(QStringLiteral("LUCA"));
        QTest::keyClick(form.windowHandle(), Qt::Key_Return, Qt::ShiftModifier);
        // With only four pictures, the request fails with a critical message and the card stays
        // empty.
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Non ci sono abbastanza immagini per la richiesta.||critico")});
        QVERIFY(form.PicLine[0]->isHidden());

        banco.Immagine(QStringLiteral("topo.png"));
        // Once a fifth picture exists, the same name gives four lines; the words are sorted
        // because their order is not checked.
        form.AutoFill(QStringLiteral("LUCA"));
        QStringList parole;
        for (const Riga *riga : form.PicLine)
            parole.append(riga->parola);
        parole.sort();
        QCOMPARE(parole, (QStringList{QStringLiteral("CANE"), QStringLiteral("GATTO"), QStringLiteral("ORSO"),
                                      QStringLiteral("TOPO")}));
        // One label per letter of the name, the third showing C.
        QCOMPARE(form.LblName.size(), std::size_t(4));
        QCOMPARE(form.LblName[2]->text(), QStringLiteral("C"));
        QVERIFY(!banco.stato.SchedaModificata);

        // Completing line 2 turns the third letter of the name red.
        form.SelezionaRiga(2);
        for (QChar c : form.PicLine[2]->parola)
            Digita(form.PicScheda, c);
        QCOMPARE(form.LblName[2]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(form.LblName[1]->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
    }

    void interruzioniDuranteLoScivolamento_data()
    {
        QTest::addColumn<int>("azione");
        QTest::newRow("seconda lettera") << 0;
        QTest::newRow("nuova scheda") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("Ctrl+E in progetto") << 3;
    }

    void interruzioniDuranteLoScivolamento()
    {
        QFETCH(int, azione);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("VELA"), QStringLiteral("MARINAIO")})));
        if (azione == 3)
            QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        form.SelezionaRiga(1);
        banco.piattaforma.chiamate.clear();
        Digita(form.PicScheda, u'm');
        // QPointer becomes null if the tile is deleted, which the Ctrl+E row expects.
        QPointer<Tessera> a = Libera(form, QStringLiteral("A"));
        // The typed A slides pixel by pixel to its slot; on its third step something arrives.
        bool arrivato = false;
        // Registered before the letter is typed; Digita returns only after the slide has run, so
        // arrivato can be checked right after it.
        RitmoAnimazioni::AlPasso(3, [&] {
            arrivato = true;
            // At step 3 the A already belongs to its line, so the event meets a tile that is still
            // moving inside that line.
            QVERIFY(a && a->parentWidget() == form.PicLine[1]);
            if (azione == 0)
                Digita(form.PicScheda, u'r');
            else if (azione == 1)
                form.Cmd_Click(0);
            else if (azione == 2)
                QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
            else
                QTest::keyClick(form.windowHandle(), Qt::Key_E, Qt::ControlModifier);
        });
        Digita(form.PicScheda, u'a');
        QVERIFY(arrivato);
        switch (azione) {
        case 0:
            // The next letter waits its turn and follows once the A is in its slot.
            QVERIFY(banco.piattaforma.DiTipo(QStringLiteral("Beep")).isEmpty());
            QCOMPARE(Posate(form, 1), QStringLiteral("MAR"));
            QCOMPARE(a->pos(), form.Geometria.PosizioneCasella(1));
            break;
        case 1:
            // Only the hidden model tile is left, back with the window.
            QCOMPARE(form.P1.size(), std::size_t(1));
            QVERIFY(form.P1[0]->isHidden());
            QCOMPARE(form.P1[0]->parentWidget(), &form);
            QVERIFY(form.PicLine[0]->isHidden());
            break;
        case 2:
            QVERIFY(form.Scaricata());
            break;
        case 3:
            // The line went with the tiles in it, the sliding one too; the other word's are free.
            QVERIFY(!a);
            QCOMPARE(form.NumeroRighe(), 1);
            QCOMPARE(std::count_if(form.P1.begin(), form.P1.end(), [](const Tessera *t) { return !t->isHidden(); }), 4);
            for (const Tessera *tessera : form.P1)
                QCOMPARE(tessera->parentWidget(), &form);
            break;
        }
    }

    // On the first Beep of a finished word, one of three events arrives: Ctrl+O opens the copy,
    // Ctrl+M twice leaves and re-enters play, or Escape unloads the form.
    void eventiDuranteIToni_data()
    {
        QTest::addColumn<int>("azione");
        QTest::newRow("Ctrl+O") << 0;
        QTest::newRow("Ctrl+M due volte") << 1;
        QTest::newRow("Escape") << 2;
    }

    void eventiDuranteIToni()
    {
        QFETCH(int, azione);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        const QString prima = Scheda(banco, {QStringLiteral("RE"), QStringLiteral("ALA")});
        QVERIFY(form.SchedaCarica(prima));
        const QString seconda = banco.stato.CartellaSchede + QStringLiteral("seconda.crd");
        QVERIFY(QFile::copy(prima, seconda));
        // Queued for Ctrl+O's file dialog; the other rows leave it unused.
        banco.piattaforma.file.enqueue(SceltaFile{seconda, 0});
        // The key arrives while the completed word's tones play.
        bool arrivato = false;
        banco.piattaforma.allaChiamata = [&](const FakePiattaforma::Chiamata &chiamata) {
            // The hook runs for every recorded call; the flag makes it act on the first Beep only,
            // so the event is not sent again by later calls.
            if (arrivato || chiamata.tipo != QStringLiteral("Beep"))
                return;
            arrivato = true;
            QWindow *finestra = form.windowHandle();
            if (azione == 0) {
                QTest::keyClick(finestra, Qt::Key_O, Qt::ControlModifier);
            } else if (azione == 1) {
                QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
                QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
            } else {
                QTest::keyClick(finestra, Qt::Key_Escape);
            }
        };
        Digita(form.PicScheda, u'r');
        Digita(form.PicScheda, u'e');
        QVERIFY(arrivato);
        if (azione == 2) {
            QVERIFY(form.Scaricata());
            return;
        }
        // The card on screen now, the other one or the same with its tiles made anew, has
        // every word still to do: no line of it is hidden.
        QCOMPARE(banco.stato.PercorsoScheda, azione == 0 ? seconda : prima);
        QCOMPARE(banco.stato.ModoProgetto, 0);
        for (const Riga *riga : form.PicLine)
            QVERIFY(!riga->isHidden());
        QCOMPARE(form.TesserePosate(0), 0);
    }

    // Letters typed faster than tiles slide are kept and played in order, wrong ones too.
    void lettereBattuteDuranteLoScivolamento_data()
    {
        QTest::addColumn<QString>("aMeta");
        QTest::addColumn<QString>("posate");
        QTest::addColumn<int>("errori");
        QTest::newRow("il resto della parola") << QStringLiteral("tto") << QStringLiteral("GATTO|") << 0;
        QTest::newRow("una sbagliata in mezzo") << QStringLiteral("txto") << QStringLiteral("GATTO|") << 1;
        QTest::newRow("fino alla parola seguente") << QStringLiteral("ttore") << QStringLiteral("GATTO|RE") << 0;
        QTest::newRow("accento e minuscole") << QStringLiteral("ttoreperché") << QStringLiteral("GATTO|RE") << 0;
    }

    void lettereBattuteDuranteLoScivolamento()
    {
        QFETCH(QString, aMeta);
        QFETCH(QString, posate);
        QFETCH(int, errori);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("GATTO"), QStringLiteral("RE"), QStringLiteral("PERCHÉ")})));
        banco.piattaforma.chiamate.clear();
        Digita(form.PicScheda, u'g');
        // While the A slides to its slot, the rest arrives at once, as from a quick child.
        bool arrivato = false;
        RitmoAnimazioni::AlPasso(5, [&] {
            arrivato = true;
            for (QChar c : aMeta)
                Digita(form.PicScheda, c);
            // While the A is still sliding, nothing typed after it has been placed yet.
            QCOMPARE(Posate(form, 0), QStringLiteral("GA"));
        });
        Digita(form.PicScheda, u'a');
        QVERIFY(arrivato);
        QCOMPARE(Posate(form, 0) + u'|' + Posate(form, 1), posate);
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Suono")).count(
                     FakePiattaforma::Chiamata{QStringLiteral("Suono"), {QStringLiteral("5"), QStringLiteral("async")}}),
                 errori);
        // At least two Beep calls, one for each finished word.
        QVERIFY(banco.piattaforma.DiTipo(QStringLiteral("Beep")).size() >= 2);
        if (aMeta.endsWith(QStringLiteral("perché")))
            QVERIFY(form.Completata());
        TessereAlLoroPosto(form);
    }

    // Whatever arrives in the middle of a fly-in or a slide, every tile ends at its place or in
    // its slot: none is left between two lines.
    void interruzioniInOgniAnimazione_data()
    {
        // Three animations by six events by three steps make 54 rows, named for example "volo,
        // clic al passo 9".
        QTest::addColumn<int>("animazione");
        QTest::addColumn<int>("evento");
        QTest::addColumn<int>("passo");
        const char *animazioni[] = {"volo", "lettera battuta", "tessera lasciata"};
        const char *eventi[] = {"lettera", "clic", "Invio", "nuova scheda", "Ctrl+M", "finestra lasciata"};
        for (int animazione = 0; animazione < 3; ++animazione)
            for (int evento = 0; evento < 6; ++evento)
                for (int passo : {2, 9, 20})
                    QTest::addRow("%s, %s al passo %d", animazioni[animazione], eventi[evento], passo)
                        << animazione << evento << passo;
    }

    void interruzioniInOgniAnimazione()
    {
        QFETCH(int, animazione);
        QFETCH(int, evento);
        QFETCH(int, passo);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        const QString percorso =
            Scheda(banco, {QStringLiteral("VELA"), QStringLiteral("MARINAIO")}, animazione == 0, QStringLiteral("Ciao!"));
        if (animazione > 0) {
            QVERIFY(form.SchedaCarica(percorso));
            form.SelezionaRiga(1);
            Digita(form.PicScheda, u'm');
            Digita(form.PicScheda, u'a');
        }
        bool arrivato = false;
        const auto azione = [&] {
            arrivato = true;
            if (animazione == 0)
                QVERIFY(InVolo(form));
            QWindow *finestra = form.windowHandle();
            switch (evento) {
            case 0:
                Digita(form.PicScheda, u'r');
                break;
            case 1:
                // A click near the form's bottom-right corner, on the background.
                QTest::mouseClick(finestra, Qt::LeftButton, {}, QPoint(form.width() - 20, form.height() - 5));
                break;
            case 2:
                QTest::keyClick(finestra, Qt::Key_Return);
                break;
            case 3:
                form.Cmd_Click(0);
                break;
            case 4:
                QTest::keyClick(finestra, Qt::Key_M, Qt::ControlModifier);
                break;
            case 5: {
                // A window deactivation sent straight to the form, as when the user switches to
                // another window.
                QEvent lasciata(QEvent::WindowDeactivate);
                QApplication::sendEvent(&form, &lasciata);
                break;
            }
            }
        };
        // A fly-in's steps are counted from the welcome, which comes just before it.
        if (animazione == 0)
            banco.piattaforma.allaChiamata = [&](const FakePiattaforma::Chiamata &chiamata) {
                if (chiamata.tipo == QStringLiteral("Messaggio"))
                    RitmoAnimazioni::AlPasso(passo, azione);
            };
        else
            RitmoAnimazioni::AlPasso(passo, azione);
        if (animazione == 0)
            form.SchedaCarica(percorso);
        else if (animazione == 1)
            Digita(form.PicScheda, u'r');
        else
            Trascina(form, Libera(form, QStringLiteral("R")), MezzoRiga(form, 1));
        QVERIFY(arrivato);
        TessereAlLoroPosto(form);
        // A new card leaves only the model tile.
        if (evento == 3)
            QCOMPARE(form.P1.size(), std::size_t(1));
    }

    // The card's welcome comes before its tiles, and the first key, click or touch during their
    // fly-in brings them all home at once; a key then counts as typed.
    void voloSenzaAttesa_data()
    {
        QTest::addColumn<int>("gesto");
        QTest::newRow("tasto") << 0;
        QTest::newRow("clic") << 1;
        QTest::newRow("tocco") << 2;
    }

    void voloSenzaAttesa()
    {
        QFETCH(int, gesto);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        const QString percorso =
            Scheda(banco, {QStringLiteral("VELA"), QStringLiteral("MARINAIO")}, true, QStringLiteral("Ciao!"));
        // Starts true, so the check in the callback fails unless the welcome hook ran and found no
        // tile visible.
        bool tessereGiaViste = true;
        banco.piattaforma.allaChiamata = [&](const FakePiattaforma::Chiamata &chiamata) {
            if (chiamata.tipo == QStringLiteral("Messaggio"))
                tessereGiaViste = std::any_of(form.P1.begin(), form.P1.end(), [](const Tessera *t) { return t->isVisible(); });
        };
        // Static, so one touch device serves every row.
        static QPointingDevice *dito = QTest::createTouchDevice();
        // Only the key counts as typed, placing its V; a click or a touch places nothing.
        const QString attese = gesto == 0 ? QStringLiteral("V") : QString();
        bool arrivato = false;
        RitmoAnimazioni::AlPasso(12, [&] {
            arrivato = true;
            QVERIFY(!tessereGiaViste);
            QVERIFY(InVolo(form));
            const QPoint sfondo(form.width() - 20, form.height() - 5);
            if (gesto == 0) {
                Digita(form.PicScheda, u'v');
            } else if (gesto == 1) {
                QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, sfondo);
            } else {
                QTest::touchEvent(form.windowHandle(), dito).press(0, sfondo);
                QTest::touchEvent(form.windowHandle(), dito).release(0, sfondo);
                // The press made of a touch arrives with the next events.
                QCoreApplication::processEvents();
            }
            // Right after the gesture, no tile is moving any more.
            QVERIFY(!InVolo(form));
            QCOMPARE(Posate(form, 0), attese);
        });
        QVERIFY(form.SchedaCarica(percorso));
        QVERIFY(arrivato);
        // The welcome was shown exactly once.
        QCOMPARE(banco.piattaforma.Messaggi(), QStringList{QStringLiteral("Ciao!||informazione")});
        TessereAlLoroPosto(form);
        QCOMPARE(Posate(form, 0), attese);
    }

    // Finishing a word moves the current line to the next unfinished one below, and after the last
    // line wraps to the first one left above; no error sound is heard.
    void parolaFinitaPassaAllaSeguente()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("SOLE"), QStringLiteral("ALA"), QStringLiteral("RE")})));
        form.SelezionaRiga(1);
        banco.piattaforma.chiamate.clear();
        // Each word typed straight after the one before: the next unfinished line below takes
        // the keyboard, and after the last line the first one left above.
        for (QChar c : QStringLiteral("ala"))
            Digita(form.PicScheda, c);
        QCOMPARE(form.RigaCorrente, 2);
        QVERIFY(form.PicLine[2]->Corrente());
        for (QChar c : QStringLiteral("re"))
            Digita(form.PicScheda, c);
        QCOMPARE(form.RigaCorrente, 0);
        QVERIFY(form.PicLine[0]->Corrente());
        for (QChar c : QStringLiteral("sole"))
            Digita(form.PicScheda, c);
        QVERIFY(form.Completata());
        QVERIFY(!banco.piattaforma.DiTipo(QStringLiteral("Suono")).contains(
            FakePiattaforma::Chiamata{QStringLiteral("Suono"), {QStringLiteral("5"), QStringLiteral("async")}}));
    }

    void ogniTrascinamentoHaIlSuoPercorso()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("SOLE")})));
        Tessera *elle = Libera(form, QStringLiteral("L"));
        Tessera *e = Libera(form, QStringLiteral("E"));
        // Both the start position and the grab point are taken before any tile moves.
        const QPoint partenzaE = e->pos();
        const QPoint presaE = e->mapTo(&form, QPoint(17, 20));
        const QPoint arrivo = MezzoRiga(form, 0);
        // While the wrong L flies back, the child picks up the E and drags it over the line.
        QWindow *finestra = form.windowHandle();
        bool arrivato = false;
        RitmoAnimazioni::AlPasso(2, [&] {
            arrivato = true;
            QTest::mousePress(finestra, Qt::LeftButton, {}, presaE);
            for (int passo = 1; passo <= 4; ++passo)
                QTest::mouseMove(finestra, presaE + (arrivo - presaE) * passo / 4);
        });
        Trascina(form, elle, arrivo);
        QVERIFY(arrivato);
        QTest::mouseRelease(finestra, Qt::LeftButton, {}, arrivo);
        // The E is wrong too and flies back all the way, to where it was taken from.
        QCOMPARE(e->parentWidget(), &form);
        QCOMPARE(e->pos(), partenzaE);
    }

    void rigaCorrenteDopoOgniScaricamento_data()
    {
        QTest::addColumn<int>("scaricamento");
        QTest::newRow("nuova scheda") << 0;
        QTest::newRow("apri") << 1;
        QTest::newRow("nome rifiutato") << 2;
        QTest::newRow("nome") << 3;
    }

    void rigaCorrenteDopoOgniScaricamento()
    {
        QFETCH(int, scaricamento);
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        const QString tre = Scheda(banco, {QStringLiteral("SOLE"), QStringLiteral("ALA"), QStringLiteral("RE")});
        const QString una = banco.stato.CartellaSchede + QStringLiteral("una.crd");
        QVERIFY(SalvaScheda(una, TestataScheda(), {{banco.Immagine(QStringLiteral("x.png")), QStringLiteral("NO")}},
                            QString(), banco.stato.CartellaBase)
                    .isEmpty());
        QVERIFY(form.SchedaCarica(tre));
        form.SelezionaRiga(2);
        switch (scaricamento) {
        case 0: form.SchedaNuova(); break;
        case 1: QVERIFY(form.SchedaCarica(una)); break;
        case 2: form.AutoFill(QStringLiteral("ANTONELLA")); break;
        case 3: form.AutoFill(QStringLiteral("UGO")); break;
        }
        QVERIFY(form.RigaCorrente >= 0 && form.RigaCorrente < form.NumeroRighe());
        // Enter in play and Ctrl+I in project mode act on the current line, which still exists.
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        QTest::keyClick(form.windowHandle(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
        QVERIFY(banco.piattaforma.dialoghiFile.first().filtri.first().maschere.contains(QStringLiteral("*.png")));
        // A click on line index 7, past the lines these cards have, must open no second file
        // dialog.
        form.Image1_MouseUp(7, Qt::LeftButton, 0);
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
    }

    // The program's small letters: a card stored in capitals shows small tiles, words and word
    // editor, takes typing in either case, accents included, and is saved as it was.
    void minuscoleDelProgramma()
    {
        BancoForm1 banco;
        // The settings are written before Form_Load, which reads them, so the program starts with
        // small letters.
        banco.ScriviIni("[PATH]\r\nCount=4\r\n[SETTING]\r\nMinuscole=1\r\n");
        banco.form->Form_Load({});
        QVERIFY(QTest::qWaitForWindowExposed(banco.form.get()));
        Form1 &form = *banco.form;
        const QString percorso = Scheda(banco, {QStringLiteral("PERCHÉ"), QStringLiteral("CITTÀ")});
        QVERIFY(form.SchedaCarica(percorso));
        QVERIFY(!banco.stato.Maiuscolo);
        QVERIFY(form.Check1->isChecked());
        QStringList lettere;
        for (const Tessera *tessera : form.P1)
            lettere.append(tessera->lettera);
        lettere.sort();
        // Sorted by code point: the plain letters first, then à and é, whose codes lie above
        // ASCII.
        QCOMPARE(lettere.join(QString()), QStringLiteral("ccehiprttàé"));

        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!form.PicLine[0]->maiuscolo);
        form.SpostaTxt(1);
        QCOMPARE(form.Text1->text(), QStringLiteral("città"));
        QTest::keyClicks(form.Text1, QStringLiteral("CaSÈ"));
        QCOMPARE(form.Text1->text(), QStringLiteral("casè"));
        QTest::keyClick(form.Text1, Qt::Key_Return);
        QCOMPARE(form.PicLine[1]->parola, QStringLiteral("CASÈ"));
        QVERIFY(form.SchedaSalva(percorso, false));
        QCOMPARE(LettoreScheda(percorso).Leggi().righe.Parole, (QStringList{QStringLiteral("PERCHÉ"), QStringLiteral("CASÈ")}));

        QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::ControlModifier);
        // Mixed-case typing, accents included, finishes both words.
        for (QChar c : QStringLiteral("PeRcHÉ"))
            Digita(form.PicScheda, c);
        QVERIFY(form.PicLine[0]->isHidden());
        for (QChar c : QStringLiteral("cAsè"))
            Digita(form.PicScheda, c);
        QVERIFY(form.Completata());

        // The card made from a child's name, too, and the name under it.
        for (const char *nome : {"gatto.png", "orso.png", "cane.png"})
            banco.Immagine(QString::fromLatin1(nome));
        form.AutoFill(QStringLiteral("UGO"));
        QString delNome, nome;
        for (const Tessera *tessera : form.P1)
            delNome += tessera->lettera;
        // The tiles of a name card are small letters too: unchanged by Minuscole1252, and more
        // than six of them.
        QVERIFY2(delNome.size() > 6 && delNome == Minuscole1252(delNome), qPrintable(delNome));
        for (const QLabel *etichetta : form.LblName)
            nome += etichetta->text();
        QCOMPARE(nome, QStringLiteral("ugo"));
    }

    // A random letter colour belongs to its tile: painting the tiles again keeps it.
    void coloreCasualeResta()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("SOLE"), QStringLiteral("ALA")})));
        // The test depends on the card's letter colour being -1.
        QCOMPARE(banco.stato.Testata.Colori.ColoreCarattere, -1);
        QList<QImage> prima;
        for (Tessera *tessera : form.P1)
            prima.append(tessera->grab().toImage());
        // Switching the letter case and back repaints every tile twice.
        banco.Clic(form.Check1);
        banco.Clic(form.Check1);
        for (std::size_t i = 0; i < form.P1.size(); ++i)
            QCOMPARE(form.P1[i]->grab().toImage(), prima[i]);
    }

    // Choosing a line paints again the line left and the line chosen, not the whole card: on a
    // 4K screen every line painted twice was a fifth of opening a card.
    void sceltaDiUnaRigaRidipingeSoloLeDue()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        QVERIFY(form.SchedaCarica(Scheda(banco, {QStringLiteral("SOLE"), QStringLiteral("ALA"), QStringLiteral("RE"),
                                                 QStringLiteral("NO")})));
        // Waits for the window to show, then handles pending events so that earlier paints are not
        // counted.
        QTRY_VERIFY(form.isVisible());
        QCoreApplication::processEvents();
        struct Ridipinte : QObject {
            QSet<QObject *> righe;
            // Records every Riga that receives a Paint event; returning false lets the painting go
            // ahead.
            bool eventFilter(QObject *oggetto, QEvent *evento) override
            {
                if (evento->type() == QEvent::Paint && qobject_cast<Riga *>(oggetto))
                    righe.insert(oggetto);
                return false;
            }
        } ridipinte;
        for (Riga *riga : form.PicLine)
            riga->installEventFilter(&ridipinte);
        form.SelezionaRiga(2);
        // QTRY_COMPARE waits until both lines have painted. The second compare, after pending
        // events, checks that no other line was painted later.
        QTRY_COMPARE(ridipinte.righe, (QSet<QObject *>{form.PicLine[0], form.PicLine[2]}));
        QCoreApplication::processEvents();
        QCOMPARE(ridipinte.righe, (QSet<QObject *>{form.PicLine[0], form.PicLine[2]}));
    }
};

// Runs every private slot of TestGioco as a Qt test, data rows included.
QTEST_MAIN(TestGioco)
#include "test_gioco.moc"
