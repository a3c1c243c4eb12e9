/*
 * Checks a card's life in Form1: opening it, the warnings for missing, unreadable or surplus
 * pictures, refused files, a cancelled open, first and later saves, and failed saves. It also
 * covers the save question that actions replacing the card ask first. Cards are written with
 * SalvaScheda and read back with LettoreScheda, while Form1 is driven through its methods or keys.
 * The fake platform's queues of answers, file choices and typed names must be filled before the
 * call that takes them, in the order they are asked.
 */
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "support/contenutofile.h"

#include "cards/form1.h"
#include "cards/immaginariga.h"
#include "cards/riga.h"
#include "model/lettorescheda.h"
#include "model/salvataggioscheda.h"
#include "support/bancoform1.h"

#include "piattaforma/ritmoanimazioni.h"

class TestCicloVitaScheda : public QObject {
    Q_OBJECT

private:
    // Saves a card of the given words, each with an existing picture unless its word is in mancanti.
    static QString Scheda(BancoForm1 &banco, const QString &nome, const QStringList &parole,
                          const QStringList &mancanti = {}, const QString &commento = {})
    {
        QList<RigaDaSalvare> righe;
        for (const QString &parola : parole) {
            // Each picture is named after its word in the icon folder.
            const QString immagine = banco.stato.CartellaIcone + parola + QStringLiteral(".png");
            if (!mancanti.contains(parola))
                QImage(8, 8, QImage::Format_RGB32).save(immagine);
            // The line is kept even when its picture is not written, so loading meets a missing
            // file.
            righe.append({immagine, parola});
        }
        TestataScheda testata;
        testata.Testi[1] = commento;
        const QString percorso = banco.stato.CartellaSchede + nome;
        // An empty path means the save reported an error.
        return SalvaScheda(percorso, testata, righe, QString(), banco.stato.CartellaBase).isEmpty() ? percorso
                                                                                                     : QString();
    }

    static QStringList Parole(const Form1 &form)
    {
        QStringList parole;
        // Hidden lines are words already finished in play, so they are left out.
        for (const Riga *riga : form.PicLine)
            if (!riga->isHidden())
                parole.append(riga->parola);
        return parole;
    }

    static void Avvia(BancoForm1 &banco)
    {
        // Count=1 marks a later run, so no first-run dialog gets in the way.
        banco.ScriviIni("[PATH]\r\nCount=1\r\n");
        banco.form->Form_Load({});
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void domandaDiSalvataggio_data();
    void domandaDiSalvataggio();
    void domandaConLaPrimaRigaFinita();
    void schedaDalNomeNonSovrascriveLaScheda();
    void nessunaModificaDuranteIlVolo_data();
    void nessunaModificaDuranteIlVolo();
    void sfondoConservatoAlSalvataggio();

    void apreUnaSchedaEMostraIlCommento()
    {
        BancoForm1 banco;
        Avvia(banco);
        const QString percorso = Scheda(banco, QStringLiteral("animali della fattoria.crd"),
                                        {QStringLiteral("GATTO"), QStringLiteral("CANE")}, {}, QStringLiteral("  Ciao#nota"));
        QVERIFY(banco.form->SchedaCarica(percorso));
        QCOMPARE(Parole(*banco.form), (QStringList{QStringLiteral("GATTO"), QStringLiteral("CANE")}));
        QCOMPARE(banco.form->Image1[1]->percorso, banco.stato.CartellaIcone + QStringLiteral("CANE.png"));
        // The title comes from the file name without its extension.
        QCOMPARE(banco.stato.Testata.Testi[0], QStringLiteral("animali della fattoria")); // as written
        QCOMPARE(banco.stato.PercorsoScheda, percorso);
        QVERIFY(!banco.stato.SchedaModificata);
        // Only the part of the comment before '#' is shown, leading spaces kept, as an information
        // message.
        QCOMPARE(banco.piattaforma.Messaggi(), QStringList{QStringLiteral("  Ciao||informazione")});
    }

    void immaginiMancantiEOverflow_data()
    {
        QTest::addColumn<int>("maxRighe");
        QTest::addColumn<QStringList>("mancanti");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QStringList>("messaggi");
        const QString mancano = QStringLiteral("Una o più immagini risultano mancanti\r\n"
                                               "probabilmente dovuto a cancellazione o rinomina.||avviso");
        const QString limite = QStringLiteral("Raggiunto il limite massimo di linee imposto: 2|Overflow|avviso");
        QTest::newRow("una mancante") << 20 << QStringList{QStringLiteral("B")}
                                      << QStringList{QStringLiteral("A"), QStringLiteral("C")} << QStringList{mancano};
        // Exactly the limit: all three lines load with no message.
        QTest::newRow("esattamente il limite") << 3 << QStringList{}
                                               << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}
                                               << QStringList{};
        // With a limit of 2 the third line is dropped and the message states the limit.
        QTest::newRow("limite raggiunto") << 2 << QStringList{}
                                          << QStringList{QStringLiteral("A"), QStringLiteral("B")}
                                          << QStringList{limite};
    }

