/*
 * Exercises FileIni, which reads and writes single keys of an ini file given by path, against
 * files prepared byte by byte in a temporary folder. Leggi is checked for case-insensitive lookup,
 * trimming of blanks and quotes, first-match rules, Windows-1252 decoding and a 254-character cut.
 * Scrivi is checked for in-place replacement that keeps every other byte, for appending with CRLF,
 * and for refusing unencodable or multi-line text. It is also checked for failing without damage
 * when the path is blocked, is not a regular file, is too large or the disk fills. MotivoNonLetto
 * gives the reason a file was not read, and is empty when it was read.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "support/contenutofile.h"
#include "support/limitefile.h"

#include "formati/fileini.h"

class TestFileIni : public QObject {
    Q_OBJECT

    QTemporaryDir cartella;

    QString Percorso() const { return cartella.filePath(QStringLiteral("prova.ini")); }

    // Truncate makes the prepared bytes the whole file even if a longer one stood there.
    void Prepara(const QByteArray &contenuto)
    {
        QFile file(Percorso());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contenuto);
    }

    QByteArray Contenuto() const { return ::Contenuto(Percorso()); }

private slots:
    void init()
    {
        QVERIFY(cartella.isValid());
        // scritturaFallita may leave either a file or a folder named prova.ini, so both are
        // removed before every test.
        QFile::remove(Percorso());
        QDir(Percorso()).removeRecursively();
    }

    void leggi_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("atteso");

        // Keys and values carry spaces and tabs around them, next to a comment and a blank line,
        // to show exactly what is trimmed.
        const QByteArray base = "; settings\r\n[SETTING]\r\nMaxItem=30\r\n  Adjust  =   0  \r\n\r\n[EDITOR]\r\nLivelliUndo=\t12\t\r\n";
        QTest::newRow("plain") << base << "SETTING" << "MaxItem" << "30";
        QTest::newRow("blanks around key and value") << base << "SETTING" << "Adjust" << "0";
        QTest::newRow("tabs around value") << base << "EDITOR" << "LivelliUndo" << "12";
        QTest::newRow("section in other case") << base << "setting" << "MaxItem" << "30";
        QTest::newRow("key in other case") << base << "SETTING" << "maxitem" << "30";
        QTest::newRow("key of another section") << base << "EDITOR" << "MaxItem" << "default";
        QTest::newRow("missing key") << base << "SETTING" << "Count" << "default";
        QTest::newRow("missing section") << base << "PATH" << "Count" << "default";
        QTest::newRow("empty file") << QByteArray() << "PATH" << "Count" << "default";
        QTest::newRow("LF line ends") << QByteArray("[A]\nx=1\ny=2\n") << "A" << "y" << "2";
        QTest::newRow("no final line end") << QByteArray("[A]\r\nx=7") << "A" << "x" << "7";
        QTest::newRow("blanks inside section header") << QByteArray(" [ A ] \nx=1\n") << "a" << "x" << "1";
        // A key before the first section header belongs to no section.
        QTest::newRow("key before any section") << QByteArray("x=1\n[A]\n") << "A" << "x" << "default";
        QTest::newRow("commented key") << QByteArray("[A]\n;x=1\n") << "A" << "x" << "default";
        QTest::newRow("empty value is a value") << QByteArray("[A]\nx=\n") << "A" << "x" << "";
        QTest::newRow("equals sign inside value") << QByteArray("[A]\nx=a=b\n") << "A" << "x" << "a=b";
        // Only the first occurrence counts, both of a key in a section and of a repeated section,
        // so x in the second [A] is never found.
        QTest::newRow("first of two keys") << QByteArray("[A]\nx=1\nx=2\n") << "A" << "x" << "1";
        QTest::newRow("first of two sections") << QByteArray("[A]\ny=1\n[B]\n[A]\nx=2\n") << "A" << "x" << "default";
        // A value fully enclosed in matching quotes loses them but keeps the blanks inside; a lone
        // quote stays.
        QTest::newRow("double quotes dropped") << QByteArray("[A]\nx=\" 5 \"\n") << "A" << "x" << " 5 ";
        QTest::newRow("single quotes dropped") << QByteArray("[A]\nx='5'\n") << "A" << "x" << "5";
        QTest::newRow("unmatched quote kept") << QByteArray("[A]\nx=\"5\n") << "A" << "x" << "\"5";
        // Bytes are read as Windows-1252, and the section match ignores case beyond ASCII too.
        QTest::newRow("Windows-1252 bytes") << QByteArray("[Citt\xe0]\nx=\x80 per\xf2\n") << "CITT\u00c0" << "x" << "\u20ac per\u00f2";
        // 300 bytes of value come back as their first 254 characters.
        QTest::newRow("cut to 254 characters") << "[A]\nx=" + QByteArray(300, 'z') + "\n" << "A" << "x" << QString(254, u'z');
    }

    void leggi()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, sezione);
        QFETCH(QString, chiave);
        QFETCH(QString, atteso);
        Prepara(contenuto);
        QCOMPARE(FileIni(Percorso()).Leggi(sezione, chiave, QStringLiteral("default")), atteso);
        // A file that was read, even an empty one, leaves no reason.
        QCOMPARE(FileIni(Percorso()).MotivoNonLetto(), QString());
    }

    void leggiSenzaFile()
    {
        const FileIni ini(Percorso());
        QCOMPARE(ini.Leggi(QStringLiteral("PATH"), QStringLiteral("Count"), QStringLiteral("20")), QStringLiteral("20"));
        // The profile calls return the default without its trailing blanks, and cut as a value is.
        QCOMPARE(ini.Leggi(QStringLiteral("PATH"), QStringLiteral("Count"), QStringLiteral(" 20  ")), QStringLiteral(" 20"));
        QCOMPARE(ini.Leggi(QStringLiteral("PATH"), QStringLiteral("Count"), QString(300, u'd')), QString(254, u'd'));
        QCOMPARE(ini.MotivoNonLetto(), QString());
        // Reading never creates the file.
        QVERIFY(!QFile::exists(Percorso()));
    }

    void scrivi_data()
    {
        QTest::addColumn<QByteArray>("prima");
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QByteArray>("dopo");

        // Mixed LF and CRLF ends and blanks around the key show that a rewrite touches only the
        // changed line.
        const QByteArray base = "; settings\n[SETTING]\r\nMaxItem = 30 \r\nAdjust=0\r\n\r\n[EDITOR]\nLivelliUndo=12\n";
        QTest::newRow("replace in place")
            << base << "SETTING" << "Adjust" << "-1"
            << QByteArray("; settings\n[SETTING]\r\nMaxItem = 30 \r\nAdjust=-1\r\n\r\n[EDITOR]\nLivelliUndo=12\n");
        // The key keeps its stored spelling and the blanks around '=', while the blank after the
        // old value goes with it.
        QTest::newRow("replace keeps key spelling and spacing")
            << base << "setting" << "MAXITEM" << "40"
            << QByteArray("; settings\n[SETTING]\r\nMaxItem = 40\r\nAdjust=0\r\n\r\n[EDITOR]\nLivelliUndo=12\n");
        // A new key goes after the section's last key and before the blank line, with CRLF
        // whatever the file uses.
        QTest::newRow("append key at end of section")
            << base << "SETTING" << "Nuova" << "1"
            << QByteArray("; settings\n[SETTING]\r\nMaxItem = 30 \r\nAdjust=0\r\nNuova=1\r\n\r\n[EDITOR]\nLivelliUndo=12\n");
        QTest::newRow("append key to last section")
            << base << "EDITOR" << "Griglia" << "0"
            << QByteArray("; settings\n[SETTING]\r\nMaxItem = 30 \r\nAdjust=0\r\n\r\n[EDITOR]\nLivelliUndo=12\nGriglia=0\r\n");
        // A last line lacking its end gets CRLF first, so the new key starts a line of its own.
        QTest::newRow("append key after header without line end")
            << QByteArray("[A]") << "A" << "x" << "1" << QByteArray("[A]\r\nx=1\r\n");
        QTest::newRow("append key after value without line end")
            << QByteArray("[A]\r\ny=2") << "A" << "x" << "1" << QByteArray("[A]\r\ny=2\r\nx=1\r\n");
        // A new section is appended after a blank CRLF line.
        QTest::newRow("append section")
            << base << "PATH" << "Count" << "1"
            << base + "\r\n[PATH]\r\nCount=1\r\n";
        QTest::newRow("append section after text without line end")
            << QByteArray("[A]\nx=1") << "B" << "y" << "2" << QByteArray("[A]\nx=1\r\n\r\n[B]\r\ny=2\r\n");
        QTest::newRow("into empty file") << QByteArray() << "A" << "x" << "1" << QByteArray("[A]\r\nx=1\r\n");
        // The value is stored as Windows-1252 bytes, and the LF end of the replaced line stays.
        QTest::newRow("Windows-1252 value")
            << QByteArray("[A]\nx=1\n") << "A" << "x" << "\u20ac\u00e0" << QByteArray("[A]\nx=\x80\xe0\n");
    }

    void scrivi()
    {
        QFETCH(QByteArray, prima);
        QFETCH(QString, sezione);
        QFETCH(QString, chiave);
        QFETCH(QString, valore);
        QFETCH(QByteArray, dopo);
        Prepara(prima);
        QVERIFY(FileIni(Percorso()).Scrivi(sezione, chiave, valore));
        QCOMPARE(Contenuto(), dopo);
    }

    void scriviCreaIlFile()
    {
        const FileIni ini(Percorso());
        QVERIFY(ini.Scrivi(QStringLiteral("PATH"), QStringLiteral("Count"), QStringLiteral("1")));
        QVERIFY(ini.Scrivi(QStringLiteral("SETTING"), QStringLiteral("MaxItem"), QStringLiteral("20")));
        // Section and key match in any case, so this replaces Count in [PATH] rather than adding a
        // second one.
        QVERIFY(ini.Scrivi(QStringLiteral("path"), QStringLiteral("count"), QStringLiteral("2")));
        // A new file gets CRLF line ends and a blank line between sections.
        QCOMPARE(Contenuto(), QByteArray("[PATH]\r\nCount=2\r\n\r\n[SETTING]\r\nMaxItem=20\r\n"));
        QCOMPARE(ini.Leggi(QStringLiteral("Path"), QStringLiteral("COUNT"), QString()), QStringLiteral("2"));
    }

    void scriviRifiuta_data()
    {
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("valore");
        // Text Windows-1252 cannot encode, or a line break that would split the line or start a
        // new section, makes Scrivi fail with the file untouched.
        QTest::newRow("value outside Windows-1252") << "A" << "x" << "\u65e5";
        QTest::newRow("section outside Windows-1252") << "\u0100" << "x" << "1";
        QTest::newRow("line break in value") << "A" << "x" << "1\n[B]";
        QTest::newRow("line break in key") << "A" << "x\ry" << "1";
    }

    void scriviRifiuta()
    {
        QFETCH(QString, sezione);
        QFETCH(QString, chiave);
        QFETCH(QString, valore);
        const QByteArray prima = "[A]\r\nx=1\r\n";
        Prepara(prima);
        QVERIFY(!FileIni(Percorso()).Scrivi(sezione, chiave, valore));
        QCOMPARE(Contenuto(), prima);
    }

    // Something named prova.ini stands in the way: a folder where the file should be, or a
    // file where its folder should be. Neither can be written through, not even by root.
    void scritturaFallita_data()
    {
        QTest::addColumn<bool>("cartellaAlPosto");
        QTest::addColumn<QString>("nome");
        QTest::newRow("una cartella al posto del file") << true << "prova.ini";
        QTest::newRow("un file al posto della cartella") << false << "prova.ini/v.ini";
    }

    void scritturaFallita()
    {
        QFETCH(bool, cartellaAlPosto);
        QFETCH(QString, nome);
        const QByteArray prima = "[A]\r\nx=1\r\n";
        if (cartellaAlPosto)
            QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("prova.ini")));
        else
            Prepara(prima);
        const FileIni ini(cartella.filePath(nome));
        QVERIFY(!ini.Scrivi(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")));
        // After the failed write the key still reads as the default, since the blocked path can't
        // be read either.
        QCOMPARE(ini.Leggi(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("d")), QStringLiteral("d"));
        // The obstacle itself is left as it was.
        QCOMPARE(QFileInfo(Percorso()).isDir(), cartellaAlPosto);
        if (!cartellaAlPosto)
            QCOMPARE(Contenuto(), prima);
    }

#ifdef Q_OS_UNIX
    // No settings file stands there: a FIFO, a device, a file too large. The defaults are read
    // at once, the reason is told and nothing is written over it.
    void nonUnFileDiImpostazioni_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("FIFO") << 0 << "non è un file";
        QTest::newRow("a link to /dev/zero") << 1 << "non è un file";
        QTest::newRow("2 MB") << 2 << "il file supera 1 MB";
    }

    void nonUnFileDiImpostazioni()
    {
        QFETCH(int, tipo);
        QFETCH(QString, motivo);
        // A valid key followed by over 2 MB of comment, so the key is there but the file is
        // refused for its size.
        const QByteArray grande = "[A]\r\nx=1\r\n" + QByteArray(2 * 1024 * 1024, ';');
        // A FIFO with no writer and the endless /dev/zero would hang or flood a plain read; the
        // test expects the defaults back at once.
        if (tipo == 0)
            QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {Percorso()}), 0);
        else if (tipo == 1)
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), Percorso()));
        else
            Prepara(grande);
        const FileIni ini(Percorso());
        QCOMPARE(ini.MotivoNonLetto(), motivo);
        QCOMPARE(ini.Leggi(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("d")), QStringLiteral("d"));
        QVERIFY(!ini.Scrivi(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")));
        // The FIFO stays a FIFO, and the link is not replaced by a regular file.
        if (tipo == 2)
            QCOMPARE(Contenuto(), grande);
        else
            QVERIFY(!QFileInfo(Percorso()).isFile() || QFileInfo(Percorso()).isSymLink());
    }

    // The disk refuses the bytes half-way (a file size limit stands in for a full disk): the
    // write is reported as failed and the settings already there keep every byte.
    void discoCheRifiuta()
    {
        const QByteArray prima = "[PATH]\r\nCount=1\r\n\r\n[SETTING]\r\nMaxItem=20\r\nAdjust=0\r\n\r\n[EDITOR]\r\nGriglia=-1\r\n";
        Prepara(prima);
        bool scritto = true;
        {
            // While it lives, LimiteFile caps the size of files the process may write at half the
            // old content, so a full rewrite stops part way.
            const LimiteFile limite(prima.size() / 2);
            QVERIFY(limite.Attivo());
            scritto = FileIni(Percorso()).Scrivi(QStringLiteral("PATH"), QStringLiteral("Count"), QStringLiteral("2"));
        }
        QVERIFY(!scritto);
        QCOMPARE(Contenuto(), prima);
        // Hidden files are listed too, so no temporary or backup file may remain beside the
        // settings.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("prova.ini")});
    }
#endif

    void fileSpazzatura_data()
    {
        QTest::addColumn<QByteArray>("spazzatura");
        // A fixed seed gives the same random bytes on every run.
        QByteArray casuale(8192, Qt::Uninitialized);
        QRandomGenerator generatore(1234);
        for (char &c : casuale)
            c = static_cast<char>(generatore.bounded(256));
        QTest::newRow("random bytes") << casuale;
        // The explicit length 11 keeps the embedded NUL bytes that the C string would otherwise
        // end at.
        QTest::newRow("NUL bytes") << QByteArray("\0\0[\0]\0=\0\n\0", 11);
        QTest::newRow("brackets and equals only") << QByteArray("[[[\n]]]=\n=\n[\n]\n[]=[\n==\r\r\r\n");
        QTest::newRow("one long line") << QByteArray(200000, '[');
        QTest::newRow("CR only") << QByteArray("[A]\rx=1\r");
    }

    void fileSpazzatura()
    {
        QFETCH(QByteArray, spazzatura);
        // Whatever is there stays, and the key written after it reads back.
        Prepara(spazzatura + "\n[Buona]\nk=v\n" + spazzatura);
        const FileIni ini(Percorso());
        QCOMPARE(ini.Leggi(QStringLiteral("Buona"), QStringLiteral("k"), QString()), QStringLiteral("v"));
        QCOMPARE(ini.Leggi(QStringLiteral("A"), QStringLiteral("manca"), QStringLiteral("d")), QStringLiteral("d"));
        QVERIFY(ini.Scrivi(QStringLiteral("Buona"), QStringLiteral("k"), QStringLiteral("w")));
        QVERIFY(ini.Scrivi(QStringLiteral("Nuova"), QStringLiteral("n"), QStringLiteral("1")));
        QCOMPARE(ini.Leggi(QStringLiteral("Buona"), QStringLiteral("k"), QString()), QStringLiteral("w"));
        QCOMPARE(ini.Leggi(QStringLiteral("Nuova"), QStringLiteral("n"), QString()), QStringLiteral("1"));
        // The new section is appended at the end, so the file still starts with the old garbage on
        // both sides of the good section, with only k changed.
        QVERIFY(Contenuto().startsWith(spazzatura + "\n[Buona]\nk=w\n" + spazzatura));
    }
};

QTEST_GUILESS_MAIN(TestFileIni)
#include "test_fileini.moc"
