/*
 * Tests how program settings pass between the Velumbo.ini file and StatoProgramma. WRini reads and
 * writes keys in one section of the file, PredefinitoIni supplies per-key defaults,
 * LeggiImpostazioni and LeggiZoom parse the file into the state, and ScriviImpostazioni writes the
 * state back. Every test works on a file in one temporary folder, which init empties before each
 * test and data row. Reads start from StatoDiverso, so a row shows which values came from the
 * file, which from defaults and which stayed as they were.
 */
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "support/contenutofile.h"

#include "formati/fileini.h"
#include "formati/percorsi.h"
#include "formati/wrini.h"
#include "model/impostazioni.h"
#include "model/statoprogramma.h"

namespace {
// Values unlike every default, so a test sees which variables a read changed.
StatoProgramma StatoDiverso()
{
    StatoProgramma stato;
    stato.ContaAvvii = 5;
    stato.ImmaginiProporzionate = false;
    stato.MaxRighe = 7;
    stato.Voce = false;
    stato.ColoreTrasparente = 1;
    stato.SfondoBmp = 2;
    stato.LivelliUndo = 3;
    stato.Zoom = 200;
    stato.Minuscole = true;
    stato.Blocco = true;
    return stato;
}
} // namespace

class TestImpostazioni : public QObject {
    Q_OBJECT

    QTemporaryDir cartella;

    // Every WRini here is built on the temporary folder, so this is the file it reads and writes.
    QString PercorsoIni() const { return cartella.filePath(QStringLiteral("Velumbo.ini")); }

    void Prepara(const QByteArray &contenuto) { QVERIFY(ScriviContenuto(PercorsoIni(), contenuto)); }

    QByteArray Contenuto() const { return ::Contenuto(PercorsoIni()); }

private slots:
    // Test mode points QStandardPaths at test locations, so nothing touches the user's own
    // settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each test function and each data row. Deleting the file makes every row start
    // with no settings at all.
    void init()
    {
        QVERIFY(cartella.isValid());
        QFile::remove(PercorsoIni());
    }

