/*
 * Tests the settings editor, which keeps working copies of the card colours, row height, comment,
 * undo levels and transparent colour, writes them into the program state on Applica, and steps
 * back on Annulla. Each test builds a Banco fixture with the program state, a fake platform, an
 * INI file in a temporary folder and a fake card screen. The fake platform's colour queue answers
 * each colour chooser in turn. The tests then check the state, the enable flags, the card's
 * changed mark, the recorded dialogs and what reached the card screen.
 */
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "formati/wrini.h"
#include "model/statoprogramma.h"
#include "settings/valoriimpostazioni.h"
#include "support/fakepiattaforma.h"
#include "schedaimpostazionifinta.h"

namespace {
constexpr Colore RossoPieno = RGB(255, 0, 0), VerdePieno = RGB(0, 255, 0), Giallo = RGB(255, 255, 0);

// Members are built in declaration order, so cartella must come before ini, which takes its path,
// and stato must come before scheda; reordering them would hand each an unbuilt object.
struct Banco {
    Banco() : ini(cartella.path()), scheda(stato) {}
    // The editor is built on first use, so a test can preset fields of stato first; the editor
    // reads its opening values from stato when it is constructed.
    ValoriImpostazioni &Valori()
    {
        if (!valori)
            valori = std::make_unique<ValoriImpostazioni>(stato, piattaforma, ini, scheda);
        return *valori;
    }
    QTemporaryDir cartella;
    StatoProgramma stato;
    FakePiattaforma piattaforma;
    WRini ini;
    SchedaImpostazioniFinta scheda;
    std::unique_ptr<ValoriImpostazioni> valori;
};
} // namespace

class TestValoriImpostazioni : public QObject {
    Q_OBJECT
private slots:
    // Test mode points the standard locations at test folders, so nothing lands in the user's real
    // settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Annulla goes back to the colours and height before the last Applica, and to the comment,
    // the animation flag and the proportional pictures as they were at opening.
    void dueApplicaPoiAnnulla()
    {
        Banco b;
        b.stato.Testata.Colori.ColoreSfondo = RossoPieno;
        b.stato.Testata.Testi[1] = QStringLiteral("Ciao");
        b.stato.Testata.AnimaApertura = true;
        b.stato.ImmaginiProporzionate = true;
        ValoriImpostazioni &v = b.Valori();

        // The queued green answers the first chooser call below; the yellow queued later answers
        // the second.
        b.piattaforma.colori.enqueue(VerdePieno);
        QVERIFY(v.ScegliColoreScheda(&ColoriScheda::ColoreSfondo));
        QVERIFY(v.TestoAltezza(QStringLiteral("80")));
        v.ImpostaCommento(QStringLiteral("Primo"));
        v.Applica();
        b.piattaforma.colori.enqueue(Giallo);
        QVERIFY(v.ScegliColoreScheda(&ColoriScheda::ColoreSfondo));
        QVERIFY(v.TestoAltezza(QStringLiteral("120")));
        v.ImpostaCommento(QStringLiteral("Secondo"));
        v.ImpostaAnima(false);
        v.ImpostaProporzionate(false);
        v.Applica();
        QCOMPARE(b.stato.Testata.Colori.ColoreSfondo, Giallo);
        QCOMPARE(b.stato.Testata.AltezzaRighe, 120);
        // After an Applica, Applica stays disabled until something changes again, while Annulla
        // becomes available.
        QVERIFY(v.AnnullaAbilitato());
        QVERIFY(!v.ApplicaAbilitato());

        // Colour and height step back only one Applica, to green and 80, but the comment returns
        // to the opening "Ciao", not "Primo".
        v.Annulla();
        QCOMPARE(b.stato.Testata.Colori.ColoreSfondo, VerdePieno);
        QCOMPARE(b.stato.Testata.AltezzaRighe, 80);
        QCOMPARE(b.stato.Testata.Testi[1], QStringLiteral("Ciao"));
        QCOMPARE(b.stato.Testata.AnimaApertura, true);
        QCOMPARE(b.stato.ImmaginiProporzionate, true);
        QCOMPARE(v.ColoriLavoro().ColoreSfondo, VerdePieno);
        QCOMPARE(v.AltezzaLavoro(), 80);
        QCOMPARE(v.CommentoLavoro(), QStringLiteral("Ciao"));
        QVERIFY(!v.AnnullaAbilitato());
        QVERIFY(!v.ApplicaAbilitato());
        // Every change reached the card screen's geometry and layout.
        QCOMPARE(b.scheda.rettangoli.size(), 3);
        QCOMPARE(b.scheda.impaginazioni.size(), 3);
        QCOMPARE(b.scheda.impaginazioni.at(1).AltezzaRighe, 120);
        QCOMPARE(b.scheda.impaginazioni.at(2).AltezzaRighe, 80);
    }

