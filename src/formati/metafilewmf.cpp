#include "formati/metafilewmf.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>
#include <variant>
#include <vector>

#include "aspetto/colori.h"
#include "formati/testo1252.h"

namespace {
enum Funzione : quint16 {
    Fine = 0x0000,
    SalvaDC = 0x001E,
    CreaTavolozza = 0x00F7,
    ModoSfondo = 0x0102,
    ModoRiempimento = 0x0106,
    RipristinaDC = 0x0127,
    SelezionaOggetto = 0x012D,
    AllineamentoTesto = 0x012E,
    CreaPennelloDib = 0x0142,
    EliminaOggetto = 0x01F0,
    CreaPennelloMotivo = 0x01F9,
    ColoreSfondo = 0x0201,
    ColoreTesto = 0x0209,
    OrigineFinestra = 0x020B,
    EstensioneFinestra = 0x020C,
    LineaA = 0x0213,
    SpostaA = 0x0214,
    CreaPenna = 0x02FA,
    CreaCarattere = 0x02FB,
    CreaPennello = 0x02FC,
    Poligono = 0x0324,
    Spezzata = 0x0325,
    Ellisse = 0x0418,
    Rettangolo = 0x041B,
    Testo = 0x0521,
    Poligoni = 0x0538,
    RettangoloArrotondato = 0x061C,
    CreaRegione = 0x06FF,
    Arco = 0x0817,
    Spicchio = 0x081A,
    Corda = 0x0830,
    TestoEsteso = 0x0A32,
};

constexpr quint32 MagicoPiazzabile = 0x9AC6CDD7;
constexpr int ByteIntestazionePiazzabile = 22;
constexpr int ByteIntestazione = 18;
// Deeper saves are ignored: no picture needs them, and each costs a copy of the state.
constexpr int MassimaProfondita = 256;
// The largest font, in logical units; the picture's scale makes it any size on screen.
constexpr int MassimoCarattere = 16384;
// What the painter spends, in pixels of fill, beyond the pixels a shape or a letter covers: on
// each row an edge crosses, on each point of an outline however short its edges, and on each
// letter however small, whose layout costs more than filling it. The edges of point lists cost
// far more a row than a shape's: a file can pile thousands of them on the same rows, and the
// rasterizer then walks them all again for each band of rows its cells fit in.
constexpr qint64 PerRiga = 16;
constexpr qint64 PerRigaPunti = 256;
constexpr qint64 PerPunto = 256;
constexpr qint64 PerLettera = 2048;

quint16 U16(const QByteArray &dati, qsizetype posto) { return qFromLittleEndian<quint16>(dati.constData() + posto); }
qint16 S16(const QByteArray &dati, qsizetype posto) { return qFromLittleEndian<qint16>(dati.constData() + posto); }
quint32 U32(const QByteArray &dati, qsizetype posto) { return qFromLittleEndian<quint32>(dati.constData() + posto); }

// The parameter words a kept record needs at least; -1 for records passed over.
int ParoleMinime(quint16 funzione)
{
    switch (funzione) {
    case SalvaDC:
    case CreaTavolozza:
    case CreaPennelloDib:
    case CreaPennelloMotivo:
    case CreaRegione:
        return 0;
    case ModoSfondo:
    case ModoRiempimento:
    case RipristinaDC:
    case SelezionaOggetto:
    case AllineamentoTesto:
    case EliminaOggetto:
    case Poligono:
    case Spezzata:
    case Poligoni:
    case Testo:
        return 1;
    case ColoreSfondo:
    case ColoreTesto:
    case OrigineFinestra:
    case EstensioneFinestra:
    case LineaA:
    case SpostaA:
        return 2;
    case Ellisse:
    case Rettangolo:
    case CreaPennello:
    case TestoEsteso:
        return 4;
    case CreaPenna:
        return 5;
    case RettangoloArrotondato:
        return 6;
    case Arco:
    case Spicchio:
    case Corda:
        return 8;
    case CreaCarattere:
        return 9;
    default:
        return -1;
    }
}

// The words the record's variable part takes beyond the fixed ones, with its points; nullopt
// when the counts it holds do not fit in it.
std::optional<qsizetype> PuntiNelRecord(const QByteArray &dati, quint16 funzione, qsizetype inizio, qsizetype parole)
{
    const auto parola = [&](qsizetype i) { return U16(dati, inizio + 2 * i); };
    switch (funzione) {
    case Poligono:
    case Spezzata:
        if (1 + 2 * qsizetype(parola(0)) > parole)
            return std::nullopt;
        return parola(0);
    case Poligoni: {
        const qsizetype poligoni = parola(0);
        if (1 + poligoni > parole)
            return std::nullopt;
        qsizetype punti = 0;
        for (qsizetype i = 0; i < poligoni; ++i)
            punti += parola(1 + i);
        if (1 + poligoni + 2 * punti > parole)
            return std::nullopt;
        return punti;
    }
    case Testo:
        return 1 + (qsizetype(parola(0)) + 1) / 2 + 2 <= parole ? std::optional<qsizetype>(0) : std::nullopt;
    case TestoEsteso: {
        const qsizetype rettangolo = (parola(3) & 0x0006) ? 4 : 0;
        return 4 + rettangolo + (qsizetype(parola(2)) + 1) / 2 <= parole ? std::optional<qsizetype>(0) : std::nullopt;
    }
    default:
        return 0;
    }
}

// Adds the coordinates a drawing record uses, in logical units, to `ingombro`; records that
// draw nothing add none. The record's counts were checked against its size already.
void AggiungiIngombro(QPolygonF &ingombro, const QByteArray &dati, quint16 funzione, qsizetype inizio, qsizetype parole)
{
    const auto parola = [&](qsizetype i) { return i < parole ? S16(dati, inizio + 2 * i) : qint16(0); };
    const auto puntoYX = [&](qsizetype i) { ingombro.append(QPointF(parola(i + 1), parola(i))); };
    const auto angoli = [&](qsizetype i) {
        puntoYX(i);
        puntoYX(i + 2);
    };
    const auto punti = [&](qsizetype primo, qsizetype quanti) {
        for (qsizetype i = 0; i < quanti; ++i)
            ingombro.append(QPointF(parola(primo + 2 * i), parola(primo + 2 * i + 1)));
    };
    switch (funzione) {
    case LineaA:
    case SpostaA:
    case TestoEsteso:
        puntoYX(0);
        break;
    case Testo:
        puntoYX(1 + (qsizetype(quint16(parola(0))) + 1) / 2);
        break;
    case Rettangolo:
    case Ellisse:
        angoli(0);
        break;
    case RettangoloArrotondato:
        angoli(2);
        break;
    case Arco:
    case Spicchio:
    case Corda:
        angoli(4);
        break;
    case Poligono:
    case Spezzata:
        punti(1, quint16(parola(0)));
        break;
    case Poligoni: {
        const qsizetype poligoni = quint16(parola(0));
        qsizetype quanti = 0;
        for (qsizetype i = 0; i < poligoni; ++i)
            quanti += quint16(parola(1 + i));
        punti(1 + poligoni, quanti);
        break;
    }
    default:
        break;
    }
}

bool IntestazioneStandard(const QByteArray &dati, qsizetype posto)
{
    if (dati.size() - posto < ByteIntestazione)
        return false;
    const quint16 tipo = U16(dati, posto), parole = U16(dati, posto + 2), versione = U16(dati, posto + 4);
    return (tipo == 1 || tipo == 2) && parole == ByteIntestazione / 2 && (versione == 0x0100 || versione == 0x0300);
}

// The rectangle between two corners given in either order.
QRect TraAngoli(int x1, int y1, int x2, int y2)
{
    return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}
} // namespace

