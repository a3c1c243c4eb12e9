/*
 * Turns a recovery description into a JSON object with two keys, titolo and percorso, and reads it
 * back. Reading refuses anything too large, anything that is not a JSON object, a key that is not
 * a string, or a relative path, and all of these give the same message.
 */
#include "model/descrizionerecupero.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

const QString DescrizioneDanneggiata = QStringLiteral("La descrizione della scheda recuperata è danneggiata.");

QByteArray CodificaDescrizione(const DescrizioneRecupero &descrizione)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("titolo"), descrizione.titolo},
                                     {QStringLiteral("percorso"), descrizione.percorso}})
        .toJson();
}

LetturaDescrizione DecodificaDescrizione(const QByteArray &dati)
{
    // The size is checked before parsing, so an oversized input is never parsed. Callers read one
    // byte past the limit so that this test can fire.
    if (dati.size() > DimensioneMassimaDescrizione)
        return {{}, DescrizioneDanneggiata};
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(dati, &errore);
    if (errore.error != QJsonParseError::NoError || !documento.isObject())
        return {{}, DescrizioneDanneggiata};
    const QJsonValue titolo = documento.object().value(QStringLiteral("titolo"));
    const QJsonValue percorso = documento.object().value(QStringLiteral("percorso"));
    // A missing key yields an undefined QJsonValue, which fails isString as well.
    if (!titolo.isString() || !percorso.isString())
        return {{}, DescrizioneDanneggiata};
    // Ctrl+S writes where this points without asking: only a whole path, as a save dialog gives.
    const QString dove = percorso.toString();
    // An empty path stands for a card never saved and is let through.
    if (!dove.isEmpty() && QFileInfo(dove).isRelative())
        return {{}, DescrizioneDanneggiata};
    return {{titolo.toString(), dove}, {}};
}
