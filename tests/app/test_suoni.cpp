/*
 * Tests the sound formats: the built-in effects, resource lookup by name with case ignored, WAV
 * parsing and tone generation. Blocco, Fmt and Riff build RIFF/WAVE bytes field by field, and
 * wavValido is the reference file that the accept and reject rows start from. Each reject row
 * breaks one thing about it: the header, the order of its chunks, the format fields, or a size
 * that runs past the end. The tone test checks pitch by counting crossings of the midpoint rather
 * than trusting the length alone.
 */
#include <QtEndian>
#include <QtTest>

#include "aspetto/risorse.h"
#include "formati/suoni.h"

namespace {
// Builds one RIFF chunk: a 4-character tag, a little-endian 32-bit size, the data, then a pad byte
// when the size is odd. The size field counts the data only, never the pad.
QByteArray Blocco(const char *tipo, const QByteArray &dati)
{
    QByteArray blocco(tipo, 4);
    blocco.append(4, '\0');
    qToLittleEndian<quint32>(quint32(dati.size()), blocco.data() + 4);
    blocco.append(dati);
    if (dati.size() % 2)
        blocco.append('\0');
    return blocco;
}

// Builds the 16-byte PCM "fmt " chunk. The byte rate and block alignment are derived, for example
// Fmt(1, 1, 8000, 8) gives 8000 bytes per second and 1 byte per frame.
QByteArray Fmt(quint16 tipo, quint16 canali, quint32 frequenza, quint16 bit)
{
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(tipo, fmt.data());
    qToLittleEndian<quint16>(canali, fmt.data() + 2);
    qToLittleEndian<quint32>(frequenza, fmt.data() + 4);
    qToLittleEndian<quint32>(frequenza * canali * bit / 8, fmt.data() + 8);
    qToLittleEndian<quint16>(quint16(canali * bit / 8), fmt.data() + 12);
    qToLittleEndian<quint16>(bit, fmt.data() + 14);
    return Blocco("fmt ", fmt);
}

QByteArray Riff(const QByteArray &blocchi)
{
    // The 12-byte header: "RIFF", four placeholder bytes that are overwritten below, then "WAVE".
    QByteArray file("RIFF....WAVE");
    // The RIFF size covers "WAVE" plus all chunks, so it is the chunk size + 4.
    qToLittleEndian<quint32>(quint32(blocchi.size() + 4), file.data() + 4);
    return file + blocchi;
}

const QByteArray campioni("\x80\x90\xA0\x90\x80", 5);
// Mono, 8-bit, 8000 Hz PCM with a five-byte data chunk. Five is odd, so the file ends with a pad
// byte.
const QByteArray wavValido = Riff(Fmt(1, 1, 8000, 8) + Blocco("data", campioni));
} // namespace