bool MetafileWmf::Riconosce(const QByteArray &inizio)
{
    if (inizio.size() >= 4 && U32(inizio, 0) == MagicoPiazzabile)
        return true;
    return inizio.size() >= 6 && IntestazioneStandard(inizio.leftJustified(ByteIntestazione, '\0'), 0);
}

std::optional<MetafileWmf> MetafileWmf::Leggi(const QByteArray &dati)
{
    MetafileWmf wmf;
    wmf.dati = dati;
    qsizetype posto = 0;
    const bool piazzabile = dati.size() >= ByteIntestazionePiazzabile && U32(dati, 0) == MagicoPiazzabile;
    if (piazzabile) {
        wmf.limiti = TraAngoli(S16(dati, 6), S16(dati, 8), S16(dati, 10), S16(dati, 12));
        wmf.unitaPerPollice = U16(dati, 14);
        if (wmf.unitaPerPollice == 0)
            return std::nullopt;
        posto = ByteIntestazionePiazzabile;
    }
    if (!IntestazioneStandard(dati, posto))
        return std::nullopt;
    wmf.oggetti = U16(dati, posto + 10);
    posto += ByteIntestazione;

    QPoint origine;
    std::optional<QPoint> estensione;
    QPolygonF disegnato;
    qsizetype punti = 0;
    while (dati.size() - posto >= 6) {
        const quint32 parole = U32(dati, posto);
        const quint16 funzione = U16(dati, posto + 4);
        if (parole < 3 || parole > quint64(dati.size() - posto) / 2)
            return std::nullopt;
        if (funzione == Fine)
            break;
        const Record record{funzione, posto + 6, qsizetype(parole) - 3};
        posto += 2 * qsizetype(parole);
        const int minime = ParoleMinime(funzione);
        if (minime < 0)
            continue;
        if (record.parole < minime)
            return std::nullopt;
        const std::optional<qsizetype> nelRecord = PuntiNelRecord(dati, funzione, record.inizio, record.parole);
        if (!nelRecord || (punti += *nelRecord) > MassimoPunti || wmf.records.size() >= MassimoRecord)
            return std::nullopt;
        // Without a placeable header the first window set is the picture's frame.
        if (funzione == OrigineFinestra && !estensione)
            origine = QPoint(S16(dati, record.inizio + 2), S16(dati, record.inizio));
        if (funzione == EstensioneFinestra && !estensione)
            estensione = QPoint(S16(dati, record.inizio + 2), S16(dati, record.inizio));
        AggiungiIngombro(disegnato, dati, funzione, record.inizio, record.parole);
        wmf.records.append(record);
    }
    // Without a placeable header or a window, the frame is the box of what it draws.
    if (!piazzabile)
        wmf.limiti = estensione ? TraAngoli(origine.x(), origine.y(), origine.x() + estensione->x(), origine.y() + estensione->y())
                                : disegnato.boundingRect().toRect();
    if (wmf.limiti.isEmpty())
        return std::nullopt;
    return wmf;
}

