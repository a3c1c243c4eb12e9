/*
 * Checks whether a picture file stops early. For a bitmap, the file's length is compared with the
 * size its header requires. For a GIF or a JPEG, the whole file is read and its closing marker is
 * looked for. A device that cannot seek back to the start counts as cut.
 */
#include "formati/immaginetroncata.h"

#include <QIODevice>
#include <QtEndian>

namespace {
template <typename T> T Campo(const QByteArray &testa, int posizione)
{
    return qFromLittleEndian<T>(testa.constData() + posizione);
}

bool BitmapTroncata(QIODevice &file)
{
    if (!file.seek(0))
        return true;
    const QByteArray testa = file.read(34);
    if (testa.size() < 34 || Campo<quint32>(testa, 14) < 40)
        return false; // Qt refuses it, or it has the old short header
    const quint32 compressione = Campo<quint32>(testa, 30);
    // Only uncompressed and bit-field bitmaps have fixed-size rows; other compressions pass.
    if (compressione != 0 && compressione != 3)
        return false;
    const qint64 bitPerRiga = Campo<quint16>(testa, 28) * qAbs(qint64(Campo<qint32>(testa, 18)));
    // Rows are padded to 4 bytes: 24 bits × 10 pixels = 240 bits, so (240+31)/32×4 = 32 bytes a
    // row.
    const qint64 riga = (bitPerRiga + 31) / 32 * 4;
    // Required size: pixel data offset plus row bytes times |height|; a negative height only marks
    // top-down rows.
    return file.size() < Campo<quint32>(testa, 10) + riga * qAbs(qint64(Campo<qint32>(testa, 22)));
}
} // namespace

bool ImmagineTroncata(QIODevice &file, const QByteArray &formato)
{
    if (formato == "bmp")
        return BitmapTroncata(file);
    if (formato != "gif" && formato != "jpeg")
        return false;
    if (!file.seek(0))
        return true;
    const QByteArray dati = file.readAll();
    if (formato == "gif")
        return !dati.endsWith(char(0x3B));
    // The end marker must come after the last scan's start.
    const qsizetype scansione = dati.lastIndexOf(QByteArrayView("\xFF\xDA"));
    return scansione < 0 || dati.indexOf(QByteArrayView("\xFF\xD9"), scansione) < 0;
}
