#include "support/metafileostili.h"

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <algorithm>

namespace {
// The standard header, a 100 x 100 window, a null pen and a red brush selected, the records
// given, the end record.
QByteArray Metafile(const QByteArray &records, quint32 massimo)
{
    QByteArray inizio, fine, testata;
    QDataStream flusso(&inizio, QIODevice::WriteOnly);
    flusso.setByteOrder(QDataStream::LittleEndian);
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
    QDataStream(&fine, QIODevice::WriteOnly) << quint8(3) << quint8(0) << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    const QByteArray corpo = inizio + records + fine;

    QDataStream intestazione(&testata, QIODevice::WriteOnly);
    intestazione.setByteOrder(QDataStream::LittleEndian);
    const auto parole = quint32((18 + corpo.size()) / 2);
    intestazione << quint16(1) << quint16(9) << quint16(0x0300) << parole << quint16(2) << std::max(massimo, 6u)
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
