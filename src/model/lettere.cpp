/*
 * Letter helpers over Windows-1252 codes: TogliAccento folds accented letters by the code
 * Codice1252 returns, and InvertiTesto reverses a string.
 */
#include "model/lettere.h"

#include "formati/testo1252.h"

#include <algorithm>

int Codice1252(QChar carattere)
{
    const auto byte = AWindows1252(QString(carattere));
    return byte ? static_cast<unsigned char>(byte->at(0)) : carattere.unicode();
}

QChar TogliAccento(QChar carattere)
{
    const int codice = Codice1252(Minuscola1252(carattere));
    QChar piana = carattere;
    // The character is lowered first, so a capital and its small form share one code range here,
    // and a code outside every range keeps the character itself.
    if (codice >= 224 && codice <= 228)
        piana = u'A';
    else if (codice == 231)
        piana = u'C';
    else if (codice >= 232 && codice <= 235)
        piana = u'E';
    else if (codice >= 236 && codice <= 239)
        piana = u'I';
    else if (codice == 241)
        piana = u'N';
    else if (codice >= 242 && codice <= 246)
        piana = u'O';
    else if (codice >= 249 && codice <= 252)
        piana = u'U';
    return Maiuscola1252(piana);
}

QString InvertiTesto(const QString &testo)
{
    QString invertito = testo;
    std::reverse(invertito.begin(), invertito.end());
    return invertito;
}