    void percorsoESezione()
    {
        WRini ini(cartella.path());
        // IniPath is the folder joined with the fixed name Velumbo.ini.
        QCOMPARE(ini.IniPath(), UnisciPercorso(cartella.path(), QStringLiteral("Velumbo.ini")));
        QVERIFY(ini.ScriviINI(QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(ini.Sezione, QStringLiteral("Option"));
        // Writes end lines with CRLF and go to the section Option when none was chosen.
        QCOMPARE(Contenuto(), QByteArray("[Option]\r\nk=v\r\n"));
        // Clearing Sezione shows that a read also falls back to Option and puts that name back
        // into Sezione.
        ini.Sezione.clear();
        QCOMPARE(ini.LeggiINI(QStringLiteral("k"), QString()), QStringLiteral("v"));
        QCOMPARE(ini.Sezione, QStringLiteral("Option"));
    }

    void altroScrittoreVisto()
    {
        WRini ini(cartella.path());
        ini.Sezione = QStringLiteral("PATH");
        QVERIFY(ini.ScriviINI(QStringLiteral("Count"), QStringLiteral("1")));
        QCOMPARE(ini.LeggiINI(QStringLiteral("Count"), QString()), QStringLiteral("1"));
        // A second writer changes the file behind WRini's back. The next read sees 9, so a read
        // goes to the file and not to a value kept from the earlier write.
        QVERIFY(FileIni(PercorsoIni()).Scrivi(QStringLiteral("PATH"), QStringLiteral("Count"), QStringLiteral("9")));
        QCOMPARE(ini.LeggiINI(QStringLiteral("Count"), QString()), QStringLiteral("9"));
    }

    void predefiniti()
    {
        QCOMPARE(PredefinitoIni(QStringLiteral("EDITOR"), QStringLiteral("Griglia")), QStringLiteral("1"));
        // Section names match whatever their case.
        QCOMPARE(PredefinitoIni(QStringLiteral("editor"), QStringLiteral("status")), QStringLiteral("1"));
        QCOMPARE(PredefinitoIni(QStringLiteral("COLORS"), QStringLiteral("0")), QStringLiteral("16777215"));
        QCOMPARE(PredefinitoIni(QStringLiteral("COLORS"), QStringLiteral("15")), QStringLiteral("986895"));
        // A key without a default gives an empty string, which is why Count is left alone when the
        // file is missing.
        QCOMPARE(PredefinitoIni(QStringLiteral("PATH"), QStringLiteral("Count")), QString());
    }

    void leggiSenzaFile()
    {
        WRini ini(cartella.path());
        StatoProgramma stato = StatoDiverso();
        LeggiImpostazioni(ini, stato);
        QCOMPARE(stato.ContaAvvii, 5); // Count has no default: the count stays
        QCOMPARE(stato.ImmaginiProporzionate, true);
        QCOMPARE(stato.MaxRighe, 20);
        QCOMPARE(stato.Voce, true);
        // Colore keeps red in the low byte. RGB(85, 106, 142) is 0x8E6A55, the 9333333 of the rows
        // below, and RGB(192, 192, 192) is 12632256.
        QCOMPARE(stato.ColoreTrasparente, RGB(85, 106, 142));
        QCOMPARE(stato.SfondoBmp, RGB(192, 192, 192));
        QCOMPARE(stato.LivelliUndo, 50);
        QCOMPARE(stato.Minuscole, false);
        QCOMPARE(stato.Blocco, false);
        // A read without a file leaves the file uncreated.
        QVERIFY(!QFile::exists(PercorsoIni()));
    }

    void leggi_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<int>("conta");
        QTest::addColumn<bool>("proporzionate");
        QTest::addColumn<int>("maxRighe");
        QTest::addColumn<int>("trasparente");
        QTest::addColumn<int>("sfondo");
        QTest::addColumn<int>("undo");
        QTest::addColumn<bool>("voce");

        // The sections are PATH, SETTING and EDITOR. These rows end lines with LF alone, and they
        // are read as well as the CRLF the writer uses.
        QTest::newRow("all keys")
            << QByteArray("[PATH]\nCount=12\n[SETTING]\nAdjust=0\nMaxItem=40\nVoce=0\n[EDITOR]\nTrasparente=255\nSfondoBMP=-1\nLivelliUndo=9\n")
            << 12 << false << 40 << 255 << -1 << 9 << false;
        // A key that is present but not a whole number keeps StatoDiverso's value, while a missing
        // key takes its default.
        QTest::newRow("not numbers keep the earlier values")
            << QByteArray("[PATH]\nCount=x\n[SETTING]\nAdjust=vero\nMaxItem=abc\nVoce=on\n[EDITOR]\nTrasparente=1.5\nSfondoBMP=&HFF\nLivelliUndo=\n")
            << 5 << false << 7 << 1 << 2 << 3 << false;
        // Rows without Count, MaxItem or the EDITOR keys show the defaults 20, 9333333, 12632256
        // and 50, with Count staying at 5. Voce and Adjust count as on for any non-zero value.
        QTest::newRow("Voce -1 is on") << QByteArray("[SETTING]\nAdjust=0\nVoce=-1\n") << 5 << false << 20 << 9333333 << 12632256 << 50 << true;
        QTest::newRow("any non-zero Voce is on") << QByteArray("[SETTING]\nAdjust=0\nVoce=2\n") << 5 << false << 20 << 9333333 << 12632256 << 50 << true;
        QTest::newRow("any non-zero Adjust is true") << QByteArray("[SETTING]\nAdjust=5\n") << 5 << true << 20 << 9333333 << 12632256 << 50 << true;
        QTest::newRow("Adjust -1 is true") << QByteArray("[SETTING]\nAdjust=-1\n") << 5 << true << 20 << 9333333 << 12632256 << 50 << true;
        // MaxItem is held to the range 1 to 255 after it is read.
        QTest::newRow("MaxItem 300 held to 255") << QByteArray("[SETTING]\nMaxItem=300\nAdjust=0\n") << 5 << false << 255 << 9333333 << 12632256 << 50 << true;
        QTest::newRow("MaxItem 0 held to 1") << QByteArray("[SETTING]\nMaxItem=0\nAdjust=0\n") << 5 << false << 1 << 9333333 << 12632256 << 50 << true;
        QTest::newRow("MaxItem -4 held to 1") << QByteArray("[SETTING]\nMaxItem=-4\nAdjust=0\n") << 5 << false << 1 << 9333333 << 12632256 << 50 << true;
        // MaxItem and LivelliUndo are read as 16-bit values. 32768 and -32769 do not fit, so they
        // keep 7 and 3. 32767 and -32768 do fit, and are then held to 255 and 0.
        QTest::newRow("16-bit keys past 16 bits")
            << QByteArray("[SETTING]\nMaxItem=32768\nAdjust=0\n[EDITOR]\nLivelliUndo=-32769\n") << 5 << false << 7 << 9333333 << 12632256 << 3 << true;
        QTest::newRow("16-bit keys at their limits, a negative undo limit as 0")
            << QByteArray("[SETTING]\nMaxItem=32767\nAdjust=0\n[EDITOR]\nLivelliUndo=-32768\n") << 5 << false << 255 << 9333333 << 12632256 << 0 << true;
        // Count and Trasparente are read as 32-bit values, so one past either end keeps the
        // earlier 5 and 1.
        QTest::newRow("32-bit keys past 32 bits")
            << QByteArray("[PATH]\nCount=2147483648\n[SETTING]\nAdjust=0\n[EDITOR]\nTrasparente=-2147483649\n") << 5 << false << 20 << 1 << 12632256 << 50 << true;
    }

    void leggi()
    {
        QFETCH(QByteArray, contenuto);
        Prepara(contenuto);
        WRini ini(cartella.path());
        StatoProgramma stato = StatoDiverso();
        LeggiImpostazioni(ini, stato);
        // The casts make each value's type match the int column that QTEST reads.
        QTEST(int(stato.ContaAvvii), "conta");
        QTEST(stato.ImmaginiProporzionate, "proporzionate");
        QTEST(stato.MaxRighe, "maxRighe");
        QTEST(int(stato.ColoreTrasparente), "trasparente");
        QTEST(int(stato.SfondoBmp), "sfondo");
        QTEST(stato.LivelliUndo, "undo");
        QTEST(stato.Voce, "voce");
    }

    // The settings of the dialog's "Schermo" page.
    void leggiSchermo_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("minuscole");
        QTest::addColumn<bool>("blocco");
        // Zoom is a percentage from 100 to 300. Outside that range, not a number, or missing, it
        // becomes -1, even over StatoDiverso's 200.
        QTest::newRow("missing: automatic, capitals, free") << QByteArray("[SETTING]\nVoce=0\n") << -1 << false << false;
        QTest::newRow("a percentage") << QByteArray("[SETTING]\nZoom=150\n") << 150 << false << false;
        QTest::newRow("below 100 is automatic") << QByteArray("[SETTING]\nZoom=99\n") << -1 << false << false;
        QTest::newRow("above 300 is automatic") << QByteArray("[SETTING]\nZoom=301\n") << -1 << false << false;
        QTest::newRow("not a number is automatic") << QByteArray("[SETTING]\nZoom=grande\n") << -1 << false << false;
        // Minuscole and Blocco are on for 1 and -1 and off for 0. When missing they are off.
        QTest::newRow("small letters 1") << QByteArray("[SETTING]\nMinuscole=1\n") << -1 << true << false;
        QTest::newRow("small letters -1") << QByteArray("[SETTING]\nMinuscole=-1\n") << -1 << true << false;
        QTest::newRow("small letters 0") << QByteArray("[SETTING]\nMinuscole=0\nZoom=200\n") << 200 << false << false;
        QTest::newRow("exit locked 1") << QByteArray("[SETTING]\nBlocco=1\n") << -1 << false << true;
        QTest::newRow("exit locked -1") << QByteArray("[SETTING]\nBlocco=-1\n") << -1 << false << true;
        // StatoDiverso has small letters and the lock on.
        QTest::newRow("not numbers: kept") << QByteArray("[SETTING]\nMinuscole=si\nBlocco=si\n") << -1 << true << true;
    }

