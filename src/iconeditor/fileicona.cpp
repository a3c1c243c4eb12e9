#include "iconeditor/fileicona.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#include "formati/esamelettura.h"
#include "aspetto/scalaimmagine.h"
#include "formati/scritturaintera.h"
#include "iconeditor/rastericona.h"
#include "iconeditor/testiicona.h"
#include "model/errorifile.h"

namespace {
// Far beyond any picture worth squeezing into an icon, while its decoded copy stays bounded.
constexpr qint64 MassimoPixelLetti = 8192LL * 8192;
constexpr int MassimoMegabyteLetti = int(MassimoPixelLetti * 4 / (1024 * 1024));

constexpr quint32 ByteIntestazioneBitmap = 40;
constexpr quint32 ByteIntestazioneIco = 6 + 16; // the directory with its one entry
constexpr quint32 ByteIntestazioneFileBmp = 14;

bool PixelTrasparente(const QImage &icona, int x, int y, Colore trasparente)
{
    return (icona.pixel(x, y) & RGB_MASK) == (AQRgb(trasparente) & RGB_MASK);
}

// Bitmap rows end on a 4-byte boundary.
qint64 ByteRiga(qint64 bitPerRiga) { return (bitPerRiga + 31) / 32 * 4; }

// The icon with its transparent pixels in the colore given.
QImage Sostituita(const QImage &icona, Colore trasparente, QRgb colore, QImage::Format formato)
{
    QImage copia = icona.convertToFormat(formato);
    for (int y = 0; y < copia.height(); ++y)
        for (int x = 0; x < copia.width(); ++x)
            if (PixelTrasparente(icona, x, y, trasparente))
                copia.setPixel(x, y, colore);
    return copia;
}

// Rows from the bottom up, a pixel as blue, green, red and, with 32 bits, alpha.
QByteArray RigheColore(const QImage &immagine, int bit)
{
    const int byte = bit / 8;
    const auto passo = int(ByteRiga(bit * immagine.width()));
    QByteArray righe(qsizetype(passo) * immagine.height(), '\0');
    for (int y = 0; y < immagine.height(); ++y) {
        char *pixel = righe.data() + qsizetype(immagine.height() - 1 - y) * passo;
        for (int x = 0; x < immagine.width(); ++x, pixel += byte) {
            const QRgb colore = immagine.pixel(x, y);
            pixel[0] = char(qBlue(colore));
            pixel[1] = char(qGreen(colore));
            pixel[2] = char(qRed(colore));
            if (byte == 4)
                pixel[3] = char(qAlpha(colore));
        }
    }
    return righe;
}

// Rows from the bottom up, one bit a pixel, the leftmost in the high bit; set = transparent.
QByteArray RigheMaschera(const QImage &icona, Colore trasparente)
{
    const auto passo = int(ByteRiga(icona.width()));
    QByteArray righe(qsizetype(passo) * icona.height(), '\0');
    for (int y = 0; y < icona.height(); ++y) {
        char *riga = righe.data() + qsizetype(icona.height() - 1 - y) * passo;
        for (int x = 0; x < icona.width(); ++x)
            if (PixelTrasparente(icona, x, y, trasparente))
                riga[x / 8] = char(riga[x / 8] | (0x80 >> (x % 8)));
    }
    return righe;
}

// BITMAPINFOHEADER of an uncompressed bitmap; a positive height means bottom-up rows.
void IntestazioneBitmap(QDataStream &flusso, int larghezza, int altezza, int bit, quint32 byteImmagine)
{
    flusso << ByteIntestazioneBitmap << qint32(larghezza) << qint32(altezza) << quint16(1) << quint16(bit)
           << quint32(0) << byteImmagine << qint32(0) << qint32(0) << quint32(0) << quint32(0);
}

void Aggiungi(QDataStream &flusso, const QByteArray &byte) { flusso.writeRawData(byte.constData(), int(byte.size())); }

QString Percorso(const QString &percorso) { return QDir::toNativeSeparators(percorso); }

QString ImpossibileLeggere(const QString &percorso, const QString &motivo)
{
    return QStringLiteral("Impossibile leggere \"%1\". %2").arg(Percorso(percorso), motivo);
}

// A regular file only: a FIFO would hold the program until some writer came, and a device
// might never stop giving bytes. "" once open.
QString Apri(QFile &file)
{
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile())
        return NonUnFile(file.fileName());
    if (!info.isFile())
        return DescrizioneErrore(QFileDevice::OpenError, StatoDelPercorso(file.fileName()), false);
    if (!file.open(QIODevice::ReadOnly))
        return DescrizioneErroreFile(file, file.fileName(), false);
    return {};
}

bool FileDiIcone(const QByteArray &formato) { return formato == "ico" || formato == "cur"; }

qsizetype NumeroColori(const QImage &immagine)
{
    const QImage colori = immagine.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> diversi;
    for (int y = 0; y < colori.height(); ++y) {
        const auto *riga = reinterpret_cast<const QRgb *>(colori.constScanLine(y));
        diversi.unite(QSet<QRgb>(riga, riga + colori.width()));
    }
    return diversi.size();
}