    void immaginiMancantiEOverflow()
    {
        QFETCH(int, maxRighe);
        QFETCH(QStringList, mancanti);
        QFETCH(QStringList, righe);
        QFETCH(QStringList, messaggi);
        BancoForm1 banco;
        Avvia(banco);
        // Set after start so the value from the settings file does not replace it.
        banco.stato.MaxRighe = maxRighe;
        const QString percorso =
            Scheda(banco, QStringLiteral("tre.crd"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, mancanti);
        QVERIFY(banco.form->SchedaCarica(percorso));
        QCOMPARE(Parole(*banco.form), righe);
        QCOMPARE(banco.piattaforma.Messaggi(), messaggi);
    }

    // A picture that is there but holds no picture drops its line and is named with its
    // reason, not taken for a missing one.
    void unImmagineIllegibileEDettaPerNome()
    {
        BancoForm1 banco;
        Avvia(banco);
        const QString percorso = Scheda(banco, QStringLiteral("rotte.crd"), {QStringLiteral("A"), QStringLiteral("B")});
        QFile rotta(banco.stato.CartellaIcone + QStringLiteral("A.png"));
        QVERIFY(rotta.open(QIODevice::WriteOnly));
        // The file exists, but its content is not an image.
        rotta.write("non un'immagine");
        rotta.close();

        QVERIFY(banco.form->SchedaCarica(percorso));
        QCOMPARE(Parole(*banco.form), QStringList{QStringLiteral("B")});
        // Image1 closes the gap, so its first entry is now B's picture.
        QCOMPARE(banco.form->Image1.front()->percorso, banco.stato.CartellaIcone + QStringLiteral("B.png"));
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Alcune immagini della scheda ci sono ma non si possono mostrare:\n"
                                            "«A.png»: formato sconosciuto||avviso")});
    }

    void unaSchedaRifiutataLasciaQuellaMostrata()
    {
        BancoForm1 banco;
        Avvia(banco);
        const QString buona = Scheda(banco, QStringLiteral("buona.crd"), {QStringLiteral("SOLE")});
        QVERIFY(banco.form->SchedaCarica(buona));
        // Marked modified so the save question comes before the load.
        banco.stato.SchedaModificata = true;

        const QString rotta = banco.stato.CartellaSchede + QStringLiteral("rotta.crd");
        QFile file(rotta);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Content that is not a valid card.
        file.write("crd\x01 non una scheda");
        file.close();
        banco.piattaforma.chiamate.clear();
        // No answers the save question; the load then fails on the bad file.
        banco.piattaforma.risposte.enqueue(Risposta::No);

        QVERIFY(!banco.form->SchedaCarica(rotta));
        QCOMPARE(banco.piattaforma.Messaggi(),
                 (QStringList{QStringLiteral("Salvare le modifiche apportate alla scheda?||domanda"),
                              QStringLiteral("File non riconosciuto oppure corrotto.|Errore caricamento scheda|critico")}));
        QCOMPARE(banco.stato.PercorsoScheda, buona);
        QCOMPARE(banco.stato.Testata.Testi[0], QStringLiteral("buona"));
        QCOMPARE(Parole(*banco.form), QStringList{QStringLiteral("SOLE")});
        // Still modified, since nothing was saved and the shown card stays.
        QVERIFY(banco.stato.SchedaModificata);
    }

    void annullareLApertura()
    {
        BancoForm1 banco;
        Avvia(banco);
        QVERIFY(banco.form->SchedaCarica(Scheda(banco, QStringLiteral("x.crd"), {QStringLiteral("LUNA")})));
        banco.stato.SchedaModificata = true;
        banco.piattaforma.chiamate.clear();
        banco.piattaforma.risposte.enqueue(Risposta::No);

        // No to saving, then the open dialog is cancelled: the old card stays, still modified.
        QVERIFY(!banco.form->SchedaCarica(QString()));
        // Four platform calls in all, two of them the beeps below.
        QCOMPARE(banco.piattaforma.chiamate.size(), 4);
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("Beep")),
                 (QList<FakePiattaforma::Chiamata>{{QStringLiteral("Beep"), {QStringLiteral("440"), QStringLiteral("50")}},
                                                   {QStringLiteral("Beep"), {QStringLiteral("880"), QStringLiteral("50")}}}));
        QCOMPARE(banco.piattaforma.Messaggi(),
                 QStringList{QStringLiteral("Salvare le modifiche apportate alla scheda?||domanda")});
        QCOMPARE(Parole(*banco.form), QStringList{QStringLiteral("LUNA")});
        QVERIFY(banco.stato.SchedaModificata);
    }

    void salvaUnaSchedaNuova()
    {
        BancoForm1 banco;
        Avvia(banco);
        banco.form->RigaAggiungi(QStringLiteral("MARE"), false);
        const QString destinazione = banco.stato.CartellaSchede + QStringLiteral("vacanze.crd");
        // The queued destination answers the save dialog that a card with no path brings up.
        banco.piattaforma.file.enqueue(SceltaFile{destinazione, 0});

        banco.form->SchedaSalva(QString(), false);
        const DialogoFile &dialogo = banco.piattaforma.dialoghiFile.last();
        QVERIFY(dialogo.salva);
        // A new card is offered as "Nuova scheda" in the card folder.
        QCOMPARE(dialogo.nomeIniziale, QStringLiteral("Nuova scheda"));
        QCOMPARE(dialogo.cartella, banco.stato.CartellaSchede);
        QCOMPARE(banco.stato.PercorsoScheda, destinazione);
        // The title follows the chosen file name.
        QCOMPARE(banco.stato.Testata.Testi[0], QStringLiteral("vacanze"));
        QVERIFY(!banco.stato.SchedaModificata);

        // Read back from disk apart from Form1.
        const LetturaScheda letta = LettoreScheda(destinazione).Leggi();
        QVERIFY(letta.errore.isEmpty());
        QCOMPARE(letta.righe.Parole, QStringList{QStringLiteral("MARE")});

        // The second save goes to the same file without asking.
        banco.stato.SchedaModificata = true;
        banco.form->SchedaSalva(QString(), false);
        // Still one dialog: the card now has a path.
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
        QVERIFY(!banco.stato.SchedaModificata);
    }

    void unSalvataggioFallitoNonPerdeNulla()
    {
        BancoForm1 banco;
        Avvia(banco);
        const QString percorso = Scheda(banco, QStringLiteral("orto.crd"), {QStringLiteral("MELA")});
        QVERIFY(banco.form->SchedaCarica(percorso));
        const QByteArray prima = Contenuto(percorso);
        banco.form->PicLine[0]->parola = QStringLiteral("PERA");
        banco.stato.SchedaModificata = true;
        banco.piattaforma.chiamate.clear();

        // A folder in the way of the new file makes the write fail.
        const QString bloccato = banco.stato.CartellaSchede + QStringLiteral("bloccato.crd");
        // A folder with the card's name stands where the file should be written.
        QVERIFY(QDir().mkpath(bloccato));
        banco.form->SchedaSalva(bloccato, false);
        // The message names the file and says the card was not saved.
        QCOMPARE(banco.piattaforma.Messaggi(), QStringList{QStringLiteral("Non ho salvato la scheda \"bloccato.crd\": "
                                                                          "errore di accesso al percorso/file.||avviso")});
        // After the failure the old path and the modified flag are both kept.
        QCOMPARE(banco.stato.PercorsoScheda, percorso);
        QVERIFY(banco.stato.SchedaModificata);

        // A word that Windows-1252 cannot hold is refused as a whole: the file keeps its bytes.
        banco.form->PicLine[0]->parola = QStringLiteral("Ω");
        banco.form->SchedaSalva(QString(), false);
        // The file keeps its old bytes; nothing partial is written.
        QCOMPARE(Contenuto(percorso), prima);
        QVERIFY(banco.stato.SchedaModificata);
        // A non-empty message reports the refusal.
        QVERIFY(!banco.piattaforma.DiTipo(QStringLiteral("Messaggio")).last().argomenti.first().isEmpty());
    }
};

