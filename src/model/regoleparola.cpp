#include "model/regoleparola.h"

#include <optional>

#include "formati/percorsi.h"
#include "formati/spazi.h"
#include "formati/testo1252.h"

namespace {
std::optional<int> Codice1252(QChar c)
{
    const auto byte = AWindows1252(QString(c));
    if (!byte)
        return std::nullopt;
    return static_cast<unsigned char>(byte->at(0));
}

// Letters, accented ones included, as the keyboard may type them.
bool Lettera(int k)
{
    return (k >= 65 && k <= 90) || (k >= 97 && k <= 122) || (k >= 192 && k <= 214) || (k >= 217 && k <= 221)
        || (k >= 224 && k <= 246) || (k >= 249 && k <= 253);
}

// What the clean-up and picture file names keep: capitals A to Z and blanks, nothing accented.
bool CarattereParola(QChar c)
{
    return (c >= u'A' && c <= u'Z') || c == u' ';
}
} // namespace

bool AccettaCarattere(QChar c, bool titolo)
{
    const auto codice = Codice1252(c);
    if (!codice)
        return false;
    return *codice <= 32 || titolo || Lettera(*codice);
}

ParolaPulita PulisciParola(const QString &testo)
{
    ParolaPulita risultato;
    for (QChar c : Maiuscole1252(testo)) {
        if (CarattereParola(c))
            risultato.testo += c;
        else
            risultato.caratteriTolti = true;
    }
    return risultato;
}

QString InputCheck(const QString &percorso, int c)
{
    return PulisciParola(ParteDelPercorso(percorso, NomeBase)).testo.left(qMax(c, 0));
}

QString ParolaConfermata(const QString &testo)
{
    return Maiuscole1252(TogliSpazi(testo));
}