// Of an icon file's images: the 32 x 32 one with the most colours, which is the richest a
// 32 x 32 icon can show; without one, the largest, to be fitted. Only the first images are
// looked at, so a file listing thousands costs no more than a usual one.
int ImmagineMigliore(QImageReader &lettore)
{
    constexpr int ImmaginiEsaminate = 64;
    int migliore = 0, coloriMigliore = -1;
    qint64 areaMigliore = -1;
    const int immagini = std::min(lettore.imageCount(), ImmaginiEsaminate);
    for (int i = 0; i < immagini; ++i) {
        if (!lettore.jumpToImage(i))
            continue;
        const QSize dimensione = lettore.size();
        if (dimensione == QSize(LatoIcona, LatoIcona)) {
            const QImage immagine = lettore.read();
            const auto colori = immagine.isNull() ? -1 : int(NumeroColori(immagine));
            if (colori > coloriMigliore) {
                migliore = i;
                coloriMigliore = colori;
            }
        } else if (coloriMigliore < 0 && qint64(dimensione.width()) * dimensione.height() > areaMigliore) {
            migliore = i;
            areaMigliore = qint64(dimensione.width()) * dimensione.height();
        }
    }
    return migliore;
}

// Qt 6.4 reads an icon image of fewer than 32 bits opaque, its AND mask dropped: the mask's set
// bits are made see-through here. An image the file's bytes do not describe (a PNG image, a
// compressed one, sizes that disagree, a cut file) is left as read.
QImage ConMaschera(QFile &file, int indice, QImage immagine)
{
    const auto leggi = [&file](qint64 dove, qint64 quanti) { return file.seek(dove) ? file.read(quanti) : QByteArray(); };
    const QByteArray voce = leggi(6 + 16LL * indice, 16);
    if (voce.size() < 16)
        return immagine;
    const qint64 inizio = qFromLittleEndian<quint32>(voce.constData() + 12);
    const QByteArray testa = leggi(inizio, ByteIntestazioneBitmap);
    if (testa.size() < qsizetype(ByteIntestazioneBitmap))
        return immagine;
    const auto campo = [&testa](int dove) { return qFromLittleEndian<quint32>(testa.constData() + dove); };
    const qint64 larghezza = qint32(campo(4)), altezza = qint32(campo(8)) / 2;
    const quint16 bit = qFromLittleEndian<quint16>(testa.constData() + 14);
    if (campo(0) < ByteIntestazioneBitmap || bit >= 32 || campo(16) != 0
        || QSize(int(larghezza), int(altezza)) != immagine.size())
        return immagine;
    const qint64 tavolozza = bit <= 8 ? 4 * qint64(campo(32) != 0 ? campo(32) : 1U << bit) : 0;
    const qint64 passo = ByteRiga(larghezza);
    const QByteArray maschera =
        leggi(inizio + campo(0) + tavolozza + ByteRiga(bit * larghezza) * altezza, passo * altezza);
    if (maschera.size() < passo * altezza)
        return immagine;
    immagine.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < immagine.height(); ++y) {
        const char *riga = maschera.constData() + (altezza - 1 - y) * passo;
        for (int x = 0; x < immagine.width(); ++x)
            if (riga[x / 8] & (0x80 >> (x % 8)))
                immagine.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    return immagine;
}

// The picture in the file at its own size, with its see-through pixels; a null image when
// the file cannot be read, does not hold a picture or holds one too large to hold safely.
LetturaIcona Decodifica(const QString &percorso)
{
    QFile file(percorso);
    if (const QString errore = Apri(file); !errore.isEmpty())
        return {{}, ImpossibileLeggere(percorso, errore), {}};
    QImageReader lettore(&file);
    lettore.setAutoTransform(true);
    // The reader forgets the format once it has read.
    const QByteArray formato = lettore.format();
    const int immagini = lettore.imageCount();
    const int scelta = FileDiIcone(formato) ? ImmagineMigliore(lettore) : 0;
    if (FileDiIcone(formato))
        lettore.jumpToImage(scelta);
    const QSize dimensione = lettore.size();
    const FileLetto letto{formato, immagini, dimensione};
    // A metafile is drawn straight at the size it takes in the icon.
    if (formato == "wmf")
        lettore.setScaledSize(RiquadroAdattato(dimensione.isValid() ? dimensione : QSize(LatoIcona, LatoIcona)).size());
    // Readers that cannot tell the size first are held by the allocation limit instead.
    lettore.setAllocationLimit(MassimoMegabyteLetti);
    const EsameLettura esame(lettore, formato);
    QImage immagine;
    if (!dimensione.isValid() || qint64(dimensione.width()) * dimensione.height() <= MassimoPixelLetti)
        immagine = lettore.read();
    // Told as a card tells its pictures, so the adult hears one reason wherever the file is met.
    if (const RifiutoImmagine rifiuto = esame.Rifiuto(immagine); rifiuto != RifiutoImmagine::Nessuno)
        return {{}, ImpossibileLeggere(percorso, FraseRifiuto(rifiuto)), letto};
    if (qint64(immagine.width()) * immagine.height() > MassimoPixelLetti)
        return {{}, ImpossibileLeggere(percorso, FraseRifiuto(RifiutoImmagine::TroppoGrande)), letto};
    if (FileDiIcone(formato))
        immagine = ConMaschera(file, scelta, immagine);
    return {immagine, {}, letto};
}