void TestCicloVitaScheda::domandaDiSalvataggio_data()
{
    QTest::addColumn<int>("azione");
    QTest::addColumn<int>("risposta");
    // Four actions times three answers make twelve rows.
    const char *azioni[] = {"nuova scheda", "apri", "chiudi", "scheda dal nome"};
    const char *risposte[] = {"Annulla o riquadro chiuso", "Sì, salvataggio annullato", "Sì, salvataggio fallito"};
    for (int a = 0; a < 4; ++a)
        for (int r = 0; r < 3; ++r)
            QTest::addRow("%s, %s", azioni[a], risposte[r]) << a << r;
}

void TestCicloVitaScheda::domandaDiSalvataggio()
{
    QFETCH(int, azione);
    QFETCH(int, risposta);
    BancoForm1 banco;
    Avvia(banco);
    Form1 &form = *banco.form;
    const QString altra = Scheda(banco, QStringLiteral("altra.crd"), {QStringLiteral("LUNA")});
    for (const char *nome : {"uno", "due", "tre", "quattro", "cinque", "sei"})
        banco.Immagine(QString::fromLatin1(nome) + QStringLiteral(".png"));
    form.RigaAggiungi(QStringLiteral("MARE"), false);
    QVERIFY(banco.stato.SchedaModificata);
    // Row 2 gives the card a path the save cannot write, so the "Sì" answer fails.
    if (risposta == 2) {
        // A folder where the card file should be: the save fails.
        banco.stato.PercorsoScheda = banco.stato.CartellaSchede + QStringLiteral("cartella.crd");
        QVERIFY(QDir().mkpath(banco.stato.PercorsoScheda));
    }
    // Annulla for row 0, Sì for the two others.
    banco.piattaforma.risposte.enqueue(risposta == 0 ? Risposta::Annulla : Risposta::Si);
    banco.piattaforma.file.enqueue(std::nullopt); // the save dialog, when asked, is cancelled
    // The card that would be opened if the action went on; the checks below show it never is.
    banco.piattaforma.file.enqueue(SceltaFile{altra, 0});

    switch (azione) {
    case 0: form.SchedaNuova(); break;
    case 1: QVERIFY(!form.SchedaCarica(QString())); break;
    // close() returns false when the close is refused.
    case 2: QVERIFY(!form.close()); break;
    // A card built from a name, using the six pictures made above.
    case 3: form.AutoFill(QStringLiteral("ANNA")); break;
    }

    QVERIFY(banco.piattaforma.Messaggi().contains(QStringLiteral("Salvare le modifiche apportate alla scheda?||domanda")));
    // In every case the card is left as it was.
    QCOMPARE(Parole(form), QStringList{QStringLiteral("MARE")});
    QVERIFY(banco.stato.SchedaModificata);
    QVERIFY(form.isVisible());
    QVERIFY(!form.Scaricata());
    // The open dialog never came.
    for (const DialogoFile &dialogo : banco.piattaforma.dialoghiFile)
        QVERIFY(dialogo.salva);
}