    void casualeTolto_data()
    {
        QTest::addColumn<Colore>("carattere");
        QTest::addColumn<Colore>("atteso");
        // The first row stores -1 as the character colour, the case the row name calls random;
        // turning random off must leave 0xFF0000 instead of -1.
        QTest::newRow("casuale diventa blu") << Colore(-1) << Colore(0xFF0000);
        QTest::newRow("colore della scheda") << RossoPieno << RossoPieno;
    }
    void casualeTolto()
    {
        QFETCH(Colore, carattere);
        QFETCH(Colore, atteso);
        Banco b;
        b.stato.Testata.Colori.ColoreCarattere = carattere;
        ValoriImpostazioni &v = b.Valori();
        v.ImpostaCasuale(true);
        QVERIFY(v.Casuale());
        v.ImpostaCasuale(false);
        QCOMPARE(v.ColoriLavoro().ColoreCarattere, atteso);
        QVERIFY(v.ApplicaAbilitato());
        QCOMPARE(b.stato.Testata.Colori.ColoreCarattere, carattere); // only Applica writes it
    }

    // The tiles that fit beside the picture: (line width - height - 6) / (tile width - 5).
    void righeStrette_data()
    {
        QTest::addColumn<int>("altezza");
        QTest::addColumn<QList<int>>("strette");
        // (400 - 55 - 6) / 30 = 11.3: eleven letters fit.
        QTest::newRow("55") << 55 << QList<int>{4};
        // (400 - 110 - 6) / 30 = 9.47: nine.
        QTest::newRow("110") << 110 << QList<int>{2, 4};
        // (400 - 200 - 6) / 30 = 6.47: six.
        QTest::newRow("200") << 200 << QList<int>{2, 3, 4};
    }
    void righeStrette()
    {
        QFETCH(int, altezza);
        QFETCH(QList<int>, strette);
        Banco b;
        b.scheda.parole = {QStringLiteral("CASA"), QStringLiteral("ABCDEFGHIJ"), QStringLiteral("ABCDEFG"),
                           QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("ABCDEF")};
        ValoriImpostazioni &v = b.Valori();
        QVERIFY(v.TestoAltezza(QString::number(altezza)));
        QCOMPARE(v.RigheStrette(), strette);
    }

