/*
 * Converts between Windows-1252 bytes and QString, and changes case inside that code page. Bytes
 * below 0x80 and from 0xA0 map to the same code point, while 0x80..0x9F go through Tabella80,
 * which Byte1252 searches backwards to encode. The case functions shift Latin-1 letters by 32 and
 * use CoppieExtra for the few other pairs, and they fall back to Qt only for characters the code
 * page lacks.
 */
#include "formati/testo1252.h"

#include <array>

namespace {
// 0x80..0x9F; the five unassigned codes keep their C1 code point, so every byte round-trips.
constexpr std::array<char16_t, 32> Tabella80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> Byte1252(QChar c)
{
    const char16_t u = c.unicode();
    // Example: é (0xE9) becomes byte 0xE9, while € (0x20AC) is found at index 0 of the table and
    // becomes 0x80.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < Tabella80.size(); ++i)
        if (Tabella80[i] == u)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Case pairs outside the Latin-1 blocks that Windows-1252 holds.
constexpr std::array<std::pair<char16_t, char16_t>, 4> CoppieExtra = {{
    {0x0161, 0x0160}, {0x0153, 0x0152}, {0x017E, 0x017D}, {0x00FF, 0x0178},
}};
} // namespace

QString DaWindows1252(const QByteArray &byte)
{
    QString testo(byte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < byte.size(); ++i) {
        const auto b = static_cast<unsigned char>(byte[i]);
        // Each byte gives exactly one UTF-16 unit, so the string can be sized before the loop.
        testo[i] = QChar(b >= 0x80 && b < 0xA0 ? Tabella80[b - 0x80] : char16_t(b));
    }
    return testo;
}

std::optional<QByteArray> AWindows1252(const QString &testo)
{
    QByteArray byte;
    byte.reserve(testo.size());
    for (QChar c : testo) {
        const auto b = Byte1252(c);
        // A single unrepresentable character rejects the whole text; nothing is substituted.
        if (!b)
            return std::nullopt;
        byte.append(*b);
    }
    return byte;
}

QChar PrimoCarattereNon1252(const QString &testo)
{
    for (QChar c : testo)
        if (!Byte1252(c))
            return c;
    return {};
}

QChar Maiuscola1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(char16_t(u - 32));
    // Small letters à..þ sit 32 above their capitals; 0xF7 is the division sign, and ÿ (0xFF) is
    // left to CoppieExtra because Ÿ is at 0x0178.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return QChar(char16_t(u - 32));
    for (const auto &[piccola, grande] : CoppieExtra)
        if (u == piccola)
            return QChar(grande);
    // Letters Windows-1252 cannot hold follow Unicode; the rest (ß, µ, €) have no pair here.
    return u < 0x100 || Byte1252(c) ? c : c.toUpper();
}

QChar Minuscola1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return QChar(char16_t(u + 32));
    // 0xD7 is the multiplication sign, which has no case.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return QChar(char16_t(u + 32));
    for (const auto &[piccola, grande] : CoppieExtra)
        if (u == grande)
            return QChar(piccola);
    return u < 0x100 || Byte1252(c) ? c : c.toLower();
}

QString Maiuscole1252(const QString &testo)
{
    QString risultato = testo;
    for (QChar &c : risultato)
        c = Maiuscola1252(c);
    return risultato;
}

QString Minuscole1252(const QString &testo)
{
    QString risultato = testo;
    for (QChar &c : risultato)
        c = Minuscola1252(c);
    return risultato;
}

QString PrimaMaiuscola1252(const QString &testo)
{
    QString risultato = testo;
    for (QChar &c : risultato)
        if (c.isLetter()) {
            c = Maiuscola1252(c);
            break;
        }
    return risultato;
}