QSize MetafileWmf::DimensioneNaturale() const
{
    const double scala = 96.0 / unitaPerPollice;
    double larghezza = limiti.width() * scala, altezza = limiti.height() * scala;
    if (const double lato = std::max(larghezza, altezza); lato > MassimoLato) {
        larghezza *= MassimoLato / lato;
        altezza *= MassimoLato / lato;
    }
    return QSize(std::max(1, qRound(larghezza)), std::max(1, qRound(altezza)));
}

// Plays a metafile's records on a painter, as a device context would: objects in a table,
// the current ones and the window in a state that SaveDC and RestoreDC keep.
class EsecutoreWmf {
public:
    EsecutoreWmf(const MetafileWmf &wmf, QPainter &pittore, const QRectF &destinazione)
        : wmf(wmf), pittore(pittore), destinazione(destinazione), iniziale(pittore.worldTransform()),
          scrive(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr),
          limite(std::max(MetafileWmf::LavoroMinimo,
                          MetafileWmf::LavoroPerPixel * qint64(destinazione.width()) * qint64(destinazione.height())))
    {
        stato.origine = wmf.limiti.topLeft();
        stato.estensione = wmf.limiti.size();
    }

    // False when the work allowed ran out before the last record.
    bool Esegui()
    {
        pittore.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        AggiornaFinestra();
        for (const MetafileWmf::Record &record : wmf.records) {
            if (!Paga(record))
                return false;
            Esegui(record);
        }
        return true;
    }

private:
    struct Carattere {
        QFont font;
        // Heights above zero are of the character cell, not of the letters.
        bool cella = false;
        int inclinazione = 0; // tenths of a degree, anticlockwise
    };
    // Palettes, regions and the pattern brushes that cannot be read take a place in the table
    // though nothing uses them.
    struct Altro {};
    using Oggetto = std::variant<std::monostate, QPen, QBrush, Carattere, Altro>;

    struct Stato {
        QPen penna{QBrush(Qt::black), 0};
        QBrush pennello{Qt::white};
        Carattere carattere;
        QColor testo = Qt::black, sfondo = Qt::white;
        bool opaco = true;
        quint16 allineamento = 0;
        Qt::FillRule riempimento = Qt::OddEvenFill;
        QPointF posizione;
        QPointF origine;
        QSizeF estensione;
    };

