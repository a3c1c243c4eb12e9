/*
 * Tests the Qt platform layer against real Qt dialogs, menus and sound, with Qt set to Italian.
 * Each dialog test first arms Rispondi, which polls until a modal dialog or popup opens and then
 * answers it from inside the modal loop that the call under test runs. After that it makes the
 * blocking call and compares what comes back. All slots share one PiattaformaQt, and QtTest runs
 * private slots in declaration order. caricamentoPigro must therefore stay the first test, before
 * any other slot plays a sound through that shared instance.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPluginLoader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "piattaforma/filtrifile.h"
#include "piattaforma/linguaitaliana.h"
#include "piattaforma/piattaformaqt.h"
#include "formati/suoni.h"
#include "piattaforma/uscitaaudio.h"

namespace {
// Reads the process's own memory map, a Linux procfs file, and reports whether the Qt Multimedia
// library has been mapped in. If the map cannot be opened it reports false.
bool MultimediaCaricato()
{
    QFile mappe(QStringLiteral("/proc/self/maps"));
    return mappe.open(QIODevice::ReadOnly) && mappe.readAll().contains("libQt6Multimedia");
}

// Answers the next dialog or popup menu of that type as soon as it is open. Whatever
// happens in the answer (a failed check returns early), the window is closed afterwards,
// so a failing test cannot leave a modal loop running.
template <typename Finestra> void Rispondi(std::function<void(Finestra *)> risposta)
{
    // Parented to qApp, so even a timer that never fires is freed with the application. It is
    // started before the test makes its blocking call, and the modal loop of that call keeps it
    // ticking every 10 ms.
    auto *attesa = new QTimer(qApp);
    QObject::connect(attesa, &QTimer::timeout, [attesa, risposta] {
        // Popups are checked first, since an open QMenu is a popup and not a modal widget.
        QWidget *aperta = QApplication::activePopupWidget();
        if (!aperta)
            aperta = QApplication::activeModalWidget();
        if (!aperta)
            return;
        // Only the first window seen is answered: the timer stops at once and deletes itself once
        // control is back in the event loop.
        attesa->deleteLater();
        attesa->stop();
        if (auto *finestra = qobject_cast<Finestra *>(aperta)) {
            risposta(finestra);
            // Closes the window only if the answer left it open, for example when a QCOMPARE
            // failed and returned before clicking anything.
            if (QApplication::activePopupWidget() == aperta || QApplication::activeModalWidget() == aperta)
                aperta->close();
        } else {
            // A window of another type still gets closed, so the blocking call returns and the
            // test can go on to report the failure.
            QTest::qFail("unexpected window", __FILE__, __LINE__);
            aperta->close();
        }
    });
    attesa->start(10);
}
} // namespace

// Tests that run the platform layer against real Qt widgets. Most of them arm Rispondi first and
// then make the blocking call whose dialog it answers.
class TestPiattaformaQt : public QObject {
    Q_OBJECT

    // Qt in Italian, as the program runs it.
    LinguaItaliana italiano;
    // One shared instance for every slot. Because members are built in declaration order, italiano
    // exists before it.
    PiattaformaQt piattaforma{CaricaSuoni()};

private slots:
    // Test mode points QStandardPaths at test locations. The display name is the title that
    // messaggio expects whenever it passes an empty title.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Velumbo"));
    }

    // First, before anything plays: Qt Multimedia comes with the first sound, and only when
    // the audio plugin is found.
    void caricamentoPigro()
    {
        // Nothing has played yet, so the shared piattaforma must not have pulled in Multimedia by
        // being constructed.
        QVERIFY(!MultimediaCaricato());
        QTemporaryDir senzaModulo;
        // muta's third argument is a freshly made empty directory, so neither its effect nor its
        // beep may load Multimedia. Only the shared instance's sound may do that.
        PiattaformaQt muta(CaricaSuoni(), nullptr, {senzaModulo.path()});
        muta.SuonaEffetto(Effetto::Clap, false);
        muta.Beep(880, 50);
        QVERIFY(!MultimediaCaricato());
        piattaforma.SuonaEffetto(Effetto::Click, true);
        QVERIFY(MultimediaCaricato());
    }

    // FiltriQt turns each description and mask list into Qt's "text (masks)" form. If the text
    // already ends in its own parentheses it is kept as is, as in "Icons (*.ico)". Otherwise the
    // masks are appended joined by blanks, with "*.*" written as "*".
    void filtri_data()
    {
        QTest::addColumn<QList<FiltroFile>>("filtri");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("schede")
            << QList<FiltroFile>{{"Schede      (*.crd)", {"*.crd"}}, {"Tutti i file   *.*", {"*.*"}}}
            << QStringList{"Schede      (*.crd)", "Tutti i file   *.* (*)"};
        QTest::newRow("immagini")
            << QList<FiltroFile>{{"Tutte le immagini", {"*.jpg", "*.jpeg", "*.gif", "*.wmf", "*.bmp", "*.ico"}}}
            << QStringList{"Tutte le immagini (*.jpg *.jpeg *.gif *.wmf *.bmp *.ico)"};
        // The shown list lacks *.jpeg and uses ";": the real masks take its place.
        QTest::newRow("elenco diverso")
            << QList<FiltroFile>{{"Immagini (*.bmp;*.jpg;*.gif;*.wmf)", {"*.bmp;*.jpg;*.gif;*.jpeg;*.wmf"}}}
            << QStringList{"Immagini (*.bmp *.jpg *.gif *.jpeg *.wmf)"};
        QTest::newRow("icone")
            << QList<FiltroFile>{{"Icons (*.ico)", {"*.ico"}}, {"Bitmaps (*.bmp)", {"*.bmp"}}}
            << QStringList{"Icons (*.ico)", "Bitmaps (*.bmp)"};
        // An empty description with no masks still yields a filter that matches everything.
        QTest::newRow("senza descrizione ne' maschere") << QList<FiltroFile>{{"", {}}} << QStringList{"(*)"};
    }
    void filtri()
    {
        QFETCH(QList<FiltroFile>, filtri);
        QFETCH(QStringList, attesi);
        QCOMPARE(FiltriQt(filtri), attesi);
    }

    // With an audio output a synchronous sound lasts its length; without one nothing plays and
    // nothing waits. Either way an asynchronous sound returns at once and no index, valid or
    // not, does harm.
    void suoniConOSenzaUscita()
    {
        // The audio output is a plugin that sits beside the test executable. Its Avvia call tells
        // whether this machine has a working output, and the expectations below follow from that.
        QPluginLoader modulo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("velumbo_audio")));
        auto *uscita = qobject_cast<UscitaAudio *>(modulo.instance());
        QVERIFY2(uscita, qPrintable(modulo.errorString()));
        const bool conUscita = uscita->Avvia(Tono(880, 50), 50);
        // The clap is the longest effect, 2910 ms according to test_suoni, so the gap between
        // waiting and not waiting is easy to measure.
        const std::optional<FormatoWav> applauso = LeggiWav(CaricaSuoni()[Effetto::Clap]);
        QVERIFY(applauso);
        const qint64 durata = DurataMs(*applauso);

        // Waits this long are timed by a coarse timer, which may end up to 5% early.
        const auto attesaGiusta = [conUscita](qint64 trascorsi, qint64 lunghezza) {
            // For the 3000 ms beep, a machine with an output must take at least 3000 * 95 / 100 =
            // 2850 ms. A machine without one must return in under 3000 ms.
            return conUscita ? trascorsi >= lunghezza * 95 / 100 : trascorsi < lunghezza;
        };
        QElapsedTimer orologio;
        orologio.start();
        piattaforma.SuonaEffetto(Effetto::Clap, false);
        QVERIFY2(attesaGiusta(orologio.restart(), durata), conUscita ? "plays" : "silent");
        piattaforma.Beep(880, 3000);
        QVERIFY2(attesaGiusta(orologio.restart(), 3000), conUscita ? "plays" : "silent");
        piattaforma.SuonaEffetto(Effetto::Clap, true);
        // The asynchronous clap must return well before the clap itself would have finished.
        QVERIFY(orologio.elapsed() < durata);

        // There are six effects, indices 0 to 5, so -1 and 6 fall just outside on each side. The
        // only check is that these calls return.
        for (int indice : {-1, 6}) {
            piattaforma.SuonaEffetto(indice, false);
            piattaforma.SuonaEffetto(indice, true);
        }
    }

    // pulsanti and icona are the platform's own enums. premuto is the QMessageBox button to click,
    // iconaQt and pulsantiQt are what the box must show, and risposta is what Messaggio must
    // return.
    void messaggio_data()
    {
        QTest::addColumn<int>("pulsanti");
        QTest::addColumn<int>("icona");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("premuto");
        QTest::addColumn<int>("iconaQt");
        QTest::addColumn<int>("pulsantiQt");
        QTest::addColumn<int>("risposta");
        QTest::newRow("ok") << int(Pulsanti::Ok) << int(Icona::Critico) << "Errore caricamento scheda"
                            << int(QMessageBox::Ok) << int(QMessageBox::Critical) << int(QMessageBox::Ok)
                            << int(Risposta::Ok);
        QTest::newRow("si no") << int(Pulsanti::SiNo) << int(Icona::Domanda) << ""
                               << int(QMessageBox::No) << int(QMessageBox::Question)
                               << int(QMessageBox::Yes | QMessageBox::No) << int(Risposta::No);
        QTest::newRow("si no annulla") << int(Pulsanti::SiNoAnnulla) << int(Icona::Avviso)
                                       << "ATTENZIONE: NON HAI SALVATO IL TUO LAVORO" << int(QMessageBox::Cancel) << int(QMessageBox::Warning)
                                       << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                       << int(Risposta::Annulla);
    }
    void messaggio()
    {
        QFETCH(int, pulsanti);
        QFETCH(int, icona);
        QFETCH(QString, titolo);
        QFETCH(int, premuto);
        QFETCH(int, iconaQt);
        QFETCH(int, pulsantiQt);
        QFETCH(int, risposta);
        Rispondi<QMessageBox>([&](QMessageBox *scatola) {
            QCOMPARE(scatola->text(), QStringLiteral("Salvare la scheda?"));
            // An empty title falls back to the application display name set in initTestCase.
            QCOMPARE(scatola->windowTitle(), titolo.isEmpty() ? QStringLiteral("Velumbo") : titolo);
            QCOMPARE(int(scatola->icon()), iconaQt);
            QCOMPARE(int(scatola->standardButtons()), pulsantiQt);
            // The whole title fits beside the title bar's icon and buttons.
            QFont grassetto = scatola->font();
            grassetto.setBold(true);
            // Bold is assumed for the title bar font. MarginiTitolo is the room the platform layer
            // sets aside for the title bar's icon and buttons.
            QVERIFY(scatola->width()
                    >= QFontMetrics(grassetto).horizontalAdvance(scatola->windowTitle()) + PiattaformaQt::MarginiTitolo);
            // Clicking a standard button ends the box's modal loop, and Messaggio turns that
            // button back into a Risposta.
            scatola->button(QMessageBox::StandardButton(premuto))->click();
        });
        QCOMPARE(int(piattaforma.Messaggio(QStringLiteral("Salvare la scheda?"), titolo, Pulsanti(pulsanti), Icona(icona))),
                 risposta);
    }

    // Only a click on "Sì" confirms: keys answer no or nothing, whichever a child presses.
    void confermaConClic_data()
    {
        QTest::addColumn<QKeySequence>("tasti");
        QTest::addColumn<bool>("chiudono");
        QTest::addColumn<QString>("clic");
        QTest::addColumn<bool>("confermato");
        QTest::newRow("Enter") << QKeySequence(QStringLiteral("Return")) << true << QString() << false;
        QTest::newRow("keypad Enter") << QKeySequence(QStringLiteral("Enter")) << true << QString() << false;
        QTest::newRow("Space") << QKeySequence(QStringLiteral("Space")) << true << QString() << false;
        QTest::newRow("Escape") << QKeySequence(QStringLiteral("Esc")) << true << QString() << false;
        // A bare S or Alt+S must neither answer nor close the box. Rispondi then closes it, and
        // the result must still be false.
        QTest::newRow("S") << QKeySequence(QStringLiteral("S")) << false << QString() << false;
        QTest::newRow("Alt+S") << QKeySequence(QStringLiteral("Alt+S")) << false << QString() << false;
        QTest::newRow("Tab, Space") << QKeySequence(QStringLiteral("Tab, Space")) << true << QString() << false;
        QTest::newRow("Shift+Tab, Enter") << QKeySequence(QStringLiteral("Shift+Tab, Return")) << true << QString() << false;
        QTest::newRow("Right, Space") << QKeySequence(QStringLiteral("Right, Space")) << true << QString() << false;
        QTest::newRow("click on No") << QKeySequence() << true << QStringLiteral("No") << false;
        QTest::newRow("click on Sì") << QKeySequence() << true << QStringLiteral("Sì") << true;
    }
    void confermaConClic()
    {
        QFETCH(QKeySequence, tasti);
        QFETCH(bool, chiudono);
        QFETCH(QString, clic);
        Rispondi<QMessageBox>([&](QMessageBox *scatola) {
            QCOMPARE(scatola->text(), QStringLiteral("Vuoi uscire da Velumbo?"));
            QCOMPARE(scatola->windowTitle(), QStringLiteral("Velumbo"));
            QStringList pulsanti;
            for (QAbstractButton *pulsante : scatola->buttons())
                pulsanti.append(pulsante->text());
            // Sorted, so the check does not depend on the order in which the style lays the
            // buttons out.
            pulsanti.sort();
            QCOMPARE(pulsanti, (QStringList{QStringLiteral("No"), QStringLiteral("Sì")}));
            // Each step of a multi-key sequence is sent in turn to the box's window. Tab or arrow
            // keys can move focus onto "Sì", and pressing Space or Enter there must still not
            // confirm.
            for (int i = 0; i < tasti.count(); ++i)
                QTest::keyClick(scatola->windowHandle(), tasti[i].key(), tasti[i].keyboardModifiers());
            for (QAbstractButton *pulsante : scatola->buttons())
                if (pulsante->text() == clic)
                    QTest::mouseClick(pulsante, Qt::LeftButton);
            // Whether the box closed is checked before Rispondi gets the chance to close it.
            QCOMPARE(scatola->isVisible(), !chiudono);
        });
        // QTEST compares against the "confermato" column of the current row. Only the click on
        // "Sì" expects true.
        QTEST(piattaforma.ConfermaConClic(QStringLiteral("Vuoi uscire da Velumbo?")), "confermato");
    }

    void domanda_data()
    {
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<std::optional<QString>>("atteso");
        QTest::newRow("conferma") << true << std::optional<QString>(QStringLiteral("GATTO"));
        QTest::newRow("annulla") << false << std::optional<QString>();
    }
    void domanda()
    {
        QFETCH(bool, conferma);
        QFETCH(std::optional<QString>, atteso);
        Rispondi<QInputDialog>([&](QInputDialog *dialogo) {
            QCOMPARE(dialogo->labelText(), QStringLiteral("Parola:"));
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Velumbo"));
            // The third argument of Domanda is the text shown in the field when the dialog opens.
            QCOMPARE(dialogo->textValue(), QStringLiteral("CANE"));
            dialogo->setTextValue(QStringLiteral("GATTO"));
            // The text is changed on both rows, so the cancel row shows that a rejected dialog
            // returns no value and not the edited text.
            conferma ? dialogo->accept() : dialogo->reject();
        });
        QCOMPARE(piattaforma.Domanda(QStringLiteral("Parola:"), QString(), QStringLiteral("CANE")), atteso);
    }

    // Three filters, the second shown first; the user picks the third and a file.
    void apriFile()
    {
        QTemporaryDir cartella;
        QFile(cartella.filePath(QStringLiteral("gatto.ico"))).open(QIODevice::WriteOnly);
        // Open dialog (false), its title, three filters, the second of them shown first (index 1),
        // default extension, starting folder, and no suggested name.
        const DialogoFile richiesta{false, QStringLiteral("Cerca nuove schede"),
                                    {{"Schede (*.crd)", {"*.crd"}}, {"Immagini", {"*.jpg;*.gif"}}, {"Tutti i file", {"*.*"}}},
                                    1, "crd", cartella.path(), {}};
        Rispondi<QFileDialog>([&](QFileDialog *dialogo) {
            QCOMPARE(dialogo->windowTitle(), richiesta.titolo);
            QCOMPARE(dialogo->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(dialogo->directory().absolutePath(), QDir(cartella.path()).absolutePath());
            // The mask written as "*.jpg;*.gif" is split at ";" and shown as a blank-separated
            // list.
            QCOMPARE(dialogo->selectedNameFilter(), QStringLiteral("Immagini (*.jpg *.gif)"));
            // Qt read the masks out of the filter text.
            auto *modello = dialogo->findChild<QFileSystemModel *>();
            QVERIFY(modello);
            QCOMPARE(modello->nameFilters(), (QStringList{"*.jpg", "*.gif"}));
            // In Qt form the "*.*" mask of the third filter is "*". Only that filter lets
            // gatto.ico show up.
            dialogo->selectNameFilter(QStringLiteral("Tutti i file (*)"));
            QCOMPARE(modello->nameFilters(), QStringList{"*"});
            dialogo->selectFile(cartella.filePath(QStringLiteral("gatto.ico")));
            static_cast<QDialog *>(dialogo)->accept(); // protected in QFileDialog
        });
        const std::optional<SceltaFile> scelta = piattaforma.ScegliFile(richiesta);
        QVERIFY(scelta);
        QCOMPARE(QFileInfo(scelta->percorso).fileName(), QStringLiteral("gatto.ico"));
        // The index counts from 0 in the order given, so the third filter is 2 whichever filter
        // was shown first.
        QCOMPARE(scelta->indiceFiltro, 2);
    }

    // The file dialog speaks Italian, sizes and dates included, and shows each column whole.
    void fileInItaliano()
    {
        QTemporaryDir cartella;
        QFile file(cartella.filePath(QStringLiteral("Parole con l'accento.crd")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("12345");
        file.close();
        const QDateTime modificato = QFileInfo(file).lastModified();
        Rispondi<QFileDialog>([&](QFileDialog *dialogo) {
            auto *vista = dialogo->findChild<QTreeView *>(QStringLiteral("treeView"));
            auto *modello = dialogo->findChild<QFileSystemModel *>();
            QVERIFY(vista && modello);
            QStringList intestazioni;
            for (int colonna = 0; colonna < 4; ++colonna)
                intestazioni.append(modello->headerData(colonna, Qt::Horizontal).toString());
            QCOMPARE(intestazioni, (QStringList{"Nome", "Dimensione", "Tipo", "Data di modifica"}));
            // QFileSystemModel loads folders in the background, so this waits for the one file to
            // appear before its row is read.
            QTRY_COMPARE(modello->rowCount(modello->index(cartella.path())), 1);
            const QModelIndex riga = modello->index(file.fileName());
            // Five bytes were written, and the size column must use the Italian unit.
            QCOMPARE(riga.siblingAtColumn(1).data().toString(), QStringLiteral("5 byte"));
            QCOMPARE(riga.siblingAtColumn(3).data().toString(),
                     QLocale(QLocale::Italian, QLocale::Italy).toString(modificato, QLocale::ShortFormat));
            QVERIFY(riga.siblingAtColumn(2).data().toString() != QStringLiteral("unknown"));
            QHeaderView *intestazione = vista->header();
            for (int colonna = 0; colonna < 4; ++colonna)
                QTRY_VERIFY(intestazione->sectionSize(colonna)
                            >= std::max(static_cast<QAbstractItemView *>(vista)->sizeHintForColumn(colonna),
                                        intestazione->sectionSizeHint(colonna)));
            dialogo->reject();
        });
        // No filters are given here, and a dialog closed with reject returns no choice.
        QVERIFY(!piattaforma.ScegliFile(DialogoFile{false, QStringLiteral("Cerca nuove schede"), {}, 0, {}, cartella.path(), {}}));
    }

    // A name typed without extension takes the one of the filter the user left selected.
    void salvaFile_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("nome");
        QTest::newRow("icone") << 0 << "Nuova scheda.ico";
        QTest::newRow("bitmap") << 1 << "Nuova scheda.bmp";
    }
    void salvaFile()
    {
        QFETCH(int, filtro);
        QFETCH(QString, nome);
        QTemporaryDir cartella;
        // Save dialog with no title, filter 0 shown first, and an extension given with its leading
        // dot.
        const DialogoFile richiesta{true, {}, {{"Icons (*.ico)", {"*.ico"}}, {"Bitmaps (*.bmp)", {"*.bmp"}}},
                                    0, ".ico", cartella.path(), QStringLiteral("Nuova scheda")};
        Rispondi<QFileDialog>([&](QFileDialog *dialogo) {
            QCOMPARE(dialogo->acceptMode(), QFileDialog::AcceptSave);
            // Qt's default suffix has no dot, so ".ico" must reach Qt as "ico".
            QCOMPARE(dialogo->defaultSuffix(), QStringLiteral("ico"));
            QCOMPARE(dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("Nuova scheda"));
            // The user steps through the filters with the keyboard, as with the mouse.
            auto *tipi = dialogo->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(tipi);
            // From Icons, 0 presses leave Icons selected and 1 press moves to Bitmaps, the same as
            // picking with the mouse.
            for (int i = 0; i < filtro; ++i)
                QTest::keyClick(tipi, Qt::Key_Down);
            static_cast<QDialog *>(dialogo)->accept(); // protected in QFileDialog
        });
        const std::optional<SceltaFile> scelta = piattaforma.ScegliFile(richiesta);
        QVERIFY(scelta);
        // The typed name has no extension, so the result takes the selected filter's extension and
        // is an absolute path, for example "Nuova scheda.bmp" for filter 1.
        QCOMPARE(scelta->percorso, QDir(cartella.path()).absoluteFilePath(nome));
        QCOMPARE(scelta->indiceFiltro, filtro);
    }

    void annullaFile()
    {
        Rispondi<QFileDialog>([](QFileDialog *dialogo) { dialogo->reject(); });
        // A default DialogoFile with every field empty must still open a dialog that can be
        // cancelled.
        QVERIFY(!piattaforma.ScegliFile(DialogoFile{}));
    }

    void colore_data()
    {
        QTest::addColumn<bool>("conferma");
        QTest::newRow("conferma") << true;
        QTest::newRow("annulla") << false;
    }
    void colore()
    {
        QFETCH(bool, conferma);
        ColoriPersonalizzati personalizzati;
        // Sixteen distinct values, from 0xFFFFFF at i = 0 down to 0x0F0F0F at i = 15, so a colour
        // in the wrong slot is caught.
        for (int i = 0; i < 16; ++i)
            personalizzati[i] = 0xFFFFFF - 0x101010 * i;
        const ColoriPersonalizzati prima = personalizzati;
        const Colore iniziale = RGB(85, 106, 142);
        Rispondi<QColorDialog>([&](QColorDialog *dialogo) {
            QCOMPARE(DaQColor(dialogo->currentColor()), iniziale);
            for (int i = 0; i < 16; ++i)
                QCOMPARE(DaQColor(QColorDialog::customColor(i)), prima[i]);
            QColorDialog::setCustomColor(5, QColor(255, 0, 0));
            dialogo->setCurrentColor(QColor(0, 128, 255));
            conferma ? dialogo->accept() : dialogo->reject();
        });
        // The custom colours are passed by reference and changed only when the user confirms.
        const std::optional<Colore> scelto = piattaforma.ScegliColore(iniziale, personalizzati, true);
        ColoriPersonalizzati attesi = prima;
        if (conferma) {
            QCOMPARE(scelto, std::optional<Colore>(RGB(0, 128, 255)));
            attesi[5] = RGB(255, 0, 0);
        } else {
            QVERIFY(!scelto);
        }
        // On cancel the array stays as it was, even though the dialog's own slot 5 was changed to
        // red.
        QCOMPARE(personalizzati, attesi);
    }

    void menu_data()
    {
        QTest::addColumn<int>("scelta"); // position in the list, 0 = none
        // Positions count the separator, so 3 is "Piccolo", the item after it.
        QTest::newRow("dopo il separatore") << 3;
        QTest::newRow("spuntata") << 1;
        QTest::newRow("nessuna") << 0;
    }
    void menu()
    {
        QFETCH(int, scelta);
        // From the checks below, the fields after the text are checked, disabled and separator, in
        // that order.
        const QList<VoceMenu> voci{{"Grande", true}, {"", false, false, true}, {"Piccolo"}, {"Bloccato", false, true}};
        Rispondi<QMenu>([&](QMenu *menu) {
            const QList<QAction *> azioni = menu->actions();
            QCOMPARE(azioni.size(), voci.size());
            for (qsizetype i = 0; i < voci.size(); ++i) {
                QCOMPARE(azioni[i]->isSeparator(), voci[i].separatore);
                QCOMPARE(azioni[i]->isChecked(), voci[i].spuntata);
                QCOMPARE(azioni[i]->isEnabled(), !voci[i].disabilitata);
                if (!voci[i].separatore)
                    QCOMPARE(azioni[i]->text(), voci[i].testo);
            }
            if (scelta > 0)
                menu->setActiveAction(azioni[scelta - 1]);
            // Return triggers the active action and Escape closes the menu without a choice.
            QTest::keyClick(menu, scelta > 0 ? Qt::Key_Return : Qt::Key_Escape);
        });
        // Menu returns the 1-based position of the chosen item, or 0 when nothing was chosen.
        QCOMPARE(piattaforma.Menu(QPoint(100, 100), voci), scelta);
    }

    // Whatever the text, it reaches the synthesizer whole, as one argument after the options end.
    void argomentiVoce_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::newRow("accented") << QStringLiteral("caffè");
        QTest::newRow("blank inside") << QStringLiteral("la città");
        QTest::newRow("like an option") << QStringLiteral("-w /tmp/x.wav");
        QTest::newRow("like a command") << QStringLiteral("sole; rm -rf ~");
    }

    void argomentiVoce()
    {
        QFETCH(QString, testo);
        // "--" ends the options, so text starting with "-w" is not read as one. The text is a
        // single list element, so neither blanks nor ";" split it.
        QCOMPARE(PiattaformaQt::ArgomentiVoce(testo),
                 (QStringList{QStringLiteral("-v"), QStringLiteral("it"), QStringLiteral("--"), testo}));
    }
};

// QTEST_MAIN creates a full QApplication, which the dialogs need. The .moc include is required
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestPiattaformaQt)
#include "test_piattaformaqt.moc"