// The picture drawn at the place given over the transparent colour, cut at 32 x 32.
QImage SuSfondo(const QImage &immagine, Colore trasparente, QPoint posto = {})
{
    QImage icona(LatoIcona, LatoIcona, QImage::Format_RGB32);
    icona.fill(AQRgb(trasparente));
    QPainter pittore(&icona);
    pittore.drawImage(posto, immagine);
    return icona;
}

QImage Adattata(const QImage &immagine, Colore trasparente)
{
    // Enlarging small pictures pixel by pixel keeps drawn icons crisp; reducing averages, so
    // a photograph keeps its shapes. Scaling first spares a full-size copy of a large picture.
    const bool ingrandisce = immagine.width() <= LatoIcona && immagine.height() <= LatoIcona;
    const QRect riquadro = RiquadroAdattato(immagine.size());
    return SuSfondo(ScalaImmagine(immagine, riquadro.size(), ingrandisce ? Qt::FastTransformation : Qt::SmoothTransformation),
                    trasparente, riquadro.topLeft());
}
} // namespace

QByteArray DatiIco(const QImage &icona, Colore trasparente)
{
    // 32 bits, with the alpha saying what the mask says: the system's own readers of 32-bit
    // icons take the alpha and skip the mask, and Qt 6.4 brings a 24-bit icon back opaque,
    // its mask lost.
    const QByteArray colori = RigheColore(Sostituita(icona, trasparente, qRgba(0, 0, 0, 0), QImage::Format_ARGB32), 32);
    const QByteArray maschera = RigheMaschera(icona, trasparente);
    const auto byteBitmap = quint32(colori.size() + maschera.size());
    QByteArray dati;
    QDataStream flusso(&dati, QIODevice::WriteOnly);
    flusso.setByteOrder(QDataStream::LittleEndian);
    flusso << quint16(0) << quint16(1) << quint16(1); // reserved, type icon, one image
    // 256 is written as 0, as the format wants.
    flusso << quint8(icona.width()) << quint8(icona.height()) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
           << quint32(ByteIntestazioneBitmap + byteBitmap) << ByteIntestazioneIco;
    // The height counts the colour bitmap and the mask.
    IntestazioneBitmap(flusso, icona.width(), 2 * icona.height(), 32, byteBitmap);
    Aggiungi(flusso, colori);
    Aggiungi(flusso, maschera);
    return dati;
}

QByteArray DatiBmp(const QImage &icona, Colore trasparente, Colore sfondoBmp)
{
    const QByteArray colori = RigheColore(Sostituita(icona, trasparente, AQRgb(sfondoBmp), QImage::Format_RGB32), 24);
    const quint32 inizio = ByteIntestazioneFileBmp + ByteIntestazioneBitmap;
    QByteArray dati;
    QDataStream flusso(&dati, QIODevice::WriteOnly);
    flusso.setByteOrder(QDataStream::LittleEndian);
    flusso << quint8('B') << quint8('M') << quint32(inizio + colori.size()) << quint16(0) << quint16(0) << inizio;
    IntestazioneBitmap(flusso, icona.width(), icona.height(), 24, quint32(colori.size()));
    Aggiungi(flusso, colori);
    return dati;
}

std::optional<QString> SalvaIcona(const QString &percorso, const QImage &icona, int tipo, Colore trasparente,
                                  Colore sfondoBmp)
{
    const QByteArray dati =
        tipo == TipoSalvataggio::Icona ? DatiIco(icona, trasparente) : DatiBmp(icona, trasparente, sfondoBmp);
    QSaveFile file(percorso);
    if (ScriviPerIntero(file, dati))
        return std::nullopt;
    return QStringLiteral("Impossibile salvare \"%1\". %2")
        .arg(Percorso(percorso), DescrizioneErroreFile(file, percorso, true));
}

QRect RiquadroAdattato(QSize dimensione)
{
    const QSize lato = dimensione.scaled(LatoIcona, LatoIcona, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return QRect(QPoint((LatoIcona - lato.width()) / 2, (LatoIcona - lato.height()) / 2), lato);
}

LetturaIcona LeggiIcona(const QString &percorso, Colore trasparente)
{
    LetturaIcona lettura = Decodifica(percorso);
    if (!lettura.icona.isNull())
        lettura.icona = lettura.icona.size() == QSize(LatoIcona, LatoIcona) ? SuSfondo(lettura.icona, trasparente)
                                                                            : Adattata(lettura.icona, trasparente);
    return lettura;
}

LetturaIcona AdattaFileInIcona(const QString &percorso, Colore trasparente)
{
    LetturaIcona lettura = Decodifica(percorso);
    if (!lettura.icona.isNull())
        lettura.icona = Adattata(lettura.icona, trasparente);
    return lettura;
}