    qint16 P(const MetafileWmf::Record &record, qsizetype i) const
    {
        return i < record.parole ? S16(wmf.dati, record.inizio + 2 * i) : 0;
    }
    quint16 U(const MetafileWmf::Record &record, qsizetype i) const { return quint16(P(record, i)); }
    QColor Colore(const MetafileWmf::Record &record, qsizetype i) const
    {
        // The top byte holds flags, not colour.
        return AQColor(qint32(U(record, i) | (quint32(U(record, i + 1) & 0xFF) << 16)));
    }
    // A point stored as x then y, the order of point lists.
    QPointF PuntoXY(const MetafileWmf::Record &record, qsizetype i) const { return QPointF(P(record, i), P(record, i + 1)); }
    // A point stored as y then x, the order of single points.
    QPointF PuntoYX(const MetafileWmf::Record &record, qsizetype i) const { return QPointF(P(record, i + 1), P(record, i)); }
    // A rectangle stored as bottom, right, top, left from word i on.
    QRectF RettangoloDa(const MetafileWmf::Record &record, qsizetype i) const
    {
        return QRectF(PuntoYX(record, i + 2), PuntoYX(record, i)).normalized();
    }
    QPolygonF Punti(const MetafileWmf::Record &record, qsizetype primo, qsizetype quanti) const
    {
        QPolygonF punti;
        punti.reserve(quanti);
        for (qsizetype i = 0; i < quanti; ++i)
            punti.append(PuntoXY(record, primo + 2 * i));
        return punti;
    }
    // Windows-1252 text of the record from byte primo on, up to its first NUL.
    QString TestoDa(const MetafileWmf::Record &record, qsizetype primo, qsizetype quanti) const
    {
        quanti = std::min(quanti, 2 * record.parole - primo);
        if (quanti <= 0)
            return {};
        QByteArray byte = wmf.dati.mid(record.inizio + primo, quanti);
        if (const qsizetype nul = byte.indexOf('\0'); nul >= 0)
            byte.truncate(nul);
        return DaWindows1252(byte);
    }

    // The outline a drawing record covers, in logical units; empty for records that draw nothing.
    QPolygonF Contorno(const MetafileWmf::Record &r) const
    {
        switch (r.funzione) {
        case LineaA:
            return QPolygonF({stato.posizione, PuntoYX(r, 0)});
        case Poligono:
        case Spezzata:
            return Punti(r, 1, U(r, 0));
        case Poligoni:
            return Punti(r, 1 + U(r, 0), PuntiDi(r));
        case Rettangolo:
        case Ellisse:
            return QPolygonF(RettangoloDa(r, 0));
        case RettangoloArrotondato:
            return QPolygonF(RettangoloDa(r, 2));
        case Arco:
        case Spicchio:
        case Corda:
            return QPolygonF(RettangoloDa(r, 4));
        default:
            return {};
        }
    }

    // The points of a polygon, a polyline or a set of polygons; 0 for other records.
    qsizetype PuntiDi(const MetafileWmf::Record &r) const
    {
        switch (r.funzione) {
        case Poligono:
        case Spezzata:
            return U(r, 0);
        case Poligoni: {
            qsizetype punti = 0;
            for (qsizetype i = 0; i < U(r, 0); ++i)
                punti += U(r, 1 + i);
            return punti;
        }
        default:
            return 0;
        }
    }

    // The letters a text record draws.
    qsizetype LettereDi(const MetafileWmf::Record &r) const
    {
        switch (r.funzione) {
        case Testo:
            return U(r, 0);
        case TestoEsteso:
            return U(r, 2);
        default:
            return 0;
        }
    }

