#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

#include "model/cartelle.h"
#include "support/contenutofile.h"

namespace {
// Every file under cartella, as sorted paths relative to it.
QStringList Elenco(const QString &cartella)
{
    QStringList file;
    QDirIterator it(cartella, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        file.append(QDir(cartella).relativeFilePath(it.next()));
    file.sort();
    return file;
}

bool Crea(const QString &cartella, const QStringList &file)
{
    for (const QString &nome : file) {
        const QString percorso = QDir(cartella).filePath(nome);
        if (!QDir().mkpath(QFileInfo(percorso).path()) || !ScriviContenuto(percorso, nome.toUtf8()))
            return false;
    }
    return true;
}

const QStringList DelProgramma = {"Disegni/fiore.bmp", "Icone/animali/gatto.png", "Icone/casa.png", "Schede/Animali.crd"};
const QStringList Installati = {"Icone/sole.png", "Schede/Installata.crd"};
} // namespace

class TestCartelle : public QObject {
    Q_OBJECT

    QTemporaryDir installazione; // stands for /usr/share: holds velumbo/
    QTemporaryDir programma;

    static QString Utente() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(installazione.isValid());
        qputenv("XDG_DATA_DIRS", QFile::encodeName(installazione.path()));
        QVERIFY(Crea(installazione.filePath(QStringLiteral("velumbo")), Installati));
    }

    void init()
    {
        QVERIFY(programma.isValid());
        QVERIFY(QDir(programma.path()).removeRecursively());
        QVERIFY(QDir().mkpath(programma.path()));
        QVERIFY(QDir(Utente()).removeRecursively());
    }

    // Tests never see the real home folder: CTest gives them one of their own.
    void casaDiProva()
    {
        const passwd *utente = getpwuid(getuid());
        QVERIFY(utente);
        const QString casa = QDir::homePath();
        QVERIFY(QDir(casa).canonicalPath() != QDir(QFile::decodeName(utente->pw_dir)).canonicalPath());
        for (const char *variabile : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            QVERIFY2(qEnvironmentVariable(variabile).startsWith(casa + u'/'), variabile);
    }

    void scelta_data()
    {
        QTest::addColumn<bool>("scrivibile");
        QTest::addColumn<QStringList>("nelProgramma");
        QTest::addColumn<bool>("cartellaUtente");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("portatile") << true << DelProgramma << false << DelProgramma;
        QTest::newRow("portatile in sola lettura") << false << DelProgramma << true << DelProgramma;
        QTest::newRow("installato") << false << QStringList() << true << Installati;
        QTest::newRow("installato in una cartella scrivibile") << true << QStringList() << true << Installati;
    }

    // A writable program folder holding Schede is used as it is; otherwise the per-user folder
    // is filled from the program folder's own content when it has some, so its cards keep
    // their pictures, else from the installed content.
    void scelta()
    {
        QFETCH(bool, scrivibile);
        QFETCH(QStringList, nelProgramma);
        QFETCH(bool, cartellaUtente);
        QFETCH(QStringList, attesi);
        QVERIFY(Crea(programma.path(), nelProgramma));
        const QString base = CartellaBase(programma.path(), scrivibile);
        QCOMPARE(base, cartellaUtente ? Utente() : programma.path());
        QCOMPARE(QFileInfo::exists(Utente()), cartellaUtente);
        QCOMPARE(Elenco(base), attesi);
        QCOMPARE(Contenuto(QDir(base).filePath(attesi.first())), attesi.first().toUtf8());
    }

    // Cards the user deleted or changed stay so: the sample content comes only the first time.
    void seminaUnaVolta()
    {
        QVERIFY(Crea(programma.path(), DelProgramma));
        const QString base = CartellaBase(programma.path(), false);
        QVERIFY(QFile::remove(QDir(base).filePath(QStringLiteral("Schede/Animali.crd"))));
        QVERIFY(ScriviContenuto(QDir(base).filePath(QStringLiteral("Icone/casa.png")), "cambiata"));
        QCOMPARE(CartellaBase(programma.path(), false), base);
        QStringList attesi = DelProgramma;
        attesi.removeOne(QStringLiteral("Schede/Animali.crd"));
        QCOMPARE(Elenco(base), attesi);
        QCOMPARE(Contenuto(QDir(base).filePath(QStringLiteral("Icone/casa.png"))), QByteArray("cambiata"));
    }
};

QTEST_GUILESS_MAIN(TestCartelle)
#include "test_cartelle.moc"