    void leggiSchermo()
    {
        QFETCH(QByteArray, contenuto);
        Prepara(contenuto);
        WRini ini(cartella.path());
        StatoProgramma stato = StatoDiverso();
        LeggiImpostazioni(ini, stato);
        QTEST(stato.Zoom, "zoom");
        // LeggiZoom reads the same key on its own and must agree with what LeggiImpostazioni
        // stored.
        QTEST(LeggiZoom(ini), "zoom");
        QTEST(stato.Minuscole, "minuscole");
        QTEST(stato.Blocco, "blocco");
    }

    void scriviFile()
    {
        WRini ini(cartella.path());
        const StatoProgramma stato;
        ScriviImpostazioni(ini, stato);
        // Sections come out in the order SETTING, PATH, EDITOR, with CRLF line ends and a blank
        // line between sections. True is written as -1 and false as 0.
        QCOMPARE(Contenuto(), QByteArray("[SETTING]\r\nAdjust=-1\r\nMaxItem=20\r\nVoce=-1\r\nMinuscole=0\r\nZoom=-1\r\nBlocco=0\r\n\r\n"
                                         "[PATH]\r\nCount=1\r\n\r\n"
                                         "[EDITOR]\r\nTrasparente=9333333\r\nSfondoBMP=12632256\r\nLivelliUndo=50\r\n"));
    }

