/*
 * Tests packing a card with its pictures into a .crdz archive and opening such archives into a
 * base folder. initTestCase saves one card in a temporary origin folder and packs it once. The
 * success tests open that package into fresh folders and compare the files written, byte for byte,
 * through Contenuto. The refusal tests build archives by hand with libzip through Voce, Manifesto
 * and Archivio, or write raw bytes. ApriPacchetto must then return the expected reason and leave
 * the base folder exactly as it was.
 */
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <zip.h>

#include "model/lettorescheda.h"
#include "model/percorsiimmagine.h"
#include "model/salvataggioscheda.h"
#include "pacchetto/pacchettoscheda.h"

namespace {
// Every file under a folder, with its content, by relative path.
QMap<QString, QByteArray> Contenuto(const QString &cartella)
{
    // Keys are relative paths with forward slashes, and QMap keeps them sorted, which the key-list
    // comparisons rely on; a file that cannot be opened is left out.
    QMap<QString, QByteArray> file;
    QDirIterator giro(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (giro.hasNext()) {
        const QString percorso = giro.next();
        QFile f(percorso);
        if (f.open(QIODevice::ReadOnly))
            file.insert(QDir(cartella).relativeFilePath(percorso), f.readAll());
    }
    return file;
}

QString Sha256(const QByteArray &dati)
{
    return QString::fromLatin1(QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex());
}

QByteArray Png(QColor colore)
{
    // A 48x48 picture filled with the given colour plus a black square, so pictures of different
    // colours have different bytes and hashes.
    QImage immagine(48, 48, QImage::Format_ARGB32);
    immagine.fill(colore);
    // The temporary QPainter is destroyed at the end of this statement, which ends the painting
    // before the image is saved.
    QPainter(&immagine).fillRect(10, 10, 20, 20, Qt::black);
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    return dati;
}

bool Scrivi(const QString &percorso, const QByteArray &dati)
{
    // Creates any missing parent folders, and returns true only if the file opened and every byte
    // was written.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

// An entry of a hand-made archive: its name as raw bytes, its data, and how it is stored.
struct Voce {
    QByteArray nome;
    QByteArray dati;
    zip_flags_t codifica = ZIP_FL_ENC_UTF_8;
    quint32 tipoUnix = 0100000; // a regular file
    bool memorizzata = false;   // stored rather than deflated
};

} // namespace

// Registered so that QList<Voce> can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Voce)

namespace {
QJsonObject Manifesto(const QList<Voce> &voci)
{
    // Lists each given entry with its name, byte size and hex SHA-256; the size is passed as a
    // double because QJsonValue stores every number as a double.
    QJsonArray file;
    for (const Voce &voce : voci)
        file.append(QJsonObject{{QStringLiteral("nome"), QString::fromUtf8(voce.nome)},
                                {QStringLiteral("dimensione"), double(voce.dati.size())},
                                {QStringLiteral("sha256"), Sha256(voce.dati)}});
    return {{QStringLiteral("formato"), 1}, {QStringLiteral("programma"), QStringLiteral("prova")},
            {QStringLiteral("titolo"), QStringLiteral("Prova")}, {QStringLiteral("file"), file}};
}

bool Archivio(const QString &percorso, const QList<Voce> &voci)
{
    int codice = 0;
    // ZIP_TRUNCATE replaces any archive already at the path, so every data row can reuse one file
    // name.
    zip_t *archivio = zip_open(QFile::encodeName(percorso).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codice);
    if (!archivio)
        return false;
    for (const Voce &voce : voci) {
        // With freep 0, libzip reads straight from voce.dati and never frees it; the bytes are
        // read at zip_close, so the list must live until then.
        zip_source_t *sorgente = zip_source_buffer(archivio, voce.dati.constData(), zip_uint64_t(voce.dati.size()), 0);
        const zip_int64_t indice = zip_file_add(archivio, voce.nome.constData(), sorgente, voce.codifica);
        // Unix mode bits go in the high 16 bits of the external attributes, with 0644 permissions
        // added to the given file type.
        if (indice < 0
            || zip_file_set_external_attributes(archivio, zip_uint64_t(indice), 0, ZIP_OPSYS_UNIX, (voce.tipoUnix | 0644) << 16) != 0
            || (voce.memorizzata && zip_set_file_compression(archivio, zip_uint64_t(indice), ZIP_CM_STORE, 0) != 0)) {
            // On any failure, the archive is dropped without being written.
            zip_discard(archivio);
            return false;
        }
    }
    // zip_close writes the archive; until then nothing is on disk.
    return zip_close(archivio) == 0;
}
} // namespace

class TestPacchettoScheda : public QObject {
    Q_OBJECT

    QTemporaryDir lavoro;
    QString origine; // a base folder with a card, two pictures and a page
    QString pacchetto;
    // Bytes of the saved card and of two pictures, reused as known-good contents in the hand-made
    // archives.
    QByteArray scheda, gatto, sole;

    // A card whose title folder is "Prova", in a well-formed package's entries.
    QList<Voce> VociValide() const
    {
        QList<Voce> voci = {{"Schede/Prova.crd", scheda}, {"Icone/gatto.png", gatto}};
        // The manifest is built from the two entries before being prepended, so it describes them
        // but not itself.
        voci.prepend({"manifest.json", QJsonDocument(Manifesto(voci)).toJson()});
        return voci;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(lavoro.isValid());
        origine = lavoro.filePath(QStringLiteral("origine"));
        gatto = Png(Qt::yellow);
        sole = Png(Qt::red);
        QVERIFY(Scrivi(origine + QStringLiteral("/Icone/gatto.png"), gatto));
        QVERIFY(Scrivi(origine + QStringLiteral("/Icone/animali/sole.png"), sole));
        QVERIFY(Scrivi(origine + QStringLiteral("/Disegni/la festa.gif"), Png(Qt::white)));
        TestataScheda testata;
        const QString percorso = origine + QStringLiteral("/Schede/Gatti e soli.crd");
        QVERIFY(QDir().mkpath(origine + QStringLiteral("/Schede")));
        // Three lines, with the cat picture used twice under different words, plus a background
        // picture; an empty string means the save succeeded.
        QCOMPARE(SalvaScheda(percorso, testata,
                             {{origine + QStringLiteral("/Icone/gatto.png"), QStringLiteral("GATTO")},
                              {origine + QStringLiteral("/Icone/animali/sole.png"), QStringLiteral("SOLE")},
                              {origine + QStringLiteral("/Icone/gatto.png"), QStringLiteral("MICIO")}},
                             origine + QStringLiteral("/Disegni/la festa.gif"), origine),
                 QString());
        pacchetto = lavoro.filePath(QStringLiteral("Gatti e soli.crdz"));
        // Every picture the card names exists, so the package carries them all.
        QCOMPARE(ImmaginiMancanti(percorso, origine), QStringList());
        QCOMPARE(CreaPacchetto(percorso, origine, pacchetto), QString());
        QFile file(origine + QStringLiteral("/Schede/Gatti e soli.crd"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The card is read back from disk after saving, so the hand-made archives hold exactly
        // what SalvaScheda wrote.
        scheda = file.readAll();
    }

    // Made, then opened in an empty base folder: the card with all its lines and pictures.
    void andataERitorno()
    {
        QTemporaryDir base;
        const PacchettoAperto aperto = ApriPacchetto(pacchetto, base.path());
        QCOMPARE(aperto.errore, QString());
        // The card lands under Schede with its own name, inside the base folder given.
        QCOMPARE(aperto.scheda, base.filePath(QStringLiteral("Schede/Gatti e soli.crd")));
        const LetturaScheda lettura = LettoreScheda(aperto.scheda).Leggi();
        QCOMPARE(lettura.errore, QString());
        QCOMPARE(lettura.righe.Parole, (QStringList{QStringLiteral("GATTO"), QStringLiteral("SOLE"), QStringLiteral("MICIO")}));
        // Pictures from both Icone and Icone/animali move into a folder named after the card, and
        // the repeated cat line points to one shared file.
        QCOMPARE(lettura.righe.Immagini,
                 (QStringList{QStringLiteral("..\\Icone\\Gatti e soli\\gatto.png"), QStringLiteral("..\\Icone\\Gatti e soli\\sole.png"),
                              QStringLiteral("..\\Icone\\Gatti e soli\\gatto.png")}));
        QCOMPARE(lettura.testata.ImmagineSfondo, QStringLiteral("..\\Disegni\\la festa.gif"));
        // Decoded images are compared, so only the picture's content matters, not its PNG bytes.
        QCOMPARE(QImage(ImmagineLetta(lettura.righe.Immagini[1], base.path())), QImage::fromData(sole));
        // Sorted keys: exactly four files, with gatto.png stored once although two lines use it.
        QCOMPARE(Contenuto(base.path()).keys(),
                 (QStringList{QStringLiteral("Disegni/la festa.gif"), QStringLiteral("Icone/Gatti e soli/gatto.png"),
                              QStringLiteral("Icone/Gatti e soli/sole.png"), QStringLiteral("Schede/Gatti e soli.crd")}));
    }

    // The same package twice adds nothing the second time.
    void dueVolte()
    {
        QTemporaryDir base;
        const PacchettoAperto prima = ApriPacchetto(pacchetto, base.path());
        QCOMPARE(prima.errore, QString());
        const QMap<QString, QByteArray> dopoLaPrima = Contenuto(base.path());
        const PacchettoAperto seconda = ApriPacchetto(pacchetto, base.path());
        QCOMPARE(seconda.errore, QString());
        // Identical files already in place are reused: the same card path, and no byte is added or
        // changed.
        QCOMPARE(seconda.scheda, prima.scheda);
        QCOMPARE(Contenuto(base.path()), dopoLaPrima);
    }

    // A file of the same name and other content stays; the new one takes a free name.
    void stessoNomeAltroContenuto()
    {
        QTemporaryDir base;
        const QByteArray altro = Png(Qt::blue);
        QVERIFY(Scrivi(base.filePath(QStringLiteral("Icone/Gatti e soli/gatto.png")), altro));
        QVERIFY(Scrivi(base.filePath(QStringLiteral("Schede/Gatti e soli.crd")), "un'altra scheda"));
        const PacchettoAperto aperto = ApriPacchetto(pacchetto, base.path());
        QCOMPARE(aperto.errore, QString());
        // A different card already holds the name, so the new one takes the next free name, with "
        // (2)" before the extension.
        QCOMPARE(aperto.scheda, base.filePath(QStringLiteral("Schede/Gatti e soli (2).crd")));
        const QMap<QString, QByteArray> dopo = Contenuto(base.path());
        QCOMPARE(dopo.value(QStringLiteral("Icone/Gatti e soli/gatto.png")), altro);
        QCOMPARE(dopo.value(QStringLiteral("Schede/Gatti e soli.crd")), QByteArray("un'altra scheda"));
        // The other gatto.png is left as it was, the package's copy becomes "gatto (2).png", and
        // the card's first line points to that new name.
        QCOMPARE(dopo.value(QStringLiteral("Icone/Gatti e soli/gatto (2).png")), gatto);
        QCOMPARE(LettoreScheda(aperto.scheda).Leggi().righe.Immagini.first(),
                 QStringLiteral("..\\Icone\\Gatti e soli\\gatto (2).png"));
    }

    // A missing picture is named before, and its line keeps its path in the package.
    void immagineMancante()
    {
        QTemporaryDir base;
        QVERIFY(Scrivi(base.filePath(QStringLiteral("Icone/c.png")), gatto));
        const QString percorso = base.filePath(QStringLiteral("Schede/due.crd"));
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("Schede"))));
        // via.png is never written, so the second line names a picture that does not exist.
        QCOMPARE(SalvaScheda(percorso, TestataScheda(),
                             {{base.filePath(QStringLiteral("Icone/c.png")), QStringLiteral("C")},
                              {base.filePath(QStringLiteral("Icone/via.png")), QStringLiteral("VIA")}},
                             QString(), base.path()),
                 QString());
        QCOMPARE(ImmaginiMancanti(percorso, base.path()), QStringList{QStringLiteral("..\\Icone\\via.png")});
        const QString uscita = base.filePath(QStringLiteral("due.crdz"));
        QCOMPARE(CreaPacchetto(percorso, base.path(), uscita), QString());
        QTemporaryDir altra;
        const PacchettoAperto aperto = ApriPacchetto(uscita, altra.path());
        QCOMPARE(aperto.errore, QString());
        // The present picture moves to the card's folder Icone\due, while the missing one keeps
        // its original relative path.
        QCOMPARE(LettoreScheda(aperto.scheda).Leggi().righe.Immagini,
                 (QStringList{QStringLiteral("..\\Icone\\due\\c.png"), QStringLiteral("..\\Icone\\via.png")}));
    }

    // A package from a stranger: each is refused with its reason and nothing is written.
    void ostili_data()
    {
        QTest::addColumn<QList<Voce>>("voci");
        QTest::addColumn<QString>("motivo");
        const QList<Voce> valide = VociValide();
        const auto con = [&](const Voce &aggiunta) {
            // Drops the old manifest, adds the entry and rebuilds the manifest; the manifest then
            // matches, so the refusal can only come from the added entry.
            QList<Voce> voci = valide.mid(1);
            voci.append(aggiunta);
            voci.prepend({"manifest.json", QJsonDocument(Manifesto(voci)).toJson()});
            return voci;
        };
        QTest::newRow("percorso assoluto") << con({"/etc/x.png", gatto}) << "nome non permesso «/etc/x.png»";
        QTest::newRow("..") << con({"Icone/../../x.png", gatto}) << "nome non permesso «Icone/../../x.png»";
        QTest::newRow("barra rovescia") << con({"Icone\\x.png", gatto}) << "nome non permesso «Icone\\x.png»";
        QTest::newRow("lettera di unità") << con({"C:/x.png", gatto}) << "nome non permesso «C:/x.png»";
        QTest::newRow("cartella non prevista") << con({"bin/x.png", gatto}) << "nome non permesso «bin/x.png»";
        QTest::newRow("non un'immagine") << con({"Icone/x.sh", "echo"}) << "nome non permesso «Icone/x.sh»";
        Voce collegamento{"Icone/l.png", "/etc/passwd"};
        // 0120000 is the Unix symbolic-link type in the mode bits, and the entry's data is the
        // link target.
        collegamento.tipoUnix = 0120000;
        QTest::newRow("collegamento simbolico") << con(collegamento) << "«Icone/l.png» non è un file";
        Voce dispositivo{"Icone/d.png", ""};
        // 0020000 is the Unix character-device type.
        dispositivo.tipoUnix = 0020000;
        QTest::newRow("dispositivo") << con(dispositivo) << "«Icone/d.png» non è un file";
        // libzip writes no name twice, so this one is renamed in the finished file; reading, libzip
        // finds such an archive inconsistent before any entry is looked at.
        QTest::newRow("nome ripetuto") << con({"Icone/gattX.png", sole}) << "archivio danneggiato";
        // Names that differ only in letter case are refused as repeats.
        QTest::newRow("solo maiuscole diverse") << con({"Icone/GATTO.png", sole}) << "«Icone/GATTO.png» ripetuto";
        Voce antico{"Icone/caff\x82.png", gatto};
        // The entry's name is written with the CP437 flag instead of UTF-8.
        antico.codifica = ZIP_FL_ENC_CP437;
        QTest::newRow("codifica antica") << con(antico) << "«Icone/caffé.png» ha un nome in una codifica antica";
        // The picture's size one byte more, in the manifest itself rather than in its text, where
        // the same digits may stand in a hash or another size.
        QList<Voce> dimensioneFalsa = valide;
        QJsonObject manifesto = Manifesto(valide.mid(1));
        QJsonArray file = manifesto.value(QStringLiteral("file")).toArray();
        // Index 1, because Manifesto lists the card first; the QCOMPARE below confirms it.
        QJsonObject voceGatto = file[1].toObject();
        QCOMPARE(voceGatto.value(QStringLiteral("nome")).toString(), QStringLiteral("Icone/gatto.png"));
        voceGatto.insert(QStringLiteral("dimensione"), double(gatto.size() + 1));
        file[1] = voceGatto;
        manifesto.insert(QStringLiteral("file"), file);
        dimensioneFalsa[0].dati = QJsonDocument(manifesto).toJson();
        QTest::newRow("manifesto: dimensione falsa") << dimensioneFalsa << "manifest.json non corrisponde a «Icone/gatto.png»";
        QList<Voce> hashFalso = valide;
        // A hash is a 64-character hex string, so a plain text replace changes only the picture's
        // hash.
        hashFalso[0].dati.replace(Sha256(gatto).toLatin1(), Sha256(sole).toLatin1());
        QTest::newRow("manifesto: SHA-256 falso") << hashFalso << "manifest.json non corrisponde a «Icone/gatto.png»";
        QList<Voce> nonElencato = valide;
        // Added after the manifest was built, so the manifest lists two of the three files.
        nonElencato.append({"Icone/sole.png", sole});
        QTest::newRow("manifesto: un file taciuto") << nonElencato << "manifest.json non elenca tutti i file";
        QTest::newRow("senza manifesto") << valide.mid(1) << "manca manifest.json";
        QTest::newRow("due schede") << con({"Schede/altra.crd", scheda}) << "contiene più di una scheda";
        // The manifest still names the card, though only the picture is shipped; the expected
        // reason is the missing card.
        QTest::newRow("nessuna scheda") << QList<Voce>{valide[0], valide[2]} << "non contiene una scheda";
        QList<Voce> troppe = valide.mid(1);
        // 200 more pictures plus the card and gatto make 202 entries; there is no manifest, yet
        // the expected reason is the entry count.
        for (int i = 0; i < 200; ++i)
            troppe.append({"Icone/" + QByteArray::number(i) + ".png", gatto});
        QTest::newRow("più di 200 voci") << troppe << "più di 200 voci";
        // One MiB of zero bytes deflates to a tiny fraction of its size, well past the 100:1
        // limit.
        QTest::newRow("compressione oltre 100:1") << con({"Icone/zeri.png", QByteArray(1 << 20, '\0')})
                                                  << "«Icone/zeri.png» è compresso più di 100 volte";
        // 65 MiB, one more than the 64 MB limit; every 4096th byte is changed so the data is not a
        // single repeated byte.
        QByteArray grande(65 << 20, 'x');
        for (qsizetype i = 0; i < grande.size(); i += 4096)
            grande[i] = char(i * 7919 / 4096);
        Voce enorme{"Icone/enorme.png", grande};
        // Stored, so its compressed and real sizes are equal, and the ratio limit cannot be what
        // refuses it.
        enorme.memorizzata = true;
        QTest::newRow("voce oltre 64 MB") << con(enorme) << "«Icone/enorme.png» supera 64 MB";
        // 40 and 30 MiB: each stays under 64 MB, but together they make 70.
        Voce meta{"Icone/a.png", grande.left(40 << 20)}, altraMeta{"Icone/b.png", grande.left(30 << 20)};
        meta.memorizzata = altraMeta.memorizzata = true;
        QList<Voce> totale = con(meta);
        totale.append(altraMeta);
        QTest::newRow("totale oltre 64 MB") << totale << "il contenuto supera 64 MB";
        QList<Voce> schedaRotta = valide;
        schedaRotta[1].dati = "CRD non una scheda";
        // The manifest is rebuilt for the new card bytes, so only the card's content is wrong.
        schedaRotta[0].dati = QJsonDocument(Manifesto(schedaRotta.mid(1))).toJson();
        QTest::newRow("scheda illeggibile") << schedaRotta << "la scheda è illeggibile";
    }

    void ostili()
    {
        QFETCH(QList<Voce>, voci);
        QFETCH(QString, motivo);
        QTemporaryDir base;
        // A card already sits in the base folder; after each refusal the folder must hold the same
        // files and nothing besides Schede.
        QVERIFY(Scrivi(base.filePath(QStringLiteral("Schede/mia.crd")), scheda));
        const QMap<QString, QByteArray> prima = Contenuto(base.path());
        // The archive is written in the work folder, outside the base folder being compared.
        const QString percorso = lavoro.filePath(QStringLiteral("ostile.crdz"));
        QVERIFY(Archivio(percorso, voci));
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Turns gattX back into gatto in the raw bytes; both names are 15 bytes long, so every
        // offset in the archive stays valid while the name is now repeated.
        const QByteArray dati = file.readAll().replace("Icone/gattX.png", "Icone/gatto.png");
        QVERIFY(file.seek(0) && file.write(dati) == dati.size());
        file.close();
        const PacchettoAperto aperto = ApriPacchetto(percorso, base.path());
        QCOMPARE(aperto.errore, QStringLiteral("Pacchetto non valido: %1.").arg(motivo));
        QCOMPARE(Contenuto(base.path()), prima);
        // No new top-level folder may be created, not even an empty Icone.
        QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Schede")});
    }

    // Files that are not packages, or packages cut short or spoilt.
    void nonPacchetti_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QString>("motivo");
        QFile file(pacchetto);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray buono = file.readAll();
        QTest::newRow("una scheda") << scheda << "non è un pacchetto di schede";
        QTest::newRow("un PNG") << gatto << "non è un pacchetto di schede";
        QTest::newRow("vuoto") << QByteArray() << "non è un pacchetto di schede";
        // Half of a real package; the expected reason is damage, not that the file is no package
        // at all.
        QTest::newRow("troncato") << buono.left(buono.size() / 2) << "archivio danneggiato";
        // A byte of the picture's data changed, after its local header (30 bytes, the name, the extra field).
        QByteArray guasto = buono;
        const QByteArray nome = "Icone/gatto.png";
        const qsizetype dove = guasto.indexOf(nome);
        QVERIFY(dove >= 30);
        // The local header starts 30 bytes before the name, and its bytes 28 and 29 hold the extra
        // field's length, little-endian.
        const int extra = quint8(guasto[dove - 30 + 28]) | quint8(guasto[dove - 30 + 29]) << 8;
        // Ten bytes into the entry's data: with the name at offset 30 and no extra field, the data
        // starts at 45 and byte 55 is the one changed.
        const qsizetype dati = dove + nome.size() + extra + 10;
        // XOR with 0x55 always changes the byte.
        guasto[dati] = char(guasto[dati] ^ 0x55);
        QTest::newRow("dati guasti") << guasto << "«Icone/gatto.png» è danneggiato";
    }

    void nonPacchetti()
    {
        QFETCH(QByteArray, dati);
        QFETCH(QString, motivo);
        QTemporaryDir base;
        const QString percorso = lavoro.filePath(QStringLiteral("finto.crdz"));
        QVERIFY(Scrivi(percorso, dati));
        const PacchettoAperto aperto = ApriPacchetto(percorso, base.path());
        QCOMPARE(aperto.errore, QStringLiteral("Pacchetto non valido: %1.").arg(motivo));
        // Nothing at all may be created in the base folder.
        QVERIFY(QDir(base.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
};

QTEST_GUILESS_MAIN(TestPacchettoScheda)
#include "test_pacchettoscheda.moc"
