/*
 * Checks the card codec at byte level, with the Byte builder writing the layout field by field as
 * little-endian integers and length-prefixed texts, optionally coded by CodificaTesto with
 * SemeScheda. CodificaScheda must match that layout exactly, and DecodificaScheda is checked for
 * round trips, for clamping the line height and for refusing damaged bytes. Every refusal must
 * return a default header and rows. Writing must refuse text Windows-1252 cannot hold, words over
 * 255 characters, a row count outside 1 to 255, a title over 32767 characters and unequal image
 * and word lists, naming the cause.
 */
#include <QTest>

#include "formati/testo1252.h"
#include "model/codificatesto.h"
#include "model/formatoscheda.h"

namespace {
// Card bytes put together field by field from the layout table, independently of the codec.
class Byte {
public:
    // Appends the lowest quanti bytes of valore, least significant first: 55 in 2 bytes gives 37
    // 00, and -1 gives FF FF.
    Byte &Intero(qint64 valore, int quanti)
    {
        for (int i = 0; i < quanti; ++i)
            dati.append(char((valore >> (8 * i)) & 0xFF));
        return *this;
    }
    Byte &Grezzi(const QByteArray &byte)
    {
        dati.append(byte);
        return *this;
    }
    // A 2-byte length, then the bytes, coded with CodificaTesto and the card's seed when
    // codificato is true; the length counts the uncoded bytes.
    Byte &Testo(const QByteArray &byte, bool codificato)
    {
        return Intero(byte.size(), 2).Grezzi(codificato ? CodificaTesto(byte, SemeScheda) : byte);
    }
    // An array descriptor in the parts the Rifiuti rows name: 2 bytes of dimensions (1), 4 of
    // element count, 4 of lower bound (0).
    Byte &Descrittore(int quanti) { return Intero(1, 2).Intero(quanti, 4).Intero(0, 4); }

    // Bytes built so far; each method returns *this so calls chain.
    QByteArray dati;
};

TestataScheda TestataVuota()
{
    TestataScheda testata;
    // Clears only the texts; every other field keeps the TestataScheda default, which
    // TestataVuotaDi52Byte spells out.
    testata.Testi = {};
    return testata;
}

RigheScheda Righe(const QStringList &immagini, const QStringList &parole)
{
    return {immagini, parole};
}

// A small card whose offsets the rejection cases below rely on: T = 2, B = 0, N = 2.
QByteArray SchedaPiccola()
{
    TestataScheda testata = TestataVuota();
    testata.Testi[0] = QStringLiteral("Ab");
    QString errore;
    // Offsets in this layout: 0 CRD, 3 version, 4 title length, 14 AnimaApertura, 48 row count, 54
    // to 63 the image descriptor, 71 to 80 the word descriptor, 84 the length of q, 87 bytes in
    // all.
    const QByteArray dati = CodificaScheda(testata, Righe({"x", "yz"}, {"p", "q"}), &errore);
    // Q_ASSERT checks the size only in debug builds, yet the Rifiuti offsets depend on it.
    Q_ASSERT(errore.isEmpty() && dati.size() == 87);
    return dati;
}

// A one-line card whose word is these bytes, whatever their number.
QByteArray SchedaConParola(const QByteArray &parola)
{
    Byte scheda;
    // Built by hand so the word may be longer than CodificaScheda allows; the eight zero bytes are
    // the four empty text lengths, followed by AnimaApertura as -1.
    scheda.Grezzi("CRD").Intero(1, 1).Intero(0, 8).Intero(-1, 2);
    for (int colore = 0; colore < 7; ++colore)
        scheda.Intero(0, 4);
    // Height 55, an empty background path, one row, MaiuscoloScheda -1.
    scheda.Intero(55, 2).Intero(0, 2).Intero(1, 2).Intero(-1, 4);
    // One image x and the given word; a 2-byte length easily states 6000.
    scheda.Descrittore(1).Testo("x", true).Descrittore(1).Testo(parola, true);
    return scheda.dati;
}

// Overwrites byte.size() bytes at posizione in a copy, keeping the total length.
QByteArray Sostituisci(QByteArray dati, int posizione, const QByteArray &byte)
{
    return dati.replace(posizione, byte.size(), byte);
}
} // namespace

