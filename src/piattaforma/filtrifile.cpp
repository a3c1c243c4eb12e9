#include "piattaforma/filtrifile.h"

#include <QRegularExpression>

namespace {
QString FiltroQt(const FiltroFile &filtro)
{
    QStringList maschere;
    for (const QString &voce : filtro.maschere) {
        for (QString maschera : voce.split(u';', Qt::SkipEmptyParts)) {
            maschera = maschera.trimmed();
            // "*.*" means every file to Windows, but only names with a dot to Qt.
            maschere.append(maschera == QLatin1String("*.*") ? QStringLiteral("*") : maschera);
        }
    }
    if (maschere.isEmpty())
        maschere.append(QStringLiteral("*"));
    const QString elenco = u'(' + maschere.join(u' ') + u')';

    // A description that already shows its masks gets the real ones in their place, since
    // the shown list may differ from the real one or be separated by ";", which Qt ignores.
    static const QRegularExpression elencoFinale(QStringLiteral(R"(\([^()]*\)\s*$)"));
    const QRegularExpressionMatch trovato = elencoFinale.match(filtro.descrizione);
    if (trovato.hasMatch())
        return filtro.descrizione.left(trovato.capturedStart()) + elenco;
    return filtro.descrizione.isEmpty() ? elenco : filtro.descrizione + u' ' + elenco;
}
} // namespace

QStringList FiltriQt(const QList<FiltroFile> &filtri)
{
    QStringList risultato;
    for (const FiltroFile &filtro : filtri)
        risultato.append(FiltroQt(filtro));
    return risultato;
}

QString EstensioneFiltro(const QString &filtroQt)
{
    static const QRegularExpression primaMaschera(QStringLiteral(R"(\(\s*\*\.([^\s*?.()\[\]]+)(\s[^()]*)?\)\s*$)"));
    return primaMaschera.match(filtroQt).captured(1);
}
