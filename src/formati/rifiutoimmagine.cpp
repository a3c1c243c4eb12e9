/*
 * Turns the reason a picture was rejected into Italian text. DescriviRifiuto gives the short
 * phrase, and FraseRifiuto builds a sentence from it by capitalising the first character and
 * adding a full stop.
 */
#include "formati/rifiutoimmagine.h"

QString DescriviRifiuto(RifiutoImmagine rifiuto)
{
    switch (rifiuto) {
    case RifiutoImmagine::Nessuno:
        break;
    case RifiutoImmagine::NonUnFile:
        return QStringLiteral("non è un file");
    case RifiutoImmagine::Illeggibile:
        return QStringLiteral("file non leggibile");
    case RifiutoImmagine::FormatoSconosciuto:
        return QStringLiteral("formato sconosciuto");
    case RifiutoImmagine::Danneggiata:
        return QStringLiteral("immagine danneggiata");
    case RifiutoImmagine::Troncata:
        return QStringLiteral("file incompleto");
    case RifiutoImmagine::TroppoGrande:
        return QStringLiteral("immagine troppo grande");
    case RifiutoImmagine::TroppoComplessa:
        return QStringLiteral("immagine troppo complessa");
    }
    // Nessuno, and any value not listed in the switch, falls through to an empty string.
    return {};
}

QString FraseRifiuto(RifiutoImmagine rifiuto)
{
    QString frase = DescriviRifiuto(rifiuto);
    // An empty phrase stays empty, so Nessuno gives no sentence and front() is never reached on
    // empty text.
    if (!frase.isEmpty())
        frase = frase.front().toUpper() + frase.sliced(1) + u'.';
    return frase;
}
