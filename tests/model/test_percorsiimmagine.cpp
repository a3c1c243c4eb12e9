/*
 * Tests how a card stores a picture path and reads it back. ImmagineDaSalvare replaces the
 * program's base folder at the start of a path with ".." and backslashes. ImmagineLetta turns ".."
 * back into a base, which may be a different one, and uses forward slashes. Data-driven rows cover
 * the edge cases of each direction, and one test chains the two across a change of base.
 */
#include <QTest>

#include "model/percorsiimmagine.h"

class TestPercorsiImmagine : public QObject {
    Q_OBJECT

private slots:
    void DaSalvare_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("atteso");

        // A path under the base becomes ".." followed by the rest, joined with backslashes,
        // whatever separators the path used.
        QTest::newRow("nelle icone") << "/opt/velumbo/Icone/casa.ico" << "/opt/velumbo" << "..\\Icone\\casa.ico";
        QTest::newRow("base con separatore finale") << "/opt/velumbo/Icone/x.ico" << "/opt/velumbo/" << "..\\Icone\\x.ico";
        QTest::newRow("sottocartelle") << "/opt/velumbo/Icone/animali/gatto.ico" << "/opt/velumbo" << "..\\Icone\\animali\\gatto.ico";
        // Only a base at the very start of the path, followed by a separator, counts. A base found
        // later, a longer folder name or a different case leaves the path whole.
        QTest::newRow("base nel mezzo") << "/copia/opt/velumbo/Icone/x.ico" << "/opt/velumbo" << "/copia/opt/velumbo/Icone/x.ico";
        QTest::newRow("base come prefisso di un nome") << "/opt/velumbo2/Icone/x.ico" << "/opt/velumbo" << "/opt/velumbo2/Icone/x.ico";
        QTest::newRow("maiuscole diverse") << "/opt/Velumbo/Icone/x.ico" << "/opt/velumbo" << "/opt/Velumbo/Icone/x.ico";
        // The base alone, an empty path and an empty base are each returned unchanged.
        QTest::newRow("la base stessa") << "/opt/velumbo" << "/opt/velumbo" << "/opt/velumbo";
        QTest::newRow("nessuna immagine") << "" << "/opt/velumbo" << "";
        QTest::newRow("base ignota") << "/opt/velumbo/x.ico" << "" << "/opt/velumbo/x.ico";
    }

    void DaSalvare()
    {
        QFETCH(QString, percorso);
        QFETCH(QString, base);
        QFETCH(QString, atteso);
        QCOMPARE(ImmagineDaSalvare(percorso, base), atteso);
    }

    void Letta_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("atteso");

        // The ".." becomes the base and every backslash becomes a slash, so a card saved with
        // Windows separators opens here.
        QTest::newRow("salvata su Windows") << "..\\Icone\\casa.ico" << "/home/bimbo/velumbo" << "/home/bimbo/velumbo/Icone/casa.ico";
        QTest::newRow("separatori misti") << "../Icone\\animali/gatto.ico" << "/srv/v" << "/srv/v/Icone/animali/gatto.ico";
        // A trailing separator on the base is not doubled.
        QTest::newRow("base con separatore finale") << "..\\Icone\\x.ico" << "/srv/v/" << "/srv/v/Icone/x.ico";
        // A path without ".." is kept as it is, letters outside ASCII included.
        QTest::newRow("percorso intero") << "/home/maestra/città.ico" << "/srv/v" << "/home/maestra/città.ico";
        // As cards have always been read: a ".." of a whole path is replaced too.
        QTest::newRow("percorso intero con ..") << "/tmp/a/../b.ico" << "/srv/v" << "/tmp/a//srv/v/b.ico";
        QTest::newRow("nessuna immagine") << "" << "/srv/v" << "";
    }

    void Letta()
    {
        QFETCH(QString, testo);
        QFETCH(QString, base);
        QFETCH(QString, atteso);
        QCOMPARE(ImmagineLetta(testo, base), atteso);
    }

    // A card follows the program when it moves to another folder.
    void SegueIlProgramma()
    {
        // The path is stored relative to one folder and read under another, so only the part after
        // the base travels with the card.
        const QString salvata = ImmagineDaSalvare(QStringLiteral("/media/chiavetta/velumbo/Icone/sole.ico"),
                                                  QStringLiteral("/media/chiavetta/velumbo"));
        QCOMPARE(ImmagineLetta(salvata, QStringLiteral("/home/bimbo/velumbo")), QStringLiteral("/home/bimbo/velumbo/Icone/sole.ico"));
    }
};

QTEST_GUILESS_MAIN(TestPercorsiImmagine)
#include "test_percorsiimmagine.moc"
