/*
 * Checks how a card is saved. TestataDaSalvare prepares the header, and RigheDaSalvare turns rows
 * into parallel picture and word lists relative to a base folder. SalvaScheda writes the file and
 * returns an empty string on success or an error text. SalvaERiapri runs the whole path: it saves
 * under one temporary base folder, reads the file back with LettoreScheda and loads the rows with
 * CaricamentoScheda under a second base folder, while FakePiattaforma collects the messages shown.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "model/caricamentoscheda.h"
#include "model/lettorescheda.h"
#include "model/salvataggioscheda.h"
#include "support/fakepiattaforma.h"

class TestSalvataggioScheda : public QObject {
    Q_OBJECT

private slots:
    // The title written is the file's base name, whatever title the card showed.
    void Testata_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("semplice") << "/home/maestra/Schede/Animali.crd" << "Animali";
        // mia.prova.crd gives mia, so the title stops at the first dot; backslash paths are split
        // the same way.
        QTest::newRow("due punti") << "/home/maestra/Schede/mia.prova.crd" << "mia";
        QTest::newRow("da Windows") << "C:\\Velumbo\\Schede\\frutta.crd" << "frutta";
    }

    void Testata()
    {
        QFETCH(QString, percorso);
        QFETCH(QString, titolo);
        TestataScheda testata;
        testata.Testi = {QStringLiteral("Titolo scritto a mano"), QStringLiteral("commento"), {}, {}};
        testata.ImmagineSfondo = QStringLiteral("/vecchio/sfondo.bmp");
        testata.AltezzaRighe = 90;

        // attesa is the input header with only the title and background picture changed; comparing
        // whole headers with == shows that the comment and AltezzaRighe 90 pass through untouched.
        TestataScheda attesa = testata;
        attesa.Testi[0] = titolo;
        attesa.ImmagineSfondo = QStringLiteral("/disegni/nuovo.bmp");
        QVERIFY(TestataDaSalvare(testata, percorso, QStringLiteral("/disegni/nuovo.bmp")) == attesa);
    }

    void Righe_data()
    {
        QTest::addColumn<QList<RigaDaSalvare>>("righe");
        QTest::addColumn<QStringList>("immagini");
        QTest::addColumn<QStringList>("parole");

        // With no rows, or with one empty row, both lists still hold a single empty string.
        QTest::newRow("nessuna riga") << QList<RigaDaSalvare>() << QStringList{""} << QStringList{""};
        QTest::newRow("una riga vuota") << QList<RigaDaSalvare>{{}} << QStringList{""} << QStringList{""};
        QTest::newRow("righe") << QList<RigaDaSalvare>{{"/base/Icone/casa.ico", "  casa "},
                                                       {"/altrove/base/Icone/sole.ico", "sole"},
                                                       {"", "senza immagine"}}
                               << QStringList{"..\\Icone\\casa.ico", "/altrove/base/Icone/sole.ico", ""}
                               << QStringList{"casa", "sole", "senza immagine"};
    }

    void Righe()
    {
        QFETCH(QList<RigaDaSalvare>, righe);
        QFETCH(QStringList, immagini);
        QFETCH(QStringList, parole);
        const RigheScheda salvate = RigheDaSalvare(righe, QStringLiteral("/base"));
        QCOMPARE(salvate.Immagini, immagini);
        QCOMPARE(salvate.Parole, parole);
    }

    // Saved from one base folder, opened from another: the pictures follow; a new card
    // saved at once comes back without lines and with the missing-pictures warning.
    void SalvaERiapri_data()
    {
        QTest::addColumn<bool>("vuota");
        QTest::newRow("con righe") << false;
        QTest::newRow("scheda nuova") << true;
    }

    void SalvaERiapri()
    {
        QFETCH(bool, vuota);
        QTemporaryDir prima, dopo;
        QVERIFY(prima.isValid() && dopo.isValid());
        // The icon exists only under the second folder, so the row can load only if its saved
        // relative path is resolved against the new base.
        QVERIFY(QDir(dopo.path()).mkdir(QStringLiteral("Icone")));
        QFile icona(dopo.filePath(QStringLiteral("Icone/casa.ico")));
        QVERIFY(icona.open(QIODevice::WriteOnly));

        QList<RigaDaSalvare> righe;
        if (!vuota)
            righe = {{prima.filePath(QStringLiteral("Icone/casa.ico")), QStringLiteral("casa ")}};
        const QString percorso = prima.filePath(QStringLiteral("la mia scheda.crd"));
        // TestataScheda() gives a blank header; the title is still written from the file name, as
        // the check on Testi[0] below shows.
        QCOMPARE(SalvaScheda(percorso, TestataScheda(), righe, QString(), prima.path()), QString());

        const LetturaScheda lettura = LettoreScheda(percorso).Leggi();
        QCOMPARE(lettura.errore, QString());
        QCOMPARE(lettura.testata.Testi[0], QStringLiteral("la mia scheda"));
        FakePiattaforma piattaforma;
        CaricamentoScheda caricamento(piattaforma, dopo.path(), 20);
        QStringList aggiunte;
        // Each added row is recorded as picture|word, and the callback returns
        // RifiutoImmagine::Nessuno for every one.
        caricamento.CaricaRighe(lettura.righe, [&](const QString &immagine, const QString &parola) {
            aggiunte.append(immagine + u'|' + parola);
            return RifiutoImmagine::Nessuno;
        });
        // MessaggiFinali is called after the rows, with the comment text read back from Testi[1].
        caricamento.MessaggiFinali(lettura.testata.Testi[1]);
        if (vuota) {
            QCOMPARE(aggiunte, QStringList());
            QCOMPARE(piattaforma.Messaggi().size(), 1);
            QVERIFY(piattaforma.Messaggi().at(0).startsWith(QStringLiteral("Una o più immagini risultano mancanti")));
        } else {
            // icona.fileName() is the path under the second folder, so this proves the picture
            // followed the base, and the word arrived trimmed.
            QCOMPARE(aggiunte, QStringList{icona.fileName() + QStringLiteral("|casa")});
            QCOMPARE(piattaforma.Messaggi(), QStringList());
        }
    }

    void SalvataggioFallito()
    {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        // The folder manca does not exist, so the write cannot start.
        const QString errore = SalvaScheda(cartella.filePath(QStringLiteral("manca/scheda.crd")), TestataScheda(), {},
                                           QString(), cartella.path());
        QCOMPARE(errore, QStringLiteral("Impossibile trovare il percorso."));
        // An empty folder afterwards means the failed save left no file behind, partial or
        // temporary.
        QVERIFY(QDir(cartella.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSalvataggioScheda)
#include "test_salvataggioscheda.moc"