class TestSuoni : public QObject {
    Q_OBJECT
private slots:
    void effetti_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("frequenza");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("durata");
        // The durations round up: CLICK's 1258 bytes at 22050 Hz last 57.05 ms and are expected as
        // 58, and CLAP's 32078 bytes at 11025 Hz last 2909.5 ms and are expected as 2910.
        QTest::newRow("Lettera") << int(Effetto::Lettera) << 11025 << 801 << 73;
        QTest::newRow("CLICK") << int(Effetto::Click) << 22050 << 1258 << 58;
        QTest::newRow("ROTATE") << int(Effetto::Rotate) << 11025 << 540 << 49;
        QTest::newRow("TIP") << int(Effetto::Tip) << 22050 << 358 << 17;
        QTest::newRow("CLAP") << int(Effetto::Clap) << 11025 << 32078 << 2910;
        QTest::newRow("Errore") << int(Effetto::Errore) << 11025 << 2694 << 245;
    }
    void effetti()
    {
        QFETCH(int, indice);
        QFETCH(int, frequenza);
        QFETCH(int, byte);
        QFETCH(int, durata);
        // Loaded once and kept for every row.
        static const std::array<QByteArray, 6> suoni = CaricaSuoni();
        const std::optional<FormatoWav> wav = LeggiWav(suoni[indice]);
        QVERIFY(wav);
        QCOMPARE(wav->frequenza, frequenza);
        QCOMPARE(wav->canali, 1);
        QCOMPARE(wav->bitPerCampione, 8);
        QCOMPARE(wav->campioni.size(), byte);
        QCOMPARE(DurataMs(*wav), durata);
        // Effects start and end at the silent midpoint, so they never click.
        QCOMPARE(quint8(wav->campioni.front()), 128);
        QCOMPARE(quint8(wav->campioni.back()), 128);
    }

    void nomiSenzaMaiuscole_data()
    {
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("atteso");
        // Names are matched with case ignored, but the path returned uses the resource's own
        // spelling.
        QTest::newRow("minuscole") << ":/sounds" << "lettera.wav" << ":/sounds/Lettera.wav";
        QTest::newRow("maiuscole") << ":/sounds" << "ERRORE.WAV" << ":/sounds/Errore.wav";
        QTest::newRow("miste") << ":/sounds" << "cLaP.wav" << ":/sounds/CLAP.wav";
        // The extension is part of the name, so "lettera" alone matches nothing and gives an empty
        // path.
        QTest::newRow("assente") << ":/sounds" << "lettera" << "";
        QTest::newRow("cartella assente") << ":/nessuna" << "lettera.wav" << "";
    }
    void nomiSenzaMaiuscole()
    {
        QFETCH(QString, cartella);
        QFETCH(QString, nome);
        QFETCH(QString, atteso);
        QCOMPARE(PercorsoRisorsa(cartella, nome), atteso);
    }

    void leggiWavAccetta_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("attesi");
        QTest::newRow("semplice") << wavValido << campioni;
        // An odd-sized chunk is followed by a pad byte, which must be skipped.
        QTest::newRow("blocco dispari prima dei dati")
            << Riff(Fmt(1, 1, 8000, 8) + Blocco("LIST", "abc") + Blocco("data", campioni)) << campioni;
        // Cutting 3 bytes removes the pad byte and the last 2 samples. The data chunk still claims
        // 5 bytes, but the reader keeps the 3 that are present.
        QTest::newRow("dati troncati") << wavValido.left(wavValido.size() - 3) << campioni.left(3);
    }
    void leggiWavAccetta()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, attesi);
        const std::optional<FormatoWav> wav = LeggiWav(file);
        QVERIFY(wav);
        QCOMPARE(wav->frequenza, 8000);
        QCOMPARE(wav->campioni, attesi);
    }

    void leggiWavRifiuta_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("vuoto") << QByteArray();
        QTest::newRow("spazzatura") << QByteArray("questo non e' un suono, proprio no");
        QTest::newRow("solo RIFF") << QByteArray("RIFF");
        QTest::newRow("non WAVE") << Riff(QByteArray()).replace("WAVE", "AVI ");
        QTest::newRow("senza blocchi") << Riff(QByteArray());
        // 12 header bytes, 8 bytes of chunk header, and only 10 of the 16 format bytes.
        QTest::newRow("fmt troncato") << wavValido.left(12 + 8 + 10);
        QTest::newRow("senza dati") << Riff(Fmt(1, 1, 8000, 8));
        // The data chunk is complete, but it must come after fmt to be accepted.
        QTest::newRow("dati prima di fmt") << Riff(Blocco("data", campioni) + Fmt(1, 1, 8000, 8));
        QTest::newRow("compresso") << Riff(Fmt(2, 1, 8000, 8) + Blocco("data", campioni));
        QTest::newRow("24 bit") << Riff(Fmt(1, 1, 8000, 24) + Blocco("data", campioni));
        QTest::newRow("zero canali") << Riff(Fmt(1, 0, 8000, 8) + Blocco("data", campioni));
        QTest::newRow("zero hertz") << Riff(Fmt(1, 1, 0, 8) + Blocco("data", campioni));
        QByteArray enorme = Riff(Fmt(1, 1, 8000, 8) + Blocco("data", campioni));
        // Offset 12 + 4 is the fmt chunk's size field, just past the RIFF header and the "fmt "
        // tag.
        qToLittleEndian<quint32>(0xFFFFFFF0u, enorme.data() + 12 + 4); // fmt claims 4 GB
        QTest::newRow("blocco enorme") << enorme;
    }
    void leggiWavRifiuta()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!LeggiWav(file));
    }

    void tono_data()
    {
        QTest::addColumn<int>("frequenza");
        QTest::addColumn<int>("millisecondi");
        QTest::addColumn<int>("campioniAttesi");
        // The rows imply 22050 samples per second: 50 ms gives 22050 * 50 / 1000 = 1102.5, which
        // is cut to 1102, whatever the frequency.
        QTest::newRow("440 Hz 50 ms") << 440 << 50 << 1102;
        QTest::newRow("880 Hz 1 s") << 880 << 1000 << 22050;
        QTest::newRow("660 Hz 50 ms") << 660 << 50 << 1102;
        QTest::newRow("durata nulla") << 880 << 0 << 0;
        QTest::newRow("durata negativa") << 880 << -5 << 0;
    }
    void tono()
    {
        QFETCH(int, frequenza);
        QFETCH(int, millisecondi);
        QFETCH(int, campioniAttesi);
        const FormatoWav tono = Tono(frequenza, millisecondi);
        QCOMPARE(tono.canali, 1);
        QCOMPARE(tono.bitPerCampione, 8);
        QCOMPARE(tono.campioni.size(), campioniAttesi);
        // A negative duration makes no samples, and the tone then reports 0 ms.
        QCOMPARE(DurataMs(tono), std::max(millisecondi, 0));
        if (campioniAttesi == 0)
            return;
        // The pitch is right when the wave crosses its midpoint twice per period.
        int attraversamenti = 0;
        for (qsizetype i = 1; i < tono.campioni.size(); ++i)
            attraversamenti += (quint8(tono.campioni[i - 1]) < 128) != (quint8(tono.campioni[i]) < 128);
        // For 880 Hz over 1 s, 1760 crossings are expected, and the allowed error is 1760 * 0.05 +
        // 2 = 90.
        const double attesi = 2.0 * frequenza * millisecondi / 1000;
        QVERIFY2(std::abs(attraversamenti - attesi) <= attesi * 0.05 + 2, qPrintable(QString::number(attraversamenti)));
        const auto [minimo, massimo] = std::minmax_element(tono.campioni.begin(), tono.campioni.end(),
                                                           [](char a, char b) { return quint8(a) < quint8(b); });
        QVERIFY(quint8(*massimo) - quint8(*minimo) > 100); // audible, not a whisper
        QCOMPARE(quint8(tono.campioni.front()), 128); // faded in and out
        QCOMPARE(quint8(tono.campioni.back()), 128);
    }
};

// The sound code needs no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestSuoni)
#include "test_suoni.moc"