    void scriviERileggi_data()
    {
        QTest::addColumn<bool>("proporzionate");
        QTest::addColumn<int>("maxRighe");
        QTest::addColumn<int>("conta");
        QTest::addColumn<int>("trasparente");
        QTest::addColumn<int>("undo");
        QTest::addColumn<int>("contaRiletta");
        // Count is written as the count plus one: counts of 0, 41 and 7 are read back as 1, 42 and
        // 8.
        QTest::newRow("defaults, first run") << true << 20 << 0 << 9333333 << 50 << 1;
        QTest::newRow("changed") << false << 255 << 41 << 0xFFFFFF << 1 << 42;
        QTest::newRow("negative colour") << true << 1 << 7 << -1 << 32767 << 8;
        // A count that would not read back is not written: the earlier Count stays.
        QTest::newRow("count at the 32-bit limit") << true << 20 << 2147483647 << 0 << 50 << 99;
    }

    void scriviERileggi()
    {
        QFETCH(bool, proporzionate);
        QFETCH(int, maxRighe);
        QFETCH(int, conta);
        QFETCH(int, trasparente);
        QFETCH(int, undo);
        // The file already holds Count=99, so a row that skips writing Count reads 99 back.
        Prepara("[PATH]\r\nCount=99\r\n");
        WRini ini(cartella.path());
        StatoProgramma scritto;
        scritto.ImmaginiProporzionate = proporzionate;
        scritto.MaxRighe = maxRighe;
        // Each flag is tied to proporzionate or its opposite, so every row turns some flags on and
        // others off.
        scritto.Voce = !proporzionate;
        scritto.ContaAvvii = conta;
        scritto.ColoreTrasparente = trasparente;
        // XOR with 0x123456 makes the two colours differ in every row, so a swap between them
        // would be caught. For -1 it also gives a negative value.
        scritto.SfondoBmp = trasparente ^ 0x123456;
        scritto.LivelliUndo = undo;
        scritto.Minuscole = proporzionate;
        scritto.Blocco = !proporzionate;
        ScriviImpostazioni(ini, scritto);

        // Starting from StatoDiverso shows that each value comes from the file and not from what
        // was there before.
        StatoProgramma letto = StatoDiverso();
        LeggiImpostazioni(ini, letto);
        QCOMPARE(letto.ImmaginiProporzionate, proporzionate);
        QCOMPARE(letto.MaxRighe, maxRighe);
        QCOMPARE(letto.Voce, !proporzionate);
        QCOMPARE(letto.Minuscole, proporzionate);
        QCOMPARE(letto.Blocco, !proporzionate);
        QTEST(int(letto.ContaAvvii), "contaRiletta");
        QCOMPARE(letto.ColoreTrasparente, trasparente);
        QCOMPARE(letto.SfondoBmp, trasparente ^ 0x123456);
        QCOMPARE(letto.LivelliUndo, undo);
        // The writer adds no COLORS section.
        QVERIFY(!Contenuto().contains("[COLORS]"));
    }
};

QTEST_GUILESS_MAIN(TestImpostazioni)
#include "test_impostazioni.moc"