class TestFormatoScheda : public QObject {
    Q_OBJECT

private slots:
    void DisposizioneEsatta()
    {
        TestataScheda testata;
        testata.Testi = {QStringLiteral("Gatto"), QStringLiteral("Ciao#nota"), QString(), QStringLiteral("r3")};
        // false is written as 0, the Intero(0, 2) after the texts.
        testata.AnimaApertura = false;
        testata.Colori = {-1, 0x010203, 0x7F000000, 255, 0x00FFFFFF, -2, 12345};
        testata.AltezzaRighe = 70;
        testata.ImmagineSfondo = QStringLiteral("/tmp/sfondo.bmp");
        testata.NumeroRighe = 99; // not what is written: the entries are counted
        testata.MaiuscoloScheda = -1;
        const RigheScheda righe = Righe({QStringLiteral("..\\Icone\\gatto.ico"), QString()},
                                        {QStringLiteral("gatto"), QStringLiteral("però")});

        Byte atteso;
        atteso.Grezzi("CRD").Intero(1, 1);
        // Title and comment are coded, while the third and fourth texts are written plain, as the
        // contains checks below confirm.
        atteso.Testo("Gatto", true).Testo("Ciao#nota", true).Testo("", false).Testo("r3", false);
        atteso.Intero(0, 2);
        // Each colour takes 4 little-endian bytes, negatives included: -2 becomes FE FF FF FF.
        for (qint64 colore : {-1, 0x010203, 0x7F000000, 255, 0x00FFFFFF, -2, 12345})
            atteso.Intero(colore, 4);
        // The count written is 2, the number of entries, not the 99 in NumeroRighe.
        atteso.Intero(70, 2).Testo("/tmp/sfondo.bmp", true).Intero(2, 2).Intero(-1, 4);
        // An empty image is still a coded text of length 0.
        atteso.Descrittore(2).Testo("..\\Icone\\gatto.ico", true).Testo("", true);
        // però is stored in Windows-1252, where ò is the single byte F2.
        atteso.Descrittore(2).Testo("gatto", true).Testo("per\xF2", true);

        // Pre-filled so the check below shows CodificaScheda clears the error on success.
        QString errore = QStringLiteral("non toccato");
        const QByteArray dati = CodificaScheda(testata, righe, &errore);
        QCOMPARE(errore, QString());
        QCOMPARE(dati.toHex(' '), atteso.dati.toHex(' '));
        // The plain fourth text appears as-is after its length, while the coded title does not
        // appear at all.
        QVERIFY(dati.contains("\x02\x00r3"));
        QVERIFY(!dati.contains("Gatto"));
    }

    void TestataVuotaDi52Byte()
    {
        Byte atteso;
        atteso.Grezzi("CRD").Intero(1, 1).Intero(0, 8).Intero(-1, 2);
        for (qint64 colore : {-1, 14804710, 15462640, 7882280, 15462640, 0, 0})
            atteso.Intero(colore, 4);
        // Height 55, empty background, one row, MaiuscoloScheda 1; 3 + 1 + 8 + 2 + 28 + 2 + 2 + 2
        // + 4 = 52 bytes.
        atteso.Intero(55, 2).Intero(0, 2).Intero(1, 2).Intero(1, 4);
        QCOMPARE(atteso.dati.size(), 52);
        // One empty image and one empty word follow the header.
        atteso.Descrittore(1).Testo("", true).Descrittore(1).Testo("", true);

        QString errore;
        QCOMPARE(CodificaScheda(TestataVuota(), Righe({""}, {""}), &errore).toHex(' '), atteso.dati.toHex(' '));
        QCOMPARE(errore, QString());
    }

    void AndataERitorno_data()
    {
        QTest::addColumn<TestataScheda>("testata");
        QTest::addColumn<RigheScheda>("righe");

        TestataScheda nuova;
        nuova.NumeroRighe = 1;
        QTest::newRow("scheda nuova") << nuova << Righe({""}, {""});

        TestataScheda piena;
        piena.Testi = {QStringLiteral("ciao mondo"), QStringLiteral("  Bravo!#nota"), QStringLiteral("terzo"),
                       QStringLiteral("€ œ Ÿ ‰")};
        piena.AnimaApertura = false;
        piena.Colori = {123, -5, 0, 1, 2, 3, 4};
        piena.AltezzaRighe = 200;
        piena.ImmagineSfondo = QStringLiteral("C:\\Disegni\\àèìòù.bmp");
        piena.MaiuscoloScheda = 0;
        QByteArray ogniByte;
        // Every byte from 1 to 255, decoded with DaWindows1252 into a single word, to show each
        // such character survives the round trip.
        for (int b = 1; b < 256; ++b)
            ogniByte.append(char(b));
        const QString ogniCarattere = DaWindows1252(ogniByte);
        QStringList immagini, parole;
        for (int i = 0; i < 255; ++i) {
            immagini.append(QStringLiteral("..\\Icone\\%1.ico").arg(i));
            // Row 7 carries that word; the other rows are plain.
            parole.append(i == 7 ? ogniCarattere : QStringLiteral("parola%1").arg(i));
        }
        // Set to the count because the decoder fills it from the file and the headers must compare
        // equal.
        piena.NumeroRighe = 255;
        QTest::newRow("255 righe, ogni carattere") << piena << Righe(immagini, parole);
    }

