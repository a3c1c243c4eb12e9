/*
 * Builds metafile bytes in memory with heavy content: full-frame rectangles, long zigzags, dense
 * text and one record holding many polygons. Each builder writes its records little-endian and
 * hands them to Metafile, which adds the header, a fixed setup and the end record, given the
 * largest record's size and the object count.
 */
#include "support/metafileostili.h"

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <algorithm>

namespace {
// The standard header, a 100 x 100 window, a null pen and a red brush selected, the records
// given, the end record. The records may make objects of their own, up to `oggetti` in all.
QByteArray Metafile(const QByteArray &records, quint32 massimo, quint16 oggetti = 2)
{
    QByteArray inizio, fine, testata;
    QDataStream flusso(&inizio, QIODevice::WriteOnly);
    flusso.setByteOrder(QDataStream::LittleEndian);
    // Each record holds its length in 16-bit words (counting the 3 words of length and function),
    // then the function, then its parameter words.
    const auto record = [&](quint16 funzione, const QList<qint16> &parole) {
        flusso << quint32(3 + parole.size()) << funzione;
        for (const qint16 parola : parole)
            flusso << parola;
    };
    record(0x020B, {0, 0});            // window origin
    record(0x020C, {100, 100});        // window extent
    record(0x02FA, {5, 0, 0, 0, 0});   // a null pen
    record(0x012D, {0});
    record(0x02FC, {0, 0x00FF, 0, 0}); // a solid red brush
    record(0x012D, {1});
    // Written byte by byte, so the stream's byte order does not matter; this is a 3-word record
    // with function 0.
    QDataStream(&fine, QIODevice::WriteOnly) << quint8(3) << quint8(0) << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    const QByteArray corpo = inizio + records + fine;

    QDataStream intestazione(&testata, QIODevice::WriteOnly);
    intestazione.setByteOrder(QDataStream::LittleEndian);
    // The file length in words, counting the 18-byte header.
    const auto parole = quint32((18 + corpo.size()) / 2);
    intestazione << quint16(1) << quint16(9) << quint16(0x0300) << parole << oggetti << std::max(massimo, 6u)
                 << quint16(0);
    return testata + corpo;
}
} // namespace

QByteArray RettangoliATuttoCampo(int quanti)
{
    QByteArray records;
    QDataStream flusso(&records, QIODevice::WriteOnly);
    flusso.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < quanti; ++i)
        flusso << quint32(7) << quint16(0x041B) << qint16(100) << qint16(100) << qint16(0) << qint16(0);
    return Metafile(records, 7);
}

QByteArray ZigZag(int punti)
{
    constexpr int PerPoligono = 65535;
    QByteArray records;
    QDataStream flusso(&records, QIODevice::WriteOnly);
    flusso.setByteOrder(QDataStream::LittleEndian);
    quint32 massimo = 0;
    // Points are split into records of at most 65535. Each record takes 4 + 2n words (24 for 10
    // points), and the largest size goes in the header.
    for (int fatti = 0; fatti < punti; fatti += PerPoligono) {
        const int quanti = std::min(PerPoligono, punti - fatti);
        const auto parole = quint32(4 + 2 * quanti);
        massimo = std::max(massimo, parole);
        flusso << parole << quint16(0x0324) << qint16(quanti);
        for (int i = 0; i < quanti; ++i)
            flusso << qint16(i * 100 / quanti) << qint16(i % 2 ? 100 : 0);
    }
    return Metafile(records, massimo);
}

QByteArray TestoFitto(int quanti, int lettere)
{
    QByteArray records;
    QDataStream flusso(&records, QIODevice::WriteOnly);
    flusso.setByteOrder(QDataStream::LittleEndian);
    // A 10-unit Arial, selected into the third place.
    const QByteArray nome("Arial\0", 6);
    // 15 words: 3 for the record, the height, 8 more with 400 as the fourth, and the 6-byte name
    // as 3 words.
    flusso << quint32(3 + 9 + nome.size() / 2) << quint16(0x02FB) << qint16(-10);
    for (int i = 0; i < 8; ++i)
        flusso << qint16(i == 3 ? 400 : 0);
    flusso.writeRawData(nome.constData(), int(nome.size()));
    flusso << quint32(4) << quint16(0x012D) << qint16(2);
    // 4 parameter words, the letters padded to whole words, and one spacing word per letter; for
    // example, 5 letters give 3 + 4 + 3 + 5 = 15.
    const auto parole = quint32(3 + 4 + (lettere + 1) / 2 + lettere);
    for (int i = 0; i < quanti; ++i) {
        // From the frame's left edge on its middle row, no options, each letter a unit after the last.
        flusso << parole << quint16(0x0A32) << qint16(50) << qint16(0) << qint16(lettere) << qint16(0);
        for (int j = 0; j < lettere + lettere % 2; ++j)
            flusso << quint8('A' + j % 26);
        for (int j = 0; j < lettere; ++j)
            flusso << qint16(1);
    }
    return Metafile(records, parole, 3);
}

QByteArray PoligonoFitto(int punti)
{
    constexpr int PerPoligono = 65535;
    const int poligoni = (punti + PerPoligono - 1) / PerPoligono;
    QByteArray records;
    QDataStream flusso(&records, QIODevice::WriteOnly);
    flusso.setByteOrder(QDataStream::LittleEndian);
    // One record holds every polygon: the polygon count, one size per polygon, then two words per
    // point. For example, 70000 points make 2 polygons of 65535 and 4465 points, and 140006 words.
    const auto parole = quint32(3 + 1 + poligoni + 2 * punti);
    flusso << parole << quint16(0x0538) << qint16(poligoni);
    for (int fatti = 0; fatti < punti; fatti += PerPoligono)
        flusso << quint16(std::min(PerPoligono, punti - fatti));
    for (int fatti = 0; fatti < punti; fatti += PerPoligono) {
        const int quanti = std::min(PerPoligono, punti - fatti);
        for (int i = 0; i < quanti; ++i)
            flusso << qint16(i * 100 / quanti) << qint16(50 + i % 2);
    }
    return Metafile(records, parole);
}
