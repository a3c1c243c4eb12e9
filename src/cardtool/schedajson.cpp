/*
 * Converts a card's header and rows to a JSON object and back. Reading walks every field of the
 * input object and dispatches on its name to validators that throw ErroreJson at the first bad
 * value. SchedaDaJson catches that and returns only the message, with empty records. Fields that
 * are absent keep the values of a freshly built LetturaScheda. Afterwards the two row lists are
 * padded to one length, which also sets NumeroRighe.
 */
#include "cardtool/schedajson.h"

#include <QJsonArray>
#include <cmath>
#include <limits>

namespace {
// Carries the message of the first invalid field out of the nested readers up to the catch in
// SchedaDaJson.
struct ErroreJson {
    QString descrizione;
};

// Accepts only JSON numbers with no fractional part that lie within [minimo, massimo]. For
// example, 3.0 returns 3, while 3.5, "3" or true throw. The bounds are compared as doubles, which
// is exact for the 16- and 32-bit limits used here.
qint64 Intero(const QJsonValue &valore, const QString &nome, qint64 minimo, qint64 massimo)
{
    const double numero = valore.toDouble();
    if (!valore.isDouble() || numero != std::floor(numero) || numero < double(minimo) || numero > double(massimo))
        throw ErroreJson{QStringLiteral("«%1» deve essere un numero intero da %2 a %3.").arg(nome).arg(minimo).arg(massimo)};
    return qint64(numero);
}

qint32 Intero32(const QJsonValue &valore, const QString &nome)
{
    // The range check guarantees the cast cannot wrap. A value such as 2147483648 is rejected
    // instead of becoming negative.
    return qint32(Intero(valore, nome, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint16 Intero16(const QJsonValue &valore, const QString &nome)
{
    return qint16(Intero(valore, nome, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

QString Testo(const QJsonValue &valore, const QString &nome)
{
    if (!valore.isString())
        throw ErroreJson{QStringLiteral("«%1» deve essere un testo.").arg(nome)};
    return valore.toString();
}

// Rejects anything that is not an array, or an array longer than massimo. Each element must be a
// string, and the error names it by index, as Parole[2].
QStringList Testi(const QJsonValue &valore, const QString &nome, qsizetype massimo)
{
    const QJsonArray elenco = valore.toArray();
    if (!valore.isArray() || elenco.size() > massimo)
        throw ErroreJson{QStringLiteral("«%1» deve essere un elenco di al massimo %2 testi.").arg(nome).arg(massimo)};
    QStringList testi;
    for (qsizetype i = 0; i < elenco.size(); ++i)
        testi.append(Testo(elenco[i], QStringLiteral("%1[%2]").arg(nome).arg(i)));
    return testi;
}

ErroreJson CampoSconosciuto(const QString &nome)
{
    return {QStringLiteral("Campo sconosciuto: «%1».").arg(nome)};
}

// Only names found in CampiColori are accepted, and each is written through its member pointer.
// Colours missing from the object keep their current values, and a name that is not in CampiColori
// throws a Colori.-prefixed error.
void LeggiColori(const QJsonValue &valore, ColoriScheda &colori)
{
    if (!valore.isObject())
        throw ErroreJson{QStringLiteral("«Colori» deve essere un oggetto.")};
    const QJsonObject oggetto = valore.toObject();
    for (auto campo = oggetto.begin(); campo != oggetto.end(); ++campo) {
        const auto noto = std::find_if(CampiColori.begin(), CampiColori.end(),
                                       [&](const CampoColore &c) { return campo.key() == QLatin1String(c.nome); });
        const QString nome = QStringLiteral("Colori.") + campo.key();
        if (noto == CampiColori.end())
            throw CampoSconosciuto(nome);
        colori.*noto->campo = Intero32(campo.value(), nome);
    }
}

void LeggiCampo(const QString &nome, const QJsonValue &valore, LetturaScheda &scheda)
{
    TestataScheda &testata = scheda.testata;
    if (nome == u"Firma") {
        testata.Firma = Testo(valore, nome);
        // size() counts UTF-16 code units, so a character outside the Basic Multilingual Plane
        // counts as two.
        if (testata.Firma.size() != 3)
            throw ErroreJson{QStringLiteral("«Firma» deve essere di 3 caratteri.")};
    } else if (nome == u"Versione") {
        testata.Versione = int(Intero(valore, nome, 0, 255));
    } else if (nome == u"Testi") {
        // The given strings overwrite the leading entries in order. With fewer strings than the
        // header holds, the later entries keep their defaults.
        const QStringList testi = Testi(valore, nome, qsizetype(testata.Testi.size()));
        std::copy(testi.begin(), testi.end(), testata.Testi.begin());
    } else if (nome == u"AnimaApertura") {
        if (!valore.isBool())
            throw ErroreJson{QStringLiteral("«AnimaApertura» deve essere true o false.")};
        testata.AnimaApertura = valore.toBool();
    } else if (nome == u"Colori") {
        LeggiColori(valore, testata.Colori);
    } else if (nome == u"AltezzaRighe") {
        testata.AltezzaRighe = Intero16(valore, nome);
    } else if (nome == u"ImmagineSfondo") {
        testata.ImmagineSfondo = Testo(valore, nome);
    } else if (nome == u"NumeroRighe") {
        Intero16(valore, nome); // checked only: the file counts the entries themselves
    } else if (nome == u"MaiuscoloScheda") {
        testata.MaiuscoloScheda = Intero32(valore, nome);
    } else if (nome == u"Immagini") {
        // Each list is capped at MaxRigheFile entries on its own. Whether the two lengths agree is
        // checked only after every field has been read.
        scheda.righe.Immagini = Testi(valore, nome, MaxRigheFile);
    } else if (nome == u"Parole") {
        scheda.righe.Parole = Testi(valore, nome, MaxRigheFile);
    } else {
        throw CampoSconosciuto(nome);
    }
}
} // namespace

QJsonObject SchedaInJson(const TestataScheda &testata, const RigheScheda &righe)
{
    QJsonObject colori;
    for (const CampoColore &campo : CampiColori)
        colori.insert(QLatin1String(campo.nome), testata.Colori.*campo.campo);
    QJsonArray testi;
    for (const QString &testo : testata.Testi)
        testi.append(testo);
    // Writes every field under the same names LeggiCampo accepts, colours included. Texts and
    // pictures come out as lists.
    return {
        {QStringLiteral("Firma"), testata.Firma},
        {QStringLiteral("Versione"), testata.Versione},
        {QStringLiteral("Testi"), testi},
        {QStringLiteral("AnimaApertura"), testata.AnimaApertura},
        {QStringLiteral("Colori"), colori},
        {QStringLiteral("AltezzaRighe"), testata.AltezzaRighe},
        {QStringLiteral("ImmagineSfondo"), testata.ImmagineSfondo},
        {QStringLiteral("NumeroRighe"), testata.NumeroRighe},
        {QStringLiteral("MaiuscoloScheda"), testata.MaiuscoloScheda},
        {QStringLiteral("Immagini"), QJsonArray::fromStringList(righe.Immagini)},
        {QStringLiteral("Parole"), QJsonArray::fromStringList(righe.Parole)},
    };
}

LetturaScheda SchedaDaJson(const QJsonObject &json)
{
    LetturaScheda scheda;
    try {
        for (auto campo = json.begin(); campo != json.end(); ++campo)
            LeggiCampo(campo.key(), campo.value(), scheda);
    } catch (const ErroreJson &e) {
        // A thrown error discards every field read before it. The caller gets only the message
        // with default-built records.
        return {e.descrizione, {}, {}};
    }
    // A missing list takes empty entries to match the other; a card has at least one entry.
    RigheScheda &righe = scheda.righe;
    // For example, 3 Immagini and no Parole give quante 3 and three empty Parole. With neither
    // list present, quante is 1 and both get one empty entry.
    const qsizetype quante = std::max<qsizetype>({righe.Immagini.size(), righe.Parole.size(), 1});
    // Unequal lengths are an error only when both lists were given explicitly. A single list given
    // alone sets the length for both.
    if (json.contains(QStringLiteral("Immagini")) && json.contains(QStringLiteral("Parole"))
        && righe.Immagini.size() != righe.Parole.size())
        return {QStringLiteral("«Immagini» e «Parole» devono avere lo stesso numero di elementi."), {}, {}};
    righe.Immagini.resize(quante);
    righe.Parole.resize(quante);
    scheda.testata.NumeroRighe = int(quante);
    return scheda;
}
