/*
 * Checks when the typing form speaks a word aloud. A card is built from given words and loaded
 * into a Form1 through the BancoForm1 bench, whose fake platform records every call. Letters are
 * then typed one key at a time, and the recorded calls are checked for speech of each finished
 * word, coming right after its reward beep. Recorded calls are cleared after loading, so only the
 * typing is judged.
 */
#include <QStandardPaths>
#include <QTest>

#include "cards/areascheda.h"
#include "cards/form1.h"
#include "cards/riga.h"
#include "model/salvataggioscheda.h"
#include "support/azioniform1.h"
#include "support/bancoform1.h"

namespace {
// Gives each word its own picture and saves the card to voce.crd in the card folder; an empty
// result from SalvaScheda counts as success, otherwise the empty path returned makes the caller's
// QVERIFY on loading fail.
QString Scheda(BancoForm1 &banco, const QStringList &parole)
{
    QList<RigaDaSalvare> righe;
    for (const QString &parola : parole)
        righe.append({banco.Immagine(QStringLiteral("%1.png").arg(righe.size())), parola});
    const QString percorso = banco.stato.CartellaSchede + QStringLiteral("voce.crd");
    return SalvaScheda(percorso, TestataScheda(), righe, QString(), banco.stato.CartellaBase).isEmpty() ? percorso
                                                                                                       : QString();
}

void Scrivi(Form1 &form, const QString &testo)
{
    // Each character becomes one key press on the card picture.
    for (QChar c : testo)
        Digita(form.PicScheda, c);
}

// The words said, each checked to come right after the last reward beep.
QStringList Detti(const FakePiattaforma &piattaforma)
{
    QStringList detti;
    // The reward ends with this beep (660, 50); a spoken word must come immediately after it.
    const FakePiattaforma::Chiamata ultimoBeep{QStringLiteral("Beep"), {QStringLiteral("660"), QStringLiteral("50")}};
    for (qsizetype i = 0; i < piattaforma.chiamate.size(); ++i) {
        if (piattaforma.chiamate[i].tipo != QStringLiteral("Pronuncia"))
            continue;
        // A one-item marker list makes the expected comparison fail and show why.
        if (i == 0 || piattaforma.chiamate[i - 1] != ultimoBeep)
            return {QStringLiteral("detto prima della fine dei beep")};
        detti.append(piattaforma.chiamate[i].argomenti);
    }
    return detti;
}
} // namespace

class TestVoce : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends standard paths to test locations, away from the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void parolaCompletaDetta_data()
    {
        QTest::addColumn<QStringList>("parole");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QStringList>("detti");
        QTest::newRow("plain word") << QStringList{QStringLiteral("PESCE")} << QStringLiteral("pesce")
                                    << QStringList{QStringLiteral("pesce")};
        QTest::newRow("accented word") << QStringList{QStringLiteral("CAFFÈ")} << QStringLiteral("caffè")
                                       << QStringList{QStringLiteral("caffè")};
        QTest::newRow("blank inside the line") << QStringList{QStringLiteral("LA CITTÀ")} << QStringLiteral("la città")
                                               << QStringList{QStringLiteral("la città")};
        // The keyboard moves on to the next line once a word is done.
        QTest::newRow("two lines, the second unfinished")
            << QStringList{QStringLiteral("SOLE"), QStringLiteral("ALA")} << QStringLiteral("soleal")
            << QStringList{QStringLiteral("sole")};
        QTest::newRow("two lines, both finished")
            << QStringList{QStringLiteral("SOLE"), QStringLiteral("ALA")} << QStringLiteral("soleala")
            << QStringList{QStringLiteral("sole"), QStringLiteral("ala")};
        // A wrong letter in the middle does not stop the word from completing.
        QTest::newRow("wrong letter on the way") << QStringList{QStringLiteral("SOLE")} << QStringLiteral("soxle")
                                                 << QStringList{QStringLiteral("sole")};
        // A wrong final letter leaves the word unfinished, so nothing is said.
        QTest::newRow("wrong last letter") << QStringList{QStringLiteral("SOLE")} << QStringLiteral("sols")
                                           << QStringList();
    }

    void parolaCompletaDetta()
    {
        QFETCH(QStringList, parole);
        QFETCH(QString, digitato);
        BancoForm1 banco;
        banco.Avvia();
        QVERIFY(banco.form->SchedaCarica(Scheda(banco, parole)));
        // Calls made while starting and loading are cleared so Detti sees only the typing.
        banco.piattaforma.chiamate.clear();
        Scrivi(*banco.form, digitato);
        QTEST(Detti(banco.piattaforma), "detti");
    }

    // The word is still completed and rewarded; only the voice is missing.
    void silenzio_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("progetto");
        QTest::newRow("voice off") << QByteArray("[SETTING]\r\nVoce=0\r\n") << false;
        QTest::newRow("project mode") << QByteArray() << true;
    }

    void silenzio()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, progetto);
        BancoForm1 banco;
        // The settings are written before Form_Load so they are read at start.
        banco.ScriviIni("[PATH]\r\nCount=1\r\n" + ini);
        banco.form->Form_Load({});
        // The key press below needs a shown window with a handle.
        QVERIFY(QTest::qWaitForWindowExposed(banco.form.get()));
        QVERIFY(banco.form->SchedaCarica(Scheda(banco, {QStringLiteral("SOLE"), QStringLiteral("ALA")})));
        if (progetto) {
            // Ctrl+M turns project mode on, confirmed through the shared state.
            QTest::keyClick(banco.form->windowHandle(), Qt::Key_M, Qt::ControlModifier);
            QCOMPARE(banco.stato.ModoProgetto, 1);
        }
        banco.piattaforma.chiamate.clear();
        Scrivi(*banco.form, QStringLiteral("sole"));
        // Exactly one system beep shows the word was still completed and rewarded.
        QCOMPARE(banco.piattaforma.DiTipo(QStringLiteral("BeepSistema")).size(), 1);
        QVERIFY(banco.piattaforma.DiTipo(QStringLiteral("Pronuncia")).isEmpty());
    }

    // A line of the name card says its own word, not the name's letter.
    void schedaDelNome()
    {
        BancoForm1 banco;
        banco.Avvia();
        Form1 &form = *banco.form;
        // Three pictures are placed in the folder before AutoFill builds the name card.
        for (const char *nome : {"aaa.png", "gatto.png", "cane.png"})
            banco.Immagine(QString::fromLatin1(nome));
        form.AutoFill(QStringLiteral("LU"));
        banco.piattaforma.chiamate.clear();
        form.SelezionaRiga(1);
        const QString parola = form.PicLine[1]->parola;
        Scrivi(form, parola.toLower());
        // The expected word is read from the selected line itself, so the test holds whatever word
        // that line receives.
        QCOMPARE(Detti(banco.piattaforma), QStringList{parola.toLower()});
    }
};

QTEST_MAIN(TestVoce)
#include "test_voce.moc"