void TestCicloVitaScheda::domandaConLaPrimaRigaFinita()
{
    BancoForm1 banco;
    Avvia(banco);
    banco.form->RigaAggiungi(QStringLiteral("MARE"), false);
    banco.form->RigaAggiungi(QStringLiteral("SOLE"), false);
    // The first word completed in play hides its line; the card still has unsaved changes.
    banco.form->PicLine[0]->hide();
    banco.piattaforma.risposte.enqueue(Risposta::Annulla);
    banco.form->SchedaNuova();
    QCOMPARE(banco.piattaforma.Messaggi(),
             QStringList{QStringLiteral("Salvare le modifiche apportate alla scheda?||domanda")});
    // Both lines are still there after the cancel.
    QCOMPARE(banco.form->NumeroRighe(), 2);
}

void TestCicloVitaScheda::schedaDalNomeNonSovrascriveLaScheda()
{
    BancoForm1 banco;
    Avvia(banco);
    const QString orto = Scheda(banco, QStringLiteral("orto.crd"), {QStringLiteral("MELA")});
    for (const char *nome : {"uno", "due", "tre", "quattro", "cinque", "sei"})
        banco.Immagine(QString::fromLatin1(nome) + QStringLiteral(".png"));
    QVERIFY(banco.form->SchedaCarica(orto));
    const QByteArray prima = Contenuto(orto);

    // The name typed in answer to the prompt.
    banco.piattaforma.domande.enqueue(QStringLiteral("Ugo"));
    // Shift+Return builds a three-line card from the name, with no path, so it is a new card.
    QTest::keyClick(banco.form->windowHandle(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(banco.form->NumeroRighe(), 3);
    QVERIFY(banco.stato.PercorsoScheda.isEmpty());

    // Ctrl+S asks where; cancelled, nothing is written.
    QTest::keyClick(banco.form->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(banco.form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
    QVERIFY(banco.piattaforma.dialoghiFile.first().salva);
    // orto.crd still holds its old bytes.
    QCOMPARE(Contenuto(orto), prima);
}

void TestCicloVitaScheda::nessunaModificaDuranteIlVolo_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier);
}

void TestCicloVitaScheda::nessunaModificaDuranteIlVolo()
{
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    BancoForm1 banco;
    Avvia(banco);
    QList<RigaDaSalvare> righe{{banco.Immagine(QStringLiteral("a.png")), QStringLiteral("NAVE")}};
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("volo.crd");
    QVERIFY(SalvaScheda(percorso, TestataScheda(), righe, QString(), banco.stato.CartellaBase).isEmpty());
    banco.piattaforma.chiamate.clear();

    // The key lands on the fly-in's fifth step, while the first tile is on its way.
    bool arrivato = false;
    // The hook runs on step 5 of the fly-in.
    RitmoAnimazioni::AlPasso(5, [&] {
        arrivato = true;
        QTest::keyClick(banco.form->windowHandle(), Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    });
    banco.form->SchedaCarica(percorso);
    // Proves the key really was sent during the fly-in.
    QVERIFY(arrivato);
    // No message: the card loading in flight has no changes to ask about.
    QCOMPARE(banco.piattaforma.Messaggi(), QStringList());
    if (tasto == Qt::Key_Escape)
        QVERIFY(banco.form->Scaricata());
    else
        QCOMPARE(banco.piattaforma.dialoghiFile.size(), 1);
}

void TestCicloVitaScheda::sfondoConservatoAlSalvataggio()
{
    BancoForm1 banco;
    Avvia(banco);
    QList<RigaDaSalvare> righe{{banco.Immagine(QStringLiteral("a.png")), QStringLiteral("FIORE")}};
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("fiori.crd");
    // A background path relative to the card, with backslash separators.
    const QString sfondo = QStringLiteral("..\\Disegni\\prato.gif");
    QVERIFY(SalvaScheda(percorso, TestataScheda(), righe, sfondo, banco.stato.CartellaBase).isEmpty());
    const QString letto = LettoreScheda(percorso).Leggi().testata.ImmagineSfondo;
    // Whatever form the background is stored in, it is kept for the comparison below.
    QVERIFY(!letto.isEmpty());

    QVERIFY(banco.form->SchedaCarica(percorso));
    QVERIFY(banco.form->SchedaSalva(QString(), false));
    // Saving again through Form1 must keep the stored background exactly as it was read.
    QCOMPARE(LettoreScheda(percorso).Leggi().testata.ImmagineSfondo, letto);
}

QTEST_MAIN(TestCicloVitaScheda)
#include "test_ciclovitascheda.moc"
