/*
 * Checks how VociMenu turns menu strings into VoceMenu entries: a lone "-" makes a separator, "#"
 * marks an entry as ticked and "@" as disabled, with the marks blanked or removed as the rows
 * show, blanks kept otherwise.
 */
#include <QTest>

#include "cards/vocimenu.h"

// Needed for VoceMenu to serve as a QTest data column.
Q_DECLARE_METATYPE(VoceMenu)

class TestVociMenu : public QObject {
    Q_OBJECT
private slots:
    void menuAiuto();
    void voce_data();
    void voce();
};

namespace {
VoceMenu Testo(const QString &testo, bool spuntata = false, bool disabilitata = false)
{
    // Fields in order: text, ticked, disabled, separator.
    return {testo, spuntata, disabilitata, false};
}

// A separator carries no text and no marks.
const VoceMenu Separatore{QString(), false, false, true};
} // namespace

void TestVociMenu::menuAiuto()
{
    const QList<VoceMenu> voci = VociMenu({"&Contenuto         F1", "-", "&Info programma"});
    const QList<VoceMenu> attese{Testo("&Contenuto         F1"), Separatore, Testo("&Info programma")};
    QCOMPARE(voci, attese);
}

void TestVociMenu::voce_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<VoceMenu>("attesa");

    QTest::newRow("semplice, spazi tenuti") << " Cambia disegno " << Testo(" Cambia disegno ");
    // The "#" becomes a blank rather than being removed.
    QTest::newRow("# in testa") << "#Grassetto" << Testo(" Grassetto", true);
    QTest::newRow("# in coda") << "Voce#" << Testo("Voce ", true);
    // Only the first "#" is blanked; the second stays.
    QTest::newRow("solo il primo #") << "Due ## segni" << Testo("Due  # segni", true);
    // The mark's position in the trimmed text is applied to the whole text: with leading
    // blanks the blank lands that many characters early.
    QTest::newRow("# dopo spazi iniziali") << "  #Uno" << Testo("  #Uno", true);
    // In the trimmed "Uno#" the mark is at index 3, so index 3 of "  Uno#", the "n", is blanked.
    QTest::newRow("# in coda dopo spazi iniziali") << "  Uno#" << Testo("  U o#", true);
    QTest::newRow("@ in testa") << "@Spento" << Testo("Spento", false, true);
    // The "@" sits at index 6 of "Spento@"; index 6 of the whole text, the "t", is blanked, and
    // the result loses its leading blanks.
    QTest::newRow("@ dopo spazi iniziali") << "  Spento@" << Testo("Spen o@", false, true);
    QTest::newRow("# e @") << "Tre@#" << Testo("Tre", true, true);
    // The "#" turned into a blank shifts the trimmed text under the "@".
    QTest::newRow("#@ in testa") << "#@Due" << Testo("@Due", true, true);
    QTest::newRow("separatore") << "-" << Separatore;
    QTest::newRow("separatore con spazi") << "  -  " << Separatore;
    // A marked "-" is still a plain separator, not ticked.
    QTest::newRow("separatore spuntato") << "#-" << Separatore;
    // Only a single dash makes a separator.
    QTest::newRow("due trattini") << "--" << Testo("--");
    QTest::newRow("vuoto") << "" << Testo("");
}

void TestVociMenu::voce()
{
    QFETCH(QString, testo);
    QFETCH(VoceMenu, attesa);
    const QList<VoceMenu> voci = VociMenu({testo});
    QCOMPARE(voci.size(), 1);
    // Fields are compared one by one so a failure names the field that differs.
    QCOMPARE(voci[0].testo, attesa.testo);
    QCOMPARE(voci[0].spuntata, attesa.spuntata);
    QCOMPARE(voci[0].disabilitata, attesa.disabilitata);
    QCOMPARE(voci[0].separatore, attesa.separatore);
}

QTEST_GUILESS_MAIN(TestVociMenu)
#include "test_vocimenu.moc"