    void AndataERitorno()
    {
        QFETCH(TestataScheda, testata);
        QFETCH(RigheScheda, righe);
        QString errore;
        const QByteArray dati = CodificaScheda(testata, righe, &errore);
        QCOMPARE(errore, QString());
        // Bytes after the last word are ignored by the decoder.
        const LetturaScheda lettura = DecodificaScheda(dati + "byte in più, ignorati");
        QCOMPARE(lettura.errore, QString());
        QVERIFY(lettura.testata == testata);
        QVERIFY(lettura.righe == righe);
    }

    // Any non-zero value reads as true; false is written as 0 and true as -1.
    void AnimaAperturaNonZero()
    {
        const QByteArray dati = SchedaPiccola();
        // Offset 14 is AnimaApertura, which a default header writes as -1.
        QCOMPARE(dati.mid(14, 2), QByteArray("\xFF\xFF"));
        // 01 00 reads as true, though only -1 is ever written for true.
        QVERIFY(DecodificaScheda(Sostituisci(dati, 14, QByteArray("\x01\x00", 2))).testata.AnimaApertura);
        QVERIFY(!DecodificaScheda(Sostituisci(dati, 14, QByteArray("\x00\x00", 2))).testata.AnimaApertura);
    }

    void Rifiuti_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QString>("errore");

        const QByteArray buona = SchedaPiccola();
        const QString nonRiconosciuto = QStringLiteral("File non riconosciuto oppure corrotto.");
        const QString versione = QStringLiteral("La scheda è di una versione precedente.");
        const QString intervallo = QStringLiteral("Indice non compreso nell'intervallo.");
        const QString fine = QStringLiteral("Input oltre la fine del file.");