    // Charges the record's drawing to the work allowed: for a shape, each of its points, the
    // pixels of the destination its box covers, and for each edge the rows it crosses; for text,
    // each letter and the pixels of its box. False once the work is spent, before the record
    // that would overspend it is drawn, and before a long outline is even built.
    bool Paga(const MetafileWmf::Record &r)
    {
        const QTransform mappa = Mappa();
        if (const qsizetype lettere = LettereDi(r)) {
            // Letters stand upright at the window's scale, wherever they are placed.
            const qreal lato = stato.carattere.font.pixelSize() > 0 ? stato.carattere.font.pixelSize() : 12;
            const qreal larghezza = std::min(lato * std::abs(mappa.m11()), destinazione.width());
            const qreal altezza = std::min(lato * std::abs(mappa.m22()), destinazione.height());
            return Addebita(lettere * (PerLettera + qint64(larghezza) * qint64(altezza)));
        }
        const qsizetype punti = PuntiDi(r);
        if (!Addebita(PerPunto * punti))
            return false;
        const QPolygonF contorno = Contorno(r);
        if (contorno.isEmpty())
            return true;
        const QPolygonF mappato = mappa.map(contorno);
        const QRectF coperto = mappato.boundingRect().intersected(destinazione);
        qint64 costo = 1 + qint64(coperto.width()) * qint64(coperto.height());
        const qreal righe = destinazione.height(), perRiga = punti > 0 ? PerRigaPunti : PerRiga;
        for (qsizetype i = 1; i < mappato.size(); ++i)
            costo += 1 + qint64(perRiga * std::min(std::abs(mappato[i].y() - mappato[i - 1].y()), righe));
        return Addebita(costo);
    }

    bool Addebita(qint64 costo)
    {
        lavoro += costo;
        return lavoro <= limite;
    }

    QTransform Mappa() const
    {
        QTransform mappa;
        mappa.translate(destinazione.x(), destinazione.y());
        mappa.scale(destinazione.width() / stato.estensione.width(), destinazione.height() / stato.estensione.height());
        mappa.translate(-stato.origine.x(), -stato.origine.y());
        return mappa;
    }
    void AggiornaFinestra() { pittore.setWorldTransform(Mappa() * iniziale); }

    void Prepara(bool riempie)
    {
        QPen penna = stato.penna;
        // A line never gets thinner than a pixel, however far the picture is reduced.
        const QTransform mappa = Mappa();
        if (!penna.isCosmetic() && penna.widthF() * (std::abs(mappa.m11()) + std::abs(mappa.m22())) / 2 < 1)
            penna.setWidth(0);
        pittore.setPen(penna);
        pittore.setBrush(riempie ? stato.pennello : QBrush());
        pittore.setBackgroundMode(stato.opaco ? Qt::OpaqueMode : Qt::TransparentMode);
        pittore.setBackground(stato.sfondo);
    }

    void Crea(Oggetto oggetto)
    {
        int posto = 0;
        // Windows puts a new object in the lowest free place of the table.
        if (!liberi.empty()) {
            posto = liberi.top();
            liberi.pop();
        } else if (int(tabella.size()) < wmf.oggetti) {
            posto = int(tabella.size());
            tabella.emplace_back();
        } else {
            return;
        }
        tabella[posto] = std::move(oggetto);
    }

    void Seleziona(int posto)
    {
        if (posto >= int(tabella.size()))
            return;
        const Oggetto &oggetto = tabella[posto];
        if (const auto *penna = std::get_if<QPen>(&oggetto))
            stato.penna = *penna;
        else if (const auto *pennello = std::get_if<QBrush>(&oggetto))
            stato.pennello = *pennello;
        else if (const auto *carattere = std::get_if<Carattere>(&oggetto))
            stato.carattere = *carattere;
    }

    void Elimina(int posto)
    {
        if (posto >= int(tabella.size()) || std::holds_alternative<std::monostate>(tabella[posto]))
            return;
        tabella[posto] = std::monostate();
        liberi.push(posto);
    }

    void Ripristina(int livello)
    {
        // Negative counts back from the last save, positive counts saves from the first.
        const qsizetype posto = livello < 0 ? pila.size() + livello : livello - 1;
        if (livello == 0 || posto < 0 || posto >= pila.size())
            return;
        stato = pila[posto];
        pila.resize(posto);
        AggiornaFinestra();
    }

