#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "cards/form1.h"
#include "cards/pixelottoscheda.h"
#include "cards/programma.h"
#include "iconeditor/frmedit.h"

// Pixelotto beside the full-screen card screen, under a real window manager (run by
// con_openbox.sh): after each of its own dialogs, a click on the card and the card's settings,
// it is still above the main window; its dialogs belong to it, and once they close the keyboard
// is back in the editor, not on the card behind it.
class TestPixelottoDavanti : public QObject {
    Q_OBJECT

    QTemporaryDir base;
    std::unique_ptr<Programma> programma;
    QPointer<FrmEdit> editor;
    QString xprop, xdotool;
    // The owner of the last dialog closed, and the closer polling for the next one.
    QWindow *proprietarioDialogo = nullptr;
    QTimer chiusore;

    Form1 &Scheda() { return programma->Finestra(); }

    QString Radice(const QString &proprieta) const
    {
        QProcess processo;
        processo.start(xprop, {QStringLiteral("-root"), proprieta});
        processo.waitForFinished();
        return QString::fromLatin1(processo.readAllStandardOutput());
    }
    // The windows the manager stacks, bottom first.
    QList<WId> Impilate() const
    {
        QList<WId> finestre;
        static const QRegularExpression numero(QStringLiteral("0x[0-9a-f]+"));
        for (const QRegularExpressionMatch &trovato : numero.globalMatch(Radice(QStringLiteral("_NET_CLIENT_LIST_STACKING"))))
            finestre.append(trovato.captured().toULongLong(nullptr, 16));
        return finestre;
    }
    WId Attiva() const
    {
        static const QRegularExpression numero(QStringLiteral("0x[0-9a-f]+"));
        return numero.match(Radice(QStringLiteral("_NET_ACTIVE_WINDOW"))).captured().toULongLong(nullptr, 16);
    }
    bool EditorSopra() const
    {
        const QList<WId> pila = Impilate();
        const qsizetype sotto = pila.indexOf(programma->Finestra().winId()), sopra = pila.indexOf(editor->winId());
        return sotto >= 0 && sopra > sotto;
    }
    // Where the card lies beside the editor, as the teacher clicks it.
    void ClicSullaScheda()
    {
        const QPoint punto = Scheda().mapToGlobal(QPoint(20, Scheda().height() - 20));
        QProcess::execute(xdotool, {QStringLiteral("mousemove"), QString::number(punto.x()), QString::number(punto.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(Attiva(), Scheda().winId());
    }
    QAction *Voce(const QString &testo) const
    {
        for (QAction *voce : editor->findChildren<QAction *>())
            if (voce->text() == testo)
                return voce;
        qFatal("manca la voce %s", qPrintable(testo));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        QVERIFY2(!xprop.isEmpty() && !xdotool.isEmpty(), "xprop (x11-utils) e xdotool servono alla prova");
        QVERIFY2(Radice(QStringLiteral("_NET_SUPPORTING_WM_CHECK")).contains(QLatin1String("window id")),
                 "nessun window manager sullo schermo");

        // A later run's start, so no open dialog comes first.
        QFile ini(base.filePath(QStringLiteral("Velumbo.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write("[PATH]\r\nCount=1\r\n") > 0);
        ini.close();
        programma = std::make_unique<Programma>(base.path());
        QVERIFY(programma->Avvia({}));
        QVERIFY(QTest::qWaitForWindowExposed(&Scheda()));
        Scheda().CambiaModo(6);
        Scheda().AvviaIcone();
        editor = &Scheda().Pixelotto().Editor();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTRY_VERIFY(EditorSopra());

        // Every dialog is closed as soon as it is up, as a user pressing Escape would.
        chiusore.setInterval(20);
        connect(&chiusore, &QTimer::timeout, this, [this] {
            QWidget *dialogo = QApplication::activeModalWidget();
            if (!dialogo || !dialogo->isActiveWindow())
                return;
            proprietarioDialogo = dialogo->windowHandle()->transientParent();
            dialogo->close();
        });
        chiusore.start();
    }

    void cleanupTestCase()
    {
        chiusore.stop();
        if (editor)
            const_cast<EditorIcona &>(editor->Editor()).ImpostaModificata(false);
        programma.reset();
    }

    void davanti_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<bool>("dellEditor"); // a dialog of the editor's, so the keyboard comes back to it
        QTest::newRow("guida veloce") << QStringLiteral("&Guida veloce") << true;
        QTest::newRow("salva con nome") << QStringLiteral("Salva con &nome...") << true;
        QTest::newRow("salva") << QStringLiteral("&Salva") << true;
        QTest::newRow("griglia senza stampante") << QStringLiteral("&Stampa una griglia vuota di 32 x 32 quadretti") << true;
        QTest::newRow("nuova icona") << QStringLiteral("nuova") << true;
        QTest::newRow("apri") << QStringLiteral("&Apri un'icona") << true;
        QTest::newRow("adatta immagine") << QStringLiteral("Adatta &immagine") << true;
        QTest::newRow("setting") << QStringLiteral("Setting...") << true;
        QTest::newRow("domanda di salvataggio") << QStringLiteral("chiudi") << true;
        QTest::newRow("domanda all'uscita") << QStringLiteral("esci") << true;
        QTest::newRow("clic sulla scheda") << QStringLiteral("clic") << false;
        QTest::newRow("impostazioni della scheda") << QStringLiteral("F12") << false;
    }
    void davanti()
    {
        QFETCH(QString, azione);
        QFETCH(bool, dellEditor);
        // The teacher works in the editor first.
        editor->activateWindow();
        QTRY_COMPARE(Attiva(), editor->winId());
        QTRY_COMPARE(QApplication::activeWindow(), editor.data());
        proprietarioDialogo = nullptr;

        if (azione == QLatin1String("chiudi")) {
            // An icon with unsaved work: the question comes, and Annulla (the box closed) keeps it.
            QTest::mouseClick(editor->findChild<QWidget *>(QStringLiteral("picContainer")), Qt::LeftButton, {}, QPoint(30, 30));
            QVERIFY(editor->Editor().IconaModificata());
            QVERIFY(!editor->close());
        } else if (azione == QLatin1String("nuova")) {
            QTest::mouseClick(editor->findChild<QWidget *>(QStringLiteral("picContainer")), Qt::LeftButton, {}, QPoint(40, 40));
            Voce(QStringLiteral("&Crea una nuova icona"))->trigger();
        } else if (azione == QLatin1String("clic")) {
            ClicSullaScheda();
        } else if (azione == QLatin1String("esci")) {
            // The program asked to end from the card, the editor's icon still unsaved.
            ClicSullaScheda();
            QVERIFY(editor->Editor().IconaModificata());
            QVERIFY(!Scheda().close());
        } else if (azione == QLatin1String("F12")) {
            Scheda().Cmd[6]->click();
            QCOMPARE(proprietarioDialogo, Scheda().windowHandle());
        } else {
            Voce(azione)->trigger();
        }

        if (dellEditor) {
            // With a printer the grid prints at once, asking nothing.
            if (azione != QLatin1String("&Stampa una griglia vuota di 32 x 32 quadretti") || proprietarioDialogo)
                QCOMPARE(proprietarioDialogo, editor->windowHandle());
            QTRY_COMPARE(Attiva(), editor->winId());
            // A key pressed now reaches the editor, not the card: Ctrl+G turns the editor's grid.
            const bool griglia = Voce(QStringLiteral("&Griglia"))->isChecked();
            QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("ctrl+g")});
            QTRY_COMPARE(Voce(QStringLiteral("&Griglia"))->isChecked(), !griglia);
        }
        QVERIFY(editor && editor->isVisible());
        QTRY_VERIFY(EditorSopra());
    }
};

QTEST_MAIN(TestPixelottoDavanti)
#include "test_pixelottodavanti.moc"
