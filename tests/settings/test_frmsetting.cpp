/*
 * Drives the settings dialog frmSetting as a user would and checks what reaches the program state,
 * the platform and the card screen. Each test builds a Banco, which owns a temporary folder for
 * the ini file, a StatoProgramma, a FakePiattaforma and the recording card screen, then shows the
 * dialog. The FakePiattaforma is fed the colours to choose and records the messages and choosers
 * asked for. Controls are found by object name and pressed either through real mouse and key
 * events on the window or through click(). The tests then read the state, the headers the card
 * screen recorded and grabbed pixels.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <QtGui/private/qhighdpiscaling_p.h>

#include "formati/wrini.h"
#include "model/statoprogramma.h"
#include "settings/frmsetting.h"
#include "settings/riquadroschede.h"
#include "support/fakepiattaforma.h"
#include "schedaimpostazionifinta.h"

namespace {
constexpr Colore RossoPieno = RGB(255, 0, 0), VerdePieno = RGB(0, 255, 0);

struct Banco {
    // Members initialise in declaration order, so cartella exists before ini takes its path, and
    // stato exists before scheda keeps a reference to it.
    explicit Banco(int zoom = -1) : ini(cartella.path()), scheda(stato)
    {
        // Zoom and the line words are in place before the dialog is constructed with stato and
        // scheda.
        stato.Zoom = zoom;
        scheda.parole = {QStringLiteral("CASA"), QStringLiteral("ELEFANTE"), QStringLiteral("ALA")};
        dialogo = std::make_unique<frmSetting>(stato, piattaforma, ini, scheda);
        dialogo->show();
        // A QVERIFY that fails here returns from the constructor only, not from the test.
        QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
    }
    template <typename T = QWidget> T *Controllo(const char *nome) const
    {
        T *controllo = dialogo->findChild<T *>(QLatin1String(nome));
        // qFatal ends the whole run, so a renamed control shows up at once by its name.
        if (!controllo)
            qFatal("manca %s", nome);
        return controllo;
    }
    // A press on the tab box, in its own pixels.
    void PremiTab(QPoint punto, Qt::MouseButton pulsante = Qt::LeftButton) const
    {
        // The point is mapped into dialog coordinates and clicked on the window, so the dialog
        // finds the target by position, as it does with a real press.
        QTest::mouseClick(dialogo->windowHandle(), pulsante, {}, Controllo<>("PicTab")->mapTo(dialogo.get(), punto));
    }
    void Premi(const char *nome, Qt::MouseButton pulsante = Qt::LeftButton) const
    {
        QWidget *controllo = Controllo<>(nome);
        // (3, 3) lies just inside the control's top-left corner.
        QTest::mouseClick(dialogo->windowHandle(), pulsante, {}, controllo->mapTo(dialogo.get(), QPoint(3, 3)));
    }
    // click() fires the button directly, with no mouse event or position.
    void Clic(const char *nome) const { Controllo<QPushButton>(nome)->click(); }
    Colore Pixel(const char *nome, QPoint punto) const
    {
        // The control's own rendering, read at a point in its pixels and turned back into a
        // Colore.
        return DaQColor(Controllo<>(nome)->grab().toImage().pixelColor(punto));
    }
    // The page shown: the one whose controls are visible and enabled.
    int Pagina() const
    {
        // Check1, TxtIntro, Text2 and CmbZoom mark pages 1 to 4.
        const bool prima = Controllo<>("Check1")->isVisible(), seconda = Controllo<>("TxtIntro")->isVisible(),
                   terza = Controllo<>("Text2")->isVisible(), quarta = Controllo<>("CmbZoom")->isVisible();
        // The bools add up as 0 or 1, so none visible or several visible gives page 0.
        if (prima + seconda + terza + quarta != 1)
            return 0;
        return prima ? 1 : seconda ? 2 : terza ? 3 : 4;
    }

    QTemporaryDir cartella;
    StatoProgramma stato;
    FakePiattaforma piattaforma;
    WRini ini;
    SchedaImpostazioniFinta scheda;
    std::unique_ptr<frmSetting> dialogo;
};

void Scrivi(QSpinBox *campo, const QString &testo)
{
    campo->setFocus();
    // Select all plus one Backspace clears the field, so the typed text replaces the old value,
    // and an empty text leaves the field empty.
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, testo);
}
} // namespace

class TestFrmSetting : public QObject {
    Q_OBJECT
private slots:
    // Test mode keeps QStandardPaths away from the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void apertura()
    {
        Banco b;
        QCOMPARE(b.dialogo->windowTitle(), QStringLiteral("Setting"));
        QCOMPARE(b.dialogo->size(), QSize(276, 333));
        QCOMPARE(b.Pagina(), 1);
        QVERIFY(!b.Controllo<QPushButton>("Command1")->isEnabled());
        QVERIFY(!b.Controllo<QPushButton>("Command2")->isEnabled());
        QVERIFY(b.Controllo<QPushButton>("Command3")->isDefault());
        // A line height of 55 and 50 undo levels are the values at opening.
        QCOMPARE(b.Controllo<QSpinBox>("Text1")->value(), 55);
        QCOMPARE(b.Controllo<QSpinBox>("Text2")->value(), 50);
        QVERIFY(b.Controllo<QCheckBox>("Check2")->isChecked());     // a new card's letters are random
        QVERIFY(!b.Controllo<QLabel>("Label1_1")->isEnabled());     // so their colour has no link
    }

    // Words that no longer fit at the new height are listed in the warning; the height applies.
    void altezzaCheNonContieneLeParole()
    {
        Banco b;
        Scrivi(b.Controllo<QSpinBox>("Text1"), QStringLiteral("150"));
        QVERIFY(b.Controllo<QPushButton>("Command2")->isEnabled());
        b.Clic("Command2");
        // (400 - 150 - 6) / 30 = 8.1: ELEFANTE just fits.
        QVERIFY(b.piattaforma.Messaggi().isEmpty());
        Scrivi(b.Controllo<QSpinBox>("Text1"), QStringLiteral("170"));
        b.Clic("Command2");
        QCOMPARE(b.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Attenzione, la dimensione impostata non permette\n"
                                            "il contenimento delle tessere in una o più linee:\n\n"
                                            "Linea: 2\n||avviso")});
        QCOMPARE(b.stato.Testata.AltezzaRighe, 170);
        QCOMPARE(b.scheda.rettangoli.last().AltezzaRighe, 170);
        QVERIFY(b.stato.SchedaModificata);
    }

    void campoAltezzaSoloCifre()
    {
        Banco b;
        auto *campo = b.Controllo<QSpinBox>("Text1");
        // The spin box drops the letter and keeps only the digits.
        Scrivi(campo, QStringLiteral("9a0"));
        QCOMPARE(campo->text(), QStringLiteral("90"));
        QCOMPARE(campo->value(), 90);
        // The upper arrow increases.
        QTest::keyClick(campo, Qt::Key_Up);
        QCOMPARE(campo->value(), 91);
        QTest::keyClick(campo, Qt::Key_Down);
        QTest::keyClick(campo, Qt::Key_Down);
        QCOMPARE(campo->value(), 89);
        b.Clic("Command2");
        QCOMPARE(b.stato.Testata.AltezzaRighe, 89);
    }

    // Colours chosen through the links reach the previews at once and the card with Applica.
    void coloriDaiCollegamenti()
    {
        Banco b;
        // Colours are handed out in order to the choosers opened: red to the first and green to
        // the second.
        b.piattaforma.colori << RossoPieno << VerdePieno;
        b.Premi("Label1_0");
        QCOMPARE(b.Pixel("P1", QPoint(10, 30)), RossoPieno);
        b.Premi("Label1_3");
        QCOMPARE(b.Pixel("Pic", QPoint(150, 30)), VerdePieno);
        b.Premi("Label1_4", Qt::RightButton); // only the left button opens the chooser
        QCOMPARE(b.piattaforma.DiTipo(QStringLiteral("ScegliColore")).size(), 2);
        // Before Applica, nothing reaches the state or the card screen.
        QCOMPARE(b.stato.Testata.Colori.ColoreSfondo, ColoriScheda().ColoreSfondo);
        QVERIFY(b.scheda.impaginazioni.isEmpty());

        b.Clic("Command2");
        // Applica gives exactly one new geometry and one layout, both with the chosen colours.
        QCOMPARE(b.scheda.rettangoli.size(), 1);
        QCOMPARE(b.scheda.impaginazioni.size(), 1);
        QCOMPARE(b.scheda.impaginazioni.last().Colori.ColoreSfondo, RossoPieno);
        QCOMPARE(b.scheda.impaginazioni.last().Colori.SfondoRighe, VerdePieno);
        QVERIFY(b.stato.SchedaModificata);
        QVERIFY(b.Controllo<QPushButton>("Command1")->isEnabled());
        QVERIFY(!b.Controllo<QPushButton>("Command2")->isEnabled());

        // Annulla returns to the colours at opening, a new card's defaults, and lays the card out
        // again with them.
        b.Clic("Command1");
        const ColoriScheda nuova;
        QCOMPARE(b.stato.Testata.Colori, nuova);
        QCOMPARE(b.scheda.impaginazioni.last().Colori, nuova);
        QCOMPARE(b.Pixel("P1", QPoint(10, 30)), nuova.ColoreSfondo);
        QCOMPARE(b.Pixel("Pic", QPoint(150, 30)), nuova.SfondoRighe);
        QVERIFY(!b.Controllo<QPushButton>("Command1")->isEnabled());
        QVERIFY(!b.Controllo<QPushButton>("Command2")->isEnabled());
    }

    // While "Ca&suale" is ticked the letter colour's link does nothing and shows grey, after a
    // page change and after another link's chooser too.
    void coloreCarattereSpentoSeCasuale()
    {
        Banco b;
        // The darkest grey level in the link's rendering: above 64 means no dark text, below 64
        // means black text.
        const auto scuro = [&b] {
            const QImage immagine = b.Controllo<>("Label1_1")->grab().toImage();
            int minimo = 255;
            for (int y = 0; y < immagine.height(); ++y)
                for (int x = 0; x < immagine.width(); ++x)
                    minimo = std::min(minimo, qGray(immagine.pixel(x, y)));
            return minimo;
        };
        b.piattaforma.colori << RossoPieno << VerdePieno << RossoPieno;
        b.Premi("Label1_0");
        // To page 2 and back to page 1, so the link is checked after a page change.
        b.PremiTab(QPoint(80, 10));
        b.PremiTab(QPoint(20, 10));
        QCOMPARE(b.Pagina(), 1);
        b.Premi("Label1_1");
        // Only Label1_0's chooser has opened, so pressing the greyed link opened none.
        QCOMPARE(b.piattaforma.DiTipo(QStringLiteral("ScegliColore")).size(), 1);
        QVERIFY(scuro() > 64);
        b.Clic("Command2");
        // -1 is what the header holds while the letters are random.
        QCOMPARE(b.stato.Testata.Colori.ColoreCarattere, -1);
        // Once the letters have a colour of their own, the link chooses it and reads black.
        b.Controllo<QCheckBox>("Check2")->click();
        b.Premi("Label1_1");
        QCOMPARE(b.piattaforma.DiTipo(QStringLiteral("ScegliColore")).size(), 2);
        QVERIFY(scuro() < 64);
    }

    void casualeTolto()
    {
        Banco b;
        b.Controllo<QCheckBox>("Check2")->click();
        QVERIFY(b.Controllo<QLabel>("Label1_1")->isEnabled());
        b.Clic("Command2");
        QCOMPARE(b.stato.Testata.Colori.ColoreCarattere, 0xFF0000);
    }

    // A letter colour too pale for the tile colour is allowed, with a warning on its page.
    void coloreCarattereTroppoChiaro()
    {
        Banco b;
        QWidget *avviso = b.Controllo<QLabel>("LblContrasto");
        QVERIFY(!avviso->isVisible());
        b.Controllo<QCheckBox>("Check2")->click();
        QVERIFY(!avviso->isVisible()); // blue on light grey
        // Yellow for the letters, then dark grey for the tile.
        b.piattaforma.colori << RGB(255, 230, 0) << RGB(40, 40, 40);
        b.Premi("Label1_1");
        QVERIFY(avviso->isVisible());
        // The warning belongs to page 1, so it hides on page 2.
        b.PremiTab(QPoint(80, 10));
        QVERIFY(!avviso->isVisible());
        b.PremiTab(QPoint(20, 10));
        QVERIFY(avviso->isVisible());
        b.Clic("Command2");
        // The pale colour is applied despite the warning.
        QCOMPARE(b.stato.Testata.Colori.ColoreCarattere, RGB(255, 230, 0));
        // A dark tile makes the yellow readable.
        b.Premi("Label1_0");
        QVERIFY(!avviso->isVisible());
        // Ticking random letters again keeps the warning hidden.
        b.Controllo<QCheckBox>("Check2")->click();
        QVERIFY(!avviso->isVisible());
    }

    // Annulla restores the comment and the check boxes as they were at opening.
    void annullaRipristina()
    {
        Banco b;
        b.stato.Testata.Testi[1] = QStringLiteral("Prima");
        // The dialog is built again after the comment is set, so it opens showing "Prima"; the
        // reset destroys the first dialog.
        b.dialogo = std::make_unique<frmSetting>(b.stato, b.piattaforma, b.ini, b.scheda);
        b.dialogo->show();
        auto *commento = b.Controllo<QPlainTextEdit>("TxtIntro");
        QCOMPARE(commento->toPlainText(), QStringLiteral("Prima"));
        // Check1 and Check3 start ticked and these clicks untick them; Check3's change reaches
        // AnimaApertura at once, before Applica.
        b.Controllo<QCheckBox>("Check1")->click();
        b.Controllo<QCheckBox>("Check3")->click();
        QCOMPARE(b.stato.Testata.AnimaApertura, false);
        commento->setPlainText(QStringLiteral("Dopo"));
        b.Clic("Command2");
        QCOMPARE(b.stato.Testata.Testi[1], QStringLiteral("Dopo"));
        // Annulla restores the text, the header and both boxes as they were at opening, turns
        // Applica off and keeps the dialog open.
        b.Clic("Command1");
        QCOMPARE(b.stato.Testata.Testi[1], QStringLiteral("Prima"));
        QCOMPARE(commento->toPlainText(), QStringLiteral("Prima"));
        QCOMPARE(b.stato.Testata.AnimaApertura, true);
        QVERIFY(b.Controllo<QCheckBox>("Check3")->isChecked());
        QCOMPARE(b.stato.ImmaginiProporzionate, true);
        QVERIFY(b.Controllo<QCheckBox>("Check1")->isChecked());
        QVERIFY(!b.Controllo<QPushButton>("Command2")->isEnabled());
        QVERIFY(b.dialogo->isVisible());
    }

    // Escape closes the dialog as Chiudi does, wherever the focus is: what was applied stays,
    // what was not is dropped.
    void escapeChiude_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QByteArray>("fuoco");
        QTest::newRow("tab strip") << 1 << QByteArray("PicTab");
        QTest::newRow("line height") << 1 << QByteArray("Text1");
        QTest::newRow("comment") << 2 << QByteArray("TxtIntro");
        QTest::newRow("undo levels") << 3 << QByteArray("Text2");
        QTest::newRow("zoom") << 4 << QByteArray("CmbZoom");
    }
    void escapeChiude()
    {
        QFETCH(int, pagina);
        QFETCH(QByteArray, fuoco);
        Banco b;
        Scrivi(b.Controllo<QSpinBox>("Text1"), QStringLiteral("150"));
        b.Clic("Command2");
        b.Controllo<QCheckBox>("Check2")->click();
        // The page is set directly, and the window must be active so that Escape goes to the
        // focused control.
        b.dialogo->MostraPagina(pagina);
        b.dialogo->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.dialogo.get()));
        QWidget *controllo = b.Controllo<>(fuoco.constData());
        controllo->setFocus();
        QCOMPARE(QApplication::focusWidget(), controllo);
        QTest::keyClick(b.dialogo->windowHandle(), Qt::Key_Escape);
        QVERIFY(!b.dialogo->isVisible());
        // The height applied before Escape stays; the unapplied Check2 change is dropped, so the
        // letters stay random (-1).
        QCOMPARE(b.stato.Testata.AltezzaRighe, 150);
        QCOMPARE(b.stato.Testata.Colori.ColoreCarattere, Colore(-1));
    }

    // Every text on every page shows whole, inside its page and clear of the others, at the zoom
    // of the design size, of full HD and of 4K.
    void testiInteri_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.4") << 1080.0 / 768;
        QTest::newRow("2.8") << 2160.0 / 768;
    }
    void testiInteri()
    {
        QFETCH(double, zoom);
        // The scale factor must be set before the dialog is built; the guard puts it back to 1
        // even when a failed check returns early.
        QHighDpiScaling::setGlobalFactor(zoom);
        const auto ripristina = qScopeGuard([] { QHighDpiScaling::setGlobalFactor(1); });
        Banco b;
        QCOMPARE(b.dialogo->devicePixelRatioF(), zoom);
        auto *riquadro = b.Controllo<RiquadroSchede>("PicTab");
        int controllati = 0;
        for (int pagina = 1; pagina <= 4; ++pagina) {
            b.dialogo->MostraPagina(pagina);
            QList<QWidget *> testi;
            // Only the tab box's direct children are checked: the labels and check boxes visible
            // on the current page.
            for (QWidget *controllo : riquadro->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (controllo->isVisible() && (qobject_cast<QLabel *>(controllo) || qobject_cast<QCheckBox *>(controllo)))
                    testi.append(controllo);
            controllati += testi.size();
            for (QWidget *testo : testi) {
                const QString nome = qobject_cast<QLabel *>(testo) ? qobject_cast<QLabel *>(testo)->text()
                                                                   : qobject_cast<QCheckBox *>(testo)->text();
                // Each text must be at least its size hint, lie inside the tab box and overlap no
                // other text on the page.
                QVERIFY2(testo->width() >= testo->sizeHint().width() && testo->height() >= testo->sizeHint().height(),
                         qPrintable(nome));
                QVERIFY2(riquadro->rect().contains(testo->geometry()), qPrintable(nome));
                for (QWidget *altro : testi)
                    QVERIFY2(altro == testo || !altro->geometry().intersects(testo->geometry()), qPrintable(nome));
            }
        }
        // Eight on the card's page, three on the icon editor's, six on the screen's.
        QCOMPARE(controllati, 17);
        // The model tile shows its letter, drawn in black on random letters, where the window
        // paints it: not the tile alone, whose painter starts at its own corner.
        b.dialogo->MostraPagina(1);
        QWidget *modello = b.Controllo<>("P1");
        QVERIFY(QTest::qWaitForWindowExposed(b.dialogo.get()));
        const QPoint angolo = modello->mapTo(b.dialogo.get(), QPoint());
        const QImage tessera = b.dialogo->screen()
                                   ->grabWindow(b.dialogo->winId(), angolo.x(), angolo.y(), modello->width(), modello->height())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        int nere = 0;
        for (int y = 0; y < tessera.height(); ++y)
            for (int x = 0; x < tessera.width(); ++x)
                nere += tessera.pixel(x, y) == qRgb(0, 0, 0);
        // Black pixels must cover more than 2% of the tile, so a letter is drawn and not just the
        // tile's background.
        QVERIFY2(nere > tessera.width() * tessera.height() / 50, qPrintable(QString::number(nere)));
    }

    void commentoLimitato()
    {
        Banco b;
        b.PremiTab(QPoint(80, 10));
        auto *commento = b.Controllo<QPlainTextEdit>("TxtIntro");
        // 999 characters plus two typed ones: only the first of the two fits, so the text stops at
        // 1000 and ends in b.
        commento->setPlainText(QString(999, u'a'));
        commento->moveCursor(QTextCursor::End);
        QTest::keyClicks(commento, QStringLiteral("bc"));
        QCOMPARE(commento->toPlainText().size(), 1000);
        QVERIFY(commento->toPlainText().endsWith(u'b'));
    }

    void proporzionateRestaDopoChiudi()
    {
        Banco b;
        b.Controllo<QCheckBox>("Check1")->click();
        QVERIFY(b.Controllo<QPushButton>("Command2")->isEnabled());
        // Chiudi closes the dialog as accepted without making a layout.
        b.Clic("Command3");
        QVERIFY(!b.dialogo->isVisible());
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(b.stato.ImmaginiProporzionate, false);
        QVERIFY(b.scheda.impaginazioni.isEmpty());
    }

    void paginePerClic_data()
    {
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<int>("pagina");
        QTest::newRow("seconda") << QPoint(80, 10) << int(Qt::LeftButton) << 2;
        // The right and middle buttons switch pages too.
        QTest::newRow("terza col destro") << QPoint(150, 10) << int(Qt::RightButton) << 3;
        QTest::newRow("terza col centrale") << QPoint(150, 10) << int(Qt::MiddleButton) << 3;
        // y = 30 is below the tabs, so page 1 stays.
        QTest::newRow("sotto la riga") << QPoint(80, 30) << int(Qt::LeftButton) << 1;
        QTest::newRow("quarta") << QPoint(225, 10) << int(Qt::LeftButton) << 4;
        // x = 255 lies past the last tab.
        QTest::newRow("a destra delle schede") << QPoint(255, 10) << int(Qt::LeftButton) << 1;
    }
    void paginePerClic()
    {
        QFETCH(QPoint, punto);
        QFETCH(int, pulsante);
        QFETCH(int, pagina);
        Banco b;
        b.PremiTab(punto, Qt::MouseButton(pulsante));
        QCOMPARE(b.Pagina(), pagina);
    }

    void paginePerFrecce()
    {
        Banco b;
        auto *riquadro = b.Controllo<RiquadroSchede>("PicTab");
        // Left on the first page and Right on the last do nothing, because the pages do not wrap.
        QTest::keyClick(riquadro, Qt::Key_Left);
        QCOMPARE(b.Pagina(), 1);
        QTest::keyClick(riquadro, Qt::Key_Right);
        QCOMPARE(b.Pagina(), 2);
        QTest::keyClick(riquadro, Qt::Key_Right);
        QCOMPARE(b.Pagina(), 3);
        QTest::keyClick(riquadro, Qt::Key_Right);
        QCOMPARE(b.Pagina(), 4);
        QTest::keyClick(riquadro, Qt::Key_Right);
        QCOMPARE(b.Pagina(), 4);
        QTest::keyClick(riquadro, Qt::Key_Left);
        QCOMPARE(b.Pagina(), 3);
    }

    // On the test's 4K screen everything up to 250 % is offered and 300 % no longer fits; the zoom
    // applies with Applica. A percentage set by hand is offered where it fits; one that does not
    // shows as automatic, which is how it draws.
    void zoom_data()
    {
        QTest::addColumn<int>("iniziale");
        QTest::addColumn<QString>("mostrato");
        QTest::addColumn<QString>("scelta");
        QTest::addColumn<int>("atteso");
        QTest::newRow("automatic to 150") << -1 << QStringLiteral("Automatico") << QStringLiteral("150 %") << 150;
        QTest::newRow("back to automatic") << 200 << QStringLiteral("200 %") << QStringLiteral("Automatico") << -1;
        QTest::newRow("from a hand-set value") << 140 << QStringLiteral("140 %") << QStringLiteral("125 %") << 125;
        QTest::newRow("300 shows as automatic") << 300 << QStringLiteral("Automatico") << QStringLiteral("250 %") << 250;
    }
    void zoom()
    {
        QFETCH(int, iniziale);
        QFETCH(QString, mostrato);
        QFETCH(QString, scelta);
        QFETCH(int, atteso);
        Banco b(iniziale);
        b.dialogo->MostraPagina(4);
        auto *zoom = b.Controllo<QComboBox>("CmbZoom");
        QVERIFY(zoom->isVisible());
        QCOMPARE(zoom->currentText(), mostrato);
        QStringList voci;
        for (int i = 0; i < zoom->count(); ++i)
            voci.append(zoom->itemText(i));
        // The fixed list; a hand-set percentage that fits is inserted in order, so 140 goes
        // between 125 and 150.
        QStringList attese = {"Automatico", "100 %", "125 %", "150 %", "175 %", "200 %", "250 %"};
        if (iniziale == 140)
            attese.insert(3, QStringLiteral("140 %"));
        QCOMPARE(voci, attese);
        QVERIFY(b.Controllo<QLabel>("LblZoom")->text().contains(QStringLiteral("qui fino al 281 %")));
        // Changing the choice alone leaves stato.Zoom as it was until Applica.
        zoom->setCurrentIndex(zoom->findText(scelta));
        QCOMPARE(b.stato.Zoom, iniziale);
        b.Clic("Command2");
        QCOMPARE(b.stato.Zoom, atteso);
        // A zoom change does not mark the card as modified.
        QVERIFY(!b.stato.SchedaModificata);
    }

    // The exit lock applies with Applica, touches no card, and Annulla leaves it.
    void bloccoUscita()
    {
        Banco b;
        b.dialogo->MostraPagina(4);
        auto *casella = b.Controllo<QCheckBox>("ChkBlocco");
        QVERIFY(casella->isVisible() && !casella->isChecked());
        QCOMPARE(casella->text(), QStringLiteral("&Blocca l'uscita durante il gioco"));
        casella->click();
        QVERIFY(!b.stato.Blocco);
        b.Clic("Command2");
        QVERIFY(b.stato.Blocco);
        QVERIFY(!b.stato.SchedaModificata);
        b.Clic("Command1");
        QVERIFY(b.stato.Blocco);
        QVERIFY(casella->isChecked());
    }

    // Small letters apply with Applica, to the layout made then, and Annulla leaves them.
    void minuscole()
    {
        Banco b;
        b.dialogo->MostraPagina(4);
        auto *casella = b.Controllo<QCheckBox>("ChkMinuscole");
        QVERIFY(casella->isVisible() && !casella->isChecked());
        casella->click();
        QVERIFY(!b.stato.Minuscole);
        QVERIFY(b.Controllo<QPushButton>("Command2")->isEnabled());
        b.Clic("Command2");
        QVERIFY(b.stato.Minuscole);
        // Exactly one layout was made, with small letters on.
        QCOMPARE(b.scheda.minuscole, QList<bool>{true});
        QVERIFY(!b.stato.SchedaModificata);
        b.Clic("Command1");
        QVERIFY(casella->isChecked());
        b.dialogo->MostraPagina(1);
        // The box belongs to page 4 only.
        QVERIFY(!casella->isVisible());
    }

    // The transparent colour shows on its button and moves the grid colour before Applica.
    void pulsantiColoreIcone()
    {
        Banco b;
        // (150, 10) is on the third tab.
        b.PremiTab(QPoint(150, 10));
        b.piattaforma.colori << RossoPieno << VerdePieno;
        b.Clic("Command5");
        QCOMPARE(b.Pixel("Command5", QPoint(15, 15)), RossoPieno);
        // The grid colour already moves, to cyan, before Applica.
        QCOMPARE(b.stato.ColoreGriglia, RGB(0, 255, 255));
        b.Clic("Command4");
        QCOMPARE(b.Pixel("Command4", QPoint(15, 15)), VerdePieno);
        // The picture background stays grey until Applica.
        QCOMPARE(b.stato.SfondoBmp, RGB(192, 192, 192));
        b.Clic("Command2");
        QCOMPARE(b.stato.ColoreTrasparente, RossoPieno);
        QCOMPARE(b.stato.SfondoBmp, VerdePieno);
        QVERIFY(!b.stato.SchedaModificata);
    }

    // The pointer over a link turns it blue; over the panel every link is black again, the title
    // link back in the title colour.
    void sorvolo()
    {
        Banco b;
        const auto colore = [&b](const char *nome) { return b.Controllo<>(nome)->palette().color(QPalette::WindowText); };
        const auto sopra = [&b](const char *nome) {
            QTest::mouseMove(b.dialogo->windowHandle(), b.Controllo<>(nome)->mapTo(b.dialogo.get(), QPoint(3, 3)));
        };
        // The pointer starts over the tab box, so each move after it enters a link.
        sopra("PicTab");
        sopra("Label1_0");
        QCOMPARE(colore("Label1_0"), QColor(0, 0, 255));
        sopra("Label1_4");
        QCOMPARE(colore("Label1_4"), QColor(0, 0, 255));
        // A check box too, however the pointer moves on it.
        sopra("Check3");
        QTest::mouseMove(b.dialogo->windowHandle(), b.Controllo<>("Check3")->mapTo(b.dialogo.get(), QPoint(40, 8)));
        QCOMPARE(colore("Check3"), QColor(0, 0, 255));
        // (120, 110) in the tab box lies over no link.
        QTest::mouseMove(b.dialogo->windowHandle(), b.Controllo<>("PicTab")->mapTo(b.dialogo.get(), QPoint(120, 110)));
        QCOMPARE(colore("Label1_0"), QColor(Qt::black));
        QCOMPARE(colore("Label1_4"), AQColor(ColoriScheda().ColoreTitolo));
    }

    void livelliDiUndo_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("livelli");
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        // An empty field falls back to 50, the value at opening, so Applica stays off.
        QTest::newRow("vuoto") << QString() << 50;
    }
    void livelliDiUndo()
    {
        QFETCH(QString, testo);
        QFETCH(int, livelli);
        Banco b;
        b.PremiTab(QPoint(150, 10));
        Scrivi(b.Controllo<QSpinBox>("Text2"), testo);
        QCOMPARE(b.Controllo<QPushButton>("Command2")->isEnabled(), livelli != 50);
        b.Clic("Command2");
        QCOMPARE(b.stato.LivelliUndo, livelli);
    }
};

QTEST_MAIN(TestFrmSetting)
#include "test_frmsetting.moc"