    static QPen Penna(quint16 stile, int larghezza, const QColor &colore)
    {
        static const Qt::PenStyle stili[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                             Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
        QPen penna(colore, std::abs(larghezza));
        penna.setStyle((stile & 0x0F) < std::size(stili) ? stili[stile & 0x0F] : Qt::SolidLine);
        const int estremi = stile & 0x0F00, giunti = stile & 0xF000;
        penna.setCapStyle(estremi == 0x0100 ? Qt::SquareCap : estremi == 0x0200 ? Qt::FlatCap : Qt::RoundCap);
        penna.setJoinStyle(giunti == 0x1000 ? Qt::BevelJoin : giunti == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
        return penna;
    }

    static QBrush Pennello(quint16 stile, const QColor &colore, quint16 tratteggio)
    {
        static const Qt::BrushStyle tratteggi[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                   Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        if (stile == 1)
            return QBrush();
        if (stile == 2 && tratteggio < std::size(tratteggi))
            return QBrush(colore, tratteggi[tratteggio]);
        return QBrush(colore);
    }

    // A brush of a device-independent bitmap, after its style and colour-use words: the bitmap
    // as a BMP file holds it past its file header, which is put back for Qt's reader.
    Oggetto PennelloDib(const MetafileWmf::Record &record) const
    {
        constexpr int MassimoLatoMotivo = 256;
        const QByteArray dib = wmf.dati.mid(record.inizio + 4, 2 * record.parole - 4);
        if (dib.size() < 40)
            return Altro();
        const quint32 testa = U32(dib, 0), compressione = U32(dib, 16), usati = U32(dib, 32);
        const auto larghezza = qint32(U32(dib, 4)), altezza = qint32(U32(dib, 8));
        const quint16 bit = U16(dib, 14);
        if (testa < 40 || testa > quint32(dib.size()) || larghezza <= 0 || larghezza > MassimoLatoMotivo || altezza == 0
            || std::abs(altezza) > MassimoLatoMotivo || bit == 0 || bit > 32)
            return Altro();
        quint32 tavolozza = bit <= 8 ? 4 * std::min(usati ? usati : 1u << bit, 256u) : 0;
        if (compressione == 3 && testa == 40)
            tavolozza += 12; // the three colour masks
        QByteArray bmp("BM");
        for (const quint32 campo : {quint32(14 + dib.size()), 0u, 14 + testa + tavolozza}) {
            char byte[4];
            qToLittleEndian(campo, byte);
            bmp.append(byte, 4);
        }
        const QImage motivo = QImage::fromData(bmp + dib, "BMP");
        if (motivo.isNull())
            return Altro();
        return QBrush(motivo);
    }

    // A brush of a device-dependent monochrome bitmap: its header (type, width, height, bytes a
    // row, planes, bits a pixel, a pointer), 18 reserved bytes, then the rows. Clear bits take
    // the text colour and set ones the background colour, as when it was made.
    Oggetto PennelloMotivo(const MetafileWmf::Record &record) const
    {
        constexpr int Intestazione = 14 + 18, MassimoLatoMotivo = 256;
        const QByteArray byte = wmf.dati.mid(record.inizio, 2 * record.parole);
        if (byte.size() < Intestazione)
            return Altro();
        const int larghezza = S16(byte, 2), altezza = S16(byte, 4), perRiga = S16(byte, 6);
        if (byte.at(8) != 1 || byte.at(9) != 1 || larghezza <= 0 || larghezza > MassimoLatoMotivo || altezza <= 0
            || altezza > MassimoLatoMotivo || perRiga * 8 < larghezza || Intestazione + qsizetype(perRiga) * altezza > byte.size())
            return Altro();
        QImage motivo(larghezza, altezza, QImage::Format_RGB32);
        for (int y = 0; y < altezza; ++y)
            for (int x = 0; x < larghezza; ++x) {
                const bool acceso = uchar(byte.at(Intestazione + y * perRiga + x / 8)) & (0x80 >> (x % 8));
                motivo.setPixelColor(x, y, acceso ? stato.sfondo : stato.testo);
            }
        return QBrush(motivo);
    }

    Carattere NuovoCarattere(const MetafileWmf::Record &record) const
    {
        Carattere carattere;
        const int altezza = P(record, 0);
        carattere.cella = altezza > 0;
        carattere.font.setPixelSize(altezza == 0 ? 12 : std::min(std::abs(altezza), MassimoCarattere));
        carattere.inclinazione = P(record, 2);
        const int peso = P(record, 4);
        carattere.font.setWeight(peso <= 0 ? QFont::Normal : QFont::Weight(std::min(peso, 1000)));
        const quint16 stili = U(record, 5);
        carattere.font.setItalic(stili & 0xFF);
        carattere.font.setUnderline(stili >> 8);
        carattere.font.setStrikeOut(U(record, 6) & 0xFF);
        if (const QString nome = TestoDa(record, 18, 32); !nome.isEmpty())
            carattere.font.setFamilies({nome});
        return carattere;
    }

    // Draws the text at the point; `avanzamenti`, in logical units, places each letter where the
    // file says instead of where the font would.
    void Scrivi(QPointF punto, const QString &testo, const QList<qreal> &avanzamenti = {})
    {
        // Fonts need the application's font database.
        if (!scrive || testo.isEmpty())
            return;
        const bool dallaPosizione = stato.allineamento & 0x0001;
        if (dallaPosizione)
            punto = stato.posizione;
        QFont font = stato.carattere.font;
        if (stato.carattere.cella) {
            const qreal cella = QFontMetricsF(font).height();
            if (cella > 0)
                font.setPixelSize(std::max(1, qRound(font.pixelSize() * font.pixelSize() / cella)));
        }
        const QFontMetricsF misure(font);
        const bool spaziato = avanzamenti.size() >= testo.size();
        const qreal larghezza = spaziato ? std::accumulate(avanzamenti.begin(), avanzamenti.begin() + testo.size(), 0.0)
                                         : misure.horizontalAdvance(testo);
        const int orizzontale = stato.allineamento & 0x0006, verticale = stato.allineamento & 0x0018;
        const QPointF scarto(orizzontale == 0x0006 ? -larghezza / 2 : orizzontale == 0x0002 ? -larghezza : 0,
                             verticale == 0x0018 ? 0 : verticale == 0x0008 ? -misure.descent() : misure.ascent());
        // Letters stand upright whichever way the window turns the axes.
        const QTransform mappa = Mappa();
        QTransform posa;
        posa.translate(mappa.map(punto).x(), mappa.map(punto).y());
        posa.rotate(-stato.carattere.inclinazione / 10.0);
        posa.scale(std::abs(mappa.m11()), std::abs(mappa.m22()));
        pittore.save();
        pittore.setWorldTransform(posa * iniziale);
        pittore.setFont(font);
        pittore.setPen(stato.testo);
        pittore.setBackgroundMode(stato.opaco ? Qt::OpaqueMode : Qt::TransparentMode);
        pittore.setBackground(stato.sfondo);
        if (spaziato) {
            qreal x = 0;
            for (qsizetype i = 0; i < testo.size(); ++i) {
                pittore.drawText(scarto + QPointF(x, 0), testo.at(i));
                x += avanzamenti[i];
            }
        } else {
            pittore.drawText(scarto, testo);
        }
        pittore.restore();
        if (dallaPosizione && orizzontale == 0)
            stato.posizione.rx() += larghezza * mappa.m11() / std::abs(mappa.m11());
    }

    // The arc from the start point's direction to the end point's, anticlockwise, as a pie
    // closed through the centre, a chord closed straight, or open.
    QPainterPath PercorsoArco(const MetafileWmf::Record &record) const
    {
        const QRectF rettangolo = RettangoloDa(record, 4);
        QPainterPath percorso;
        if (rettangolo.isEmpty())
            return percorso;
        const QPointF centro = rettangolo.center();
        const qreal a = rettangolo.width() / 2, b = rettangolo.height() / 2;
        const auto angolo = [&](QPointF p) {
            return qRadiansToDegrees(std::atan2(-(p.y() - centro.y()) / b, (p.x() - centro.x()) / a));
        };
        const qreal inizio = angolo(PuntoYX(record, 2));
        qreal ampiezza = angolo(PuntoYX(record, 0)) - inizio;
        if (ampiezza <= 0)
            ampiezza += 360;
        if (record.funzione == Spicchio)
            percorso.moveTo(centro);
        else
            percorso.arcMoveTo(rettangolo, inizio);
        percorso.arcTo(rettangolo, inizio, ampiezza);
        if (record.funzione != Arco)
            percorso.closeSubpath();
        return percorso;
    }

    void Esegui(const MetafileWmf::Record &r)
    {
        switch (r.funzione) {
        case OrigineFinestra:
            stato.origine = PuntoYX(r, 0);
            AggiornaFinestra();
            break;
        case EstensioneFinestra:
            if (P(r, 0) != 0 && P(r, 1) != 0) {
                stato.estensione = QSizeF(P(r, 1), P(r, 0));
                AggiornaFinestra();
            }
            break;
        case CreaPenna:
            Crea(Penna(U(r, 0), P(r, 1), Colore(r, 3)));
            break;
        case CreaPennello:
            Crea(Pennello(U(r, 0), Colore(r, 1), U(r, 3)));
            break;
        case CreaCarattere:
            Crea(NuovoCarattere(r));
            break;
        case CreaPennelloDib:
            Crea(PennelloDib(r));
            break;
        case CreaPennelloMotivo:
            Crea(PennelloMotivo(r));
            break;
        case CreaTavolozza:
        case CreaRegione:
            Crea(Altro());
            break;
        case SelezionaOggetto:
            Seleziona(U(r, 0));
            break;
        case EliminaOggetto:
            Elimina(U(r, 0));
            break;
        case ModoSfondo:
            stato.opaco = U(r, 0) == 2;
            break;
        case ColoreSfondo:
            stato.sfondo = Colore(r, 0);
            break;
        case ColoreTesto:
            stato.testo = Colore(r, 0);
            break;
        case AllineamentoTesto:
            stato.allineamento = U(r, 0);
            break;
        case ModoRiempimento:
            stato.riempimento = U(r, 0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case SpostaA:
            stato.posizione = PuntoYX(r, 0);
            break;
        case LineaA:
            Prepara(false);
            pittore.drawLine(stato.posizione, PuntoYX(r, 0));
            stato.posizione = PuntoYX(r, 0);
            break;
        case Poligono:
            Prepara(true);
            pittore.drawPolygon(Punti(r, 1, U(r, 0)), stato.riempimento);
            break;
        case Spezzata:
            Prepara(false);
            pittore.drawPolyline(Punti(r, 1, U(r, 0)));
            break;
        case Poligoni: {
            QPainterPath percorso;
            percorso.setFillRule(stato.riempimento);
            qsizetype primo = 1 + U(r, 0);
            for (qsizetype i = 0; i < U(r, 0); ++i) {
                percorso.addPolygon(Punti(r, primo, U(r, 1 + i)));
                percorso.closeSubpath();
                primo += 2 * U(r, 1 + i);
            }
            Prepara(true);
            pittore.drawPath(percorso);
            break;
        }
        case Rettangolo:
            Prepara(true);
            pittore.drawRect(RettangoloDa(r, 0));
            break;
        case RettangoloArrotondato:
            Prepara(true);
            pittore.drawRoundedRect(RettangoloDa(r, 2), std::abs(P(r, 1)) / 2.0, std::abs(P(r, 0)) / 2.0);
            break;
        case Ellisse:
            Prepara(true);
            pittore.drawEllipse(RettangoloDa(r, 0));
            break;
        case Arco:
        case Spicchio:
        case Corda:
            Prepara(r.funzione != Arco);
            pittore.drawPath(PercorsoArco(r));
            break;
        case Testo: {
            const qsizetype lunghezza = U(r, 0), dopo = 1 + (lunghezza + 1) / 2;
            Scrivi(PuntoYX(r, dopo), TestoDa(r, 2, lunghezza));
            break;
        }
        case TestoEsteso: {
            const qsizetype rettangolo = (U(r, 3) & 0x0006) ? 8 : 0, lunghezza = U(r, 2);
            // The letters' advances, when the record holds them, follow the text's words.
            const qsizetype primoAvanzamento = 4 + rettangolo / 2 + (lunghezza + 1) / 2;
            QList<qreal> avanzamenti;
            if (primoAvanzamento + lunghezza <= r.parole)
                for (qsizetype i = 0; i < lunghezza; ++i)
                    avanzamenti.append(P(r, primoAvanzamento + i));
            Scrivi(PuntoYX(r, 0), TestoDa(r, 8 + rettangolo, lunghezza), avanzamenti);
            break;
        }
        case SalvaDC:
            if (pila.size() < MassimaProfondita)
                pila.append(stato);
            break;
        case RipristinaDC:
            Ripristina(P(r, 0));
            break;
        }
    }

    const MetafileWmf &wmf;
    QPainter &pittore;
    const QRectF destinazione;
    const QTransform iniziale;
    const bool scrive;
    const qint64 limite;
    qint64 lavoro = 0;
    Stato stato;
    QList<Stato> pila;
    // Grows up to the size the header declares; freed places wait, lowest first, for reuse.
    std::vector<Oggetto> tabella;
    std::priority_queue<int, std::vector<int>, std::greater<>> liberi;
};

bool MetafileWmf::Disegna(QPainter &pittore, const QRectF &destinazione) const
{
    if (destinazione.isEmpty())
        return true;
    pittore.save();
    const bool finito = EsecutoreWmf(*this, pittore, destinazione).Esegui();
    pittore.restore();
    return finito;
}