        QTest::newRow("firma crd") << Sostituisci(buona, 0, "crd") << nonRiconosciuto;
        // Offset 2 is the last letter of the signature.
        QTest::newRow("firma CRX") << Sostituisci(buona, 2, "X") << nonRiconosciuto;
        QTest::newRow("vuoto") << QByteArray() << nonRiconosciuto;
        // Versions 0 and 2 both give the earlier-version text.
        QTest::newRow("versione 0") << Sostituisci(buona, 3, QByteArray(1, '\0')) << versione;
        QTest::newRow("versione 2") << Sostituisci(buona, 3, "\x02") << versione;
        // Offset 48 is the signed 2-byte row count; 0, 256 and -1 (FF FF) all fall outside 1 to
        // 255.
        QTest::newRow("N = 0") << Sostituisci(buona, 48, QByteArray(2, '\0')) << intervallo;
        QTest::newRow("N = 256") << Sostituisci(buona, 48, QByteArray("\x00\x01", 2)) << intervallo;
        QTest::newRow("N = -1") << Sostituisci(buona, 48, "\xFF\xFF") << intervallo;
        // Cuts after the signature and the version, inside the title length, the last text length,
        // the colours, MaiuscoloScheda, the image count and the word count, just before x, before
        // the length of p, and one byte before the end.
        for (int taglio : {3, 4, 5, 13, 30, 51, 52, 58, 66, 75, 81, 86})
            QTest::addRow("troncata a %d", taglio) << buona.left(taglio) << fine;
        // 0x8000 as the title length is negative when read as 2 signed bytes.
        QTest::newRow("lunghezza negativa") << Sostituisci(buona, 4, QByteArray("\x00\x80", 2)) << nonRiconosciuto;
        // Offset 84 is the length of q.
        QTest::newRow("parola di lunghezza negativa") << Sostituisci(buona, 84, "\xFF\xFF") << nonRiconosciuto;
        // 54 is the image descriptor's dimension count, 56 its element count and 60 its lower
        // bound.
        QTest::newRow("immagini a 2 dimensioni") << Sostituisci(buona, 54, "\x02") << nonRiconosciuto;
        QTest::newRow("immagini di 3 elementi") << Sostituisci(buona, 56, "\x03") << nonRiconosciuto;
        QTest::newRow("immagini da 1") << Sostituisci(buona, 60, "\x01") << nonRiconosciuto;
        // 73 and 77 are the same two fields in the word descriptor; 1 word no longer matches 2
        // images.
        QTest::newRow("parole di 1 elemento") << Sostituisci(buona, 73, "\x01") << nonRiconosciuto;
        QTest::newRow("parole da -1") << Sostituisci(buona, 77, "\xFF\xFF\xFF\xFF") << nonRiconosciuto;
        // 256 bytes exceed the 255-letter limit even though the 2-byte length could state them.
        QTest::newRow("parola di 256 lettere") << SchedaConParola(QByteArray(256, 'a')) << nonRiconosciuto;
        QTest::newRow("parola di 6000 lettere") << SchedaConParola(QByteArray(6000, 'a')) << nonRiconosciuto;
    }

    void Parola255Letta()
    {
        // Exactly 255 letters, the limit, are accepted.
        const LetturaScheda lettura = DecodificaScheda(SchedaConParola(QByteArray(255, 'a')));
        QCOMPARE(lettura.errore, QString());
        QCOMPARE(lettura.righe.Parole, QStringList(QString(255, u'a')));
    }

    // Whatever height the file holds, the card opens with lines the settings dialog could make.
    void AltezzaRigheNellIntervallo_data()
    {
        QTest::addColumn<int>("scritta");
        QTest::addColumn<int>("letta");
        // Above 200 reads as 200, below 50 as 50, and values in between are kept.
        QTest::newRow("32767") << 32767 << 200;
        QTest::newRow("201") << 201 << 200;
        QTest::newRow("200") << 200 << 200;
        QTest::newRow("55") << 55 << 55;
        QTest::newRow("50") << 50 << 50;
        QTest::newRow("49") << 49 << 50;
        QTest::newRow("0") << 0 << 50;
        QTest::newRow("-1") << -1 << 50;
        QTest::newRow("-32768") << -32768 << 50;
    }

    void AltezzaRigheNellIntervallo()
    {
        QFETCH(int, scritta);
        QFETCH(int, letta);
        TestataScheda testata = TestataVuota();
        testata.AltezzaRighe = scritta;
        QString errore;
        // The writer keeps an out-of-range height; only reading clamps it.
        const QByteArray dati = CodificaScheda(testata, Righe({"x"}, {"p"}), &errore);
        QCOMPARE(errore, QString());
        const LetturaScheda lettura = DecodificaScheda(dati);
        QCOMPARE(lettura.errore, QString());
        QCOMPARE(lettura.testata.AltezzaRighe, letta);
    }

    void Rifiuti()
    {
        QFETCH(QByteArray, dati);
        QFETCH(QString, errore);
        const LetturaScheda lettura = DecodificaScheda(dati);
        QCOMPARE(lettura.errore, errore);
        // A refused card yields default header and rows, never part of the data.
        QVERIFY(lettura.testata == TestataScheda());
        QVERIFY(lettura.righe == RigheScheda());
    }

    // Windows-1252 cannot hold the text: the card is not written, never with "?" instead.
    void RifiutaCaratteriNon1252_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("errore");

        const QString inizio = QStringLiteral("Impossibile salvare la scheda: ");
        const QString fine = QStringLiteral(", che una scheda non può contenere.");
        // Each message names the field, the offending character and its code point.
        QTest::newRow("titolo") << 0 << QStringLiteral("neve☃") << inizio + QStringLiteral("il titolo («neve☃») contiene il carattere «☃» (U+2603)") + fine;
        QTest::newRow("commento") << 1 << QStringLiteral("ciao ș") << inizio + QStringLiteral("il commento («ciao ș») contiene il carattere «ș» (U+0219)") + fine;
        QTest::newRow("quarto testo") << 3 << QStringLiteral("Ω") << inizio + QStringLiteral("il quarto testo («Ω») contiene il carattere «Ω» (U+03A9)") + fine;
        QTest::newRow("sfondo") << 4 << QStringLiteral("/tmp/日.bmp") << inizio + QStringLiteral("il percorso dello sfondo («/tmp/日.bmp») contiene il carattere «日» (U+65E5)") + fine;
        // Rows are counted from 1, so index 1 is riga 2; a character beyond 16 bits is reported as
        // one code point, U+1F600.
        QTest::newRow("immagine") << 5 << QStringLiteral("/tmp/😀.ico") << inizio + QStringLiteral("l'immagine della riga 2 («/tmp/😀.ico») contiene il carattere «😀» (U+1F600)") + fine;
        QTest::newRow("parola") << 6 << QStringLiteral("ǆ") << inizio + QStringLiteral("la parola della riga 2 («ǆ») contiene il carattere «ǆ» (U+01C6)") + fine;
    }

    void RifiutaCaratteriNon1252()
    {
        QFETCH(int, campo);
        QFETCH(QString, testo);
        QFETCH(QString, errore);
        TestataScheda testata;
        RigheScheda righe = Righe({"a", "b"}, {"c", "d"});
        // campo 0 to 3 picks a header text, 4 the background, 5 or 6 the second row's image or
        // word.
        if (campo < 4)
            testata.Testi[campo] = testo;
        else if (campo == 4)
            testata.ImmagineSfondo = testo;
        else
            (campo == 5 ? righe.Immagini : righe.Parole)[1] = testo;
        QString descrizione;
        // The result is empty whenever the text is refused.
        QCOMPARE(CodificaScheda(testata, righe, &descrizione), QByteArray());
        QCOMPARE(descrizione, errore);
    }

    void RifiutaSchedeIlleggibili_data()
    {
        QTest::addColumn<QString>("parola");
        QTest::addColumn<int>("righe");
        QTest::addColumn<QString>("errore");

        const QString inizio = QStringLiteral("Impossibile salvare la scheda: ");
        // 255 characters are the limit and are accepted.
        QTest::newRow("255 caratteri") << QString(255, u'a') << 1 << QString();
        QTest::newRow("256 caratteri") << QString(256, u'a') << 1
                                       << inizio + QStringLiteral("la parola della riga 1 supera i 255 caratteri.");
        // 0 and 256 rows both fall outside 1 to 255.
        QTest::newRow("nessuna riga") << QString() << 0 << inizio + QStringLiteral("una scheda può avere da 1 a 255 righe, non 0.");
        QTest::newRow("256 righe") << QString() << 256 << inizio + QStringLiteral("una scheda può avere da 1 a 255 righe, non 256.");
    }

    void RifiutaSchedeIlleggibili()
    {
        QFETCH(QString, parola);
        QFETCH(int, righe);
        QFETCH(QString, errore);
        const RigheScheda elenco = Righe(QStringList(righe, QString()), QStringList(righe, parola));
        QString descrizione;
        const QByteArray dati = CodificaScheda(TestataScheda(), elenco, &descrizione);
        QCOMPARE(descrizione, errore);
        // Bytes come back exactly when no error is given.
        QCOMPARE(dati.isEmpty(), !errore.isEmpty());
        if (errore.isEmpty())
            QCOMPARE(DecodificaScheda(dati).righe.Parole, elenco.Parole);
    }

    void TitoloLungo_data()
    {
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<QString>("errore");
        // 32767 is the largest length 2 signed bytes can state; 32768 is refused.
        QTest::newRow("32767 caratteri") << 32767 << QString();
        QTest::newRow("32768 caratteri") << 32768
                                         << QStringLiteral("Impossibile salvare la scheda: il titolo supera i 32767 caratteri.");
    }

    void TitoloLungo()
    {
        QFETCH(int, lunghezza);
        QFETCH(QString, errore);
        TestataScheda testata;
        testata.Testi[0] = QString(lunghezza, u'T');
        QString descrizione;
        const QByteArray dati = CodificaScheda(testata, Righe({"x"}, {"p"}), &descrizione);
        QCOMPARE(descrizione, errore);
        if (errore.isEmpty())
            QCOMPARE(DecodificaScheda(dati).testata.Testi[0], testata.Testi[0]);
    }

    void RifiutaRigheSpaiate()
    {
        QString errore;
        // Two images but only one word.
        QCOMPARE(CodificaScheda(TestataScheda(), Righe({"a", "b"}, {"c"}), &errore), QByteArray());
        QCOMPARE(errore, QStringLiteral("Impossibile salvare la scheda: le immagini (2) non sono tante quante le parole (1)."));
    }
};

QTEST_GUILESS_MAIN(TestFormatoScheda)
#include "test_formatoscheda.moc"
