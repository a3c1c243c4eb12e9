/*
 * Makes test pictures and files: a seeded palette image, a per-channel comparison, a multi-image
 * icon spliced from single-image icon files, and encoded bytes.
 */
#include "support/immaginiprova.h"

#include <QBuffer>
#include <QList>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

QImage TavolozzaSparsa(QSize dimensione)
{
    // A fixed seed gives the same colours and pixels on every run; the OR below makes each colour
    // opaque.
    QRandomGenerator generatore(7);
    QImage immagine(dimensione, QImage::Format_Indexed8);
    QList<QRgb> colori;
    for (int i = 0; i < 256; ++i)
        colori.append(generatore.generate() | 0xFF000000);
    immagine.setColorTable(colori);
    for (int y = 0; y < dimensione.height(); ++y)
        for (int x = 0; x < dimensione.width(); ++x)
            immagine.setPixel(x, y, generatore.bounded(256));
    return immagine;
}

int DifferenzaMassima(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int massima = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            massima = std::max({massima, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return massima;
}

QByteArray IcoMultipla(const QList<QByteArray> &singole)
{
    constexpr int Entrata = 16;
    const auto piccolo = [](auto valore) {
        QByteArray byte(sizeof(valore), Qt::Uninitialized);
        qToLittleEndian(valore, byte.data());
        return byte;
    };
    const auto immagini = quint16(singole.size());
    QByteArray directory = piccolo(quint16(0)) + piccolo(quint16(1)) + piccolo(immagini);
    QByteArray dati;
    // Image data follows the 6-byte header and one 16-byte entry per image, so with two images the
    // first starts at 38.
    auto inizio = quint32(6 + Entrata * immagini);
    for (const QByteArray &singola : singole) {
        // A single file's entry sits at bytes 6 to 21: its first 12 bytes are kept, its data
        // offset is replaced, and its image data starts at byte 22.
        const QByteArray bitmap = singola.mid(22);
        directory += singola.mid(6, 12) + piccolo(inizio);
        dati += bitmap;
        inizio += quint32(bitmap.size());
    }
    return directory + dati;
}

QByteArray Codificata(const QImage &immagine, const char *formato)
{
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, formato);
    return dati;
}