    void avvisoDelleRigheStrette()
    {
        Banco b;
        b.scheda.parole = {QStringLiteral("CASA"), QStringLiteral("ABCDEFGHIJ"), QStringLiteral("ABCDEFG")};
        ValoriImpostazioni &v = b.Valori();
        QVERIFY(v.TestoAltezza(QStringLiteral("200")));
        v.Applica();
        QCOMPARE(b.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Attenzione, la dimensione impostata non permette\n"
                                            "il contenimento delle tessere in una o più linee:\n\n"
                                            "Linea: 2\nLinea: 3\n||avviso")});
        QCOMPARE(b.stato.Testata.AltezzaRighe, 200); // applied all the same
    }

    void nessunAvvisoSeTuttoEntra()
    {
        Banco b;
        b.scheda.parole = {QStringLiteral("CASA")};
        // With the default height of 55, eleven letters fit, so the four-letter CASA raises no
        // warning on Applica.
        b.Valori().Applica();
        QVERIFY(b.piattaforma.Messaggi().isEmpty());
    }

    void testoLivelli_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("livelli");
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        QTest::newRow("massimo") << QStringLiteral("99") << 99;
        QTest::newRow("vuoto") << QString() << 50;
        QTest::newRow("oltre") << QStringLiteral("100") << 50;
        QTest::newRow("negativo") << QStringLiteral("-1") << 50;
        QTest::newRow("lettere") << QStringLiteral("a") << 50;
    }
    void testoLivelli()
    {
        QFETCH(QString, testo);
        QFETCH(int, livelli);
        Banco b;
        ValoriImpostazioni &v = b.Valori();
        // 50 is the default undo level, so every row expecting 50 is a rejected text: TestoLivelli
        // returns false and Applica stays disabled. Accepted texts run from 0 to 99.
        QCOMPARE(v.TestoLivelli(testo), livelli != 50);
        QCOMPARE(v.ApplicaAbilitato(), livelli != 50);
        // Typing the value changes only the working copy; the state holds 50 until Applica.
        QCOMPARE(b.stato.LivelliUndo, 50);
        v.Applica();
        QCOMPARE(b.stato.LivelliUndo, livelli);
    }

    void testoAltezza_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("altezza");
        QTest::newRow("minima") << QStringLiteral("50") << 50;
        QTest::newRow("massima") << QStringLiteral("200") << 200;
        // Only 50 to 200 is accepted. Anything outside, empty, or with a leading space leaves the
        // working height at its default of 55.
        QTest::newRow("sotto") << QStringLiteral("49") << 55;
        QTest::newRow("sopra") << QStringLiteral("201") << 55;
        QTest::newRow("vuoto") << QString() << 55;
        QTest::newRow("con spazio") << QStringLiteral(" 60") << 55;
    }
    void testoAltezza()
    {
        QFETCH(QString, testo);
        QFETCH(int, altezza);
        Banco b;
        ValoriImpostazioni &v = b.Valori();
        v.TestoAltezza(testo);
        QCOMPARE(v.AltezzaLavoro(), altezza);
    }

    // Applica marks the card changed only when it changes what the card file stores.
    void applicaSegnaLaScheda_data()
    {
        // Each number selects one branch of the switch in the test body below, so a single change
        // is made before Applica.
        QTest::addColumn<int>("modifica");
        QTest::addColumn<bool>("segnata");
        QTest::newRow("colore") << 0 << true;
        QTest::newRow("altezza") << 1 << true;
        QTest::newRow("commento") << 2 << true;
        QTest::newRow("immagini proporzionate") << 3 << false;
        QTest::newRow("livelli di undo") << 4 << false;
        QTest::newRow("sfondo bitmap") << 5 << false;
    }
    void applicaSegnaLaScheda()
    {
        QFETCH(int, modifica);
        QFETCH(bool, segnata);
        Banco b;
        ValoriImpostazioni &v = b.Valori();
        // The queued red answers the chooser opened by case 0 or case 5; the other cases leave it
        // unused.
        b.piattaforma.colori.enqueue(RossoPieno);
        switch (modifica) {
        case 0: QVERIFY(v.ScegliColoreScheda(&ColoriScheda::SfondoRighe)); break;
        case 1: QVERIFY(v.TestoAltezza(QStringLiteral("90"))); break;
        case 2: v.ImpostaCommento(QStringLiteral("Nuovo")); break;
        case 3: v.ImpostaProporzionate(false); break;
        case 4: QVERIFY(v.TestoLivelli(QStringLiteral("7"))); break;
        case 5: QVERIFY(v.ScegliSfondoBmp()); break;
        }
        // Nothing is marked before Applica; only the animation flag, which these rows do not
        // touch, writes at once.
        QVERIFY(!b.stato.SchedaModificata);
        v.Applica();
        QCOMPARE(b.stato.SchedaModificata, segnata);
    }

    // The animation flag is written at once. The card is marked changed while a value its file
    // stores differs from the opening one; a change taken back unmarks it, unless it was
    // marked already.
    void modificheRitirate_data()
    {
        QTest::addColumn<bool>("giaModificata");
        QTest::addColumn<QString>("passi"); // a: animation off, A: on, c: a colour, p: Applica, n: Annulla
        QTest::addColumn<bool>("segnata");
        // In "apn" the flag goes off at once and marks the card, Applica keeps it, and Annulla
        // restores the opening value, so the mark is dropped.
        QTest::newRow("anima spenta") << false << "a" << true;
        QTest::newRow("anima spenta e riaccesa") << false << "aA" << false;
        QTest::newRow("anima, applica, annulla") << false << "apn" << false;
        QTest::newRow("colore applicato") << false << "cp" << true;
        QTest::newRow("colore applicato e annullato") << false << "cpn" << false;
        QTest::newRow("gia' modificata") << true << "aA" << true;
        QTest::newRow("gia' modificata, annullata") << true << "cpn" << true;
    }
    void modificheRitirate()
    {
        QFETCH(bool, giaModificata);
        QFETCH(QString, passi);
        QFETCH(bool, segnata);
        Banco b;
        // A card marked before the editor opened stays marked whatever the steps undo.
        b.stato.SchedaModificata = giaModificata;
        ValoriImpostazioni &v = b.Valori();
        b.piattaforma.colori.enqueue(RossoPieno);
        for (QChar passo : passi) {
            switch (passo.unicode()) {
            case 'a': v.ImpostaAnima(false); break;
            case 'A': v.ImpostaAnima(true); break;
            case 'c': QVERIFY(v.ScegliColoreScheda(&ColoriScheda::SfondoRighe)); break;
            case 'p': v.Applica(); break;
            case 'n': v.Annulla(); break;
            }
        }
        // The flag ends off only when the last step turned it off. "apn" ends on, because Annulla
        // brings back the opening true.
        QCOMPARE(b.stato.Testata.AnimaApertura, !passi.endsWith(u'a'));
        QCOMPARE(b.stato.SchedaModificata, segnata);
    }

    void proporzionateSubito()
    {
        Banco b;
        // The proportional-pictures flag is written at once and does not mark the card, since the
        // card file does not store it.
        b.Valori().ImpostaProporzionate(false);
        QCOMPARE(b.stato.ImmaginiProporzionate, false);
        QVERIFY(!b.stato.SchedaModificata);
    }

    // The chooser opens on the transparent colour in force; the grid follows the choice at once,
    // the colour itself only with Applica, and Annulla leaves it applied.
    void coloreTrasparente()
    {
        Banco b;
        ValoriImpostazioni &v = b.Valori();
        // Red answers the first chooser and green the second.
        b.piattaforma.colori << RossoPieno << VerdePieno;
        QVERIFY(v.ScegliTrasparente());
        // The grid colour follows each choice before Applica: cyan after red, magenta after green.
        QCOMPARE(b.stato.ColoreGriglia, RGB(0, 255, 255));
        // The transparent colour in force is untouched until Applica, which is why both chooser
        // calls open on it.
        QCOMPARE(b.stato.ColoreTrasparente, RGB(85, 106, 142));
        QVERIFY(v.ScegliTrasparente());
        QCOMPARE(b.stato.ColoreGriglia, RGB(255, 0, 255));
        const auto scelte = b.piattaforma.DiTipo(QStringLiteral("ScegliColore"));
        QCOMPARE(scelte.size(), 2);
        for (const auto &scelta : scelte)
            QCOMPARE(scelta.argomenti, (QStringList{QString::number(RGB(85, 106, 142)), QStringLiteral("espanso")}));
        v.Applica();
        QCOMPARE(b.stato.ColoreTrasparente, VerdePieno);
        v.Annulla();
        // Annulla does not take back an applied transparent colour.
        QCOMPARE(b.stato.ColoreTrasparente, VerdePieno);
    }

    void scelteAnnullate()
    {
        Banco b;
        ValoriImpostazioni &v = b.Valori();
        // With no queued answers every chooser reports a cancelled choice and changes nothing.
        QVERIFY(!v.ScegliColoreScheda(&ColoriScheda::ColoreTitolo));
        QVERIFY(!v.ScegliSfondoBmp());
        QVERIFY(!v.ScegliTrasparente());
        QCOMPARE(v.ColoriLavoro(), b.stato.Testata.Colori);
        // A default-built state gives the grid colour the program starts with.
        QCOMPARE(b.stato.ColoreGriglia, StatoProgramma().ColoreGriglia);
        QVERIFY(!v.ApplicaAbilitato());
        const auto scelte = b.piattaforma.DiTipo(QStringLiteral("ScegliColore"));
        // The first record is the title chooser opening on the default title colour. The second,
        // from the bitmap background choice, opens on RGB(192, 192, 192) with an empty flag.
        QCOMPARE(scelte.at(0).argomenti, (QStringList{QString::number(ColoriScheda().ColoreTitolo), QStringLiteral("espanso")}));
        QCOMPARE(scelte.at(1).argomenti, (QStringList{QString::number(RGB(192, 192, 192)), QString()}));
    }
};

// QTEST_MAIN supplies main() to run every slot. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestValoriImpostazioni)
#include "test_valoriimpostazioni.moc"
