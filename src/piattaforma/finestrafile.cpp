#include "piattaforma/finestrafile.h"

#include "piattaforma/piattaforma.h"

namespace {
QList<FiltroFile> Filtri(const QString &filtro)
{
    const QStringList parti = filtro.split(u'|');
    QList<FiltroFile> filtri;
    // A description left without its pattern is not a filter.
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        FiltroFile voce{parti.at(i), {}};
        for (const QString &maschera : parti.at(i + 1).split(u';')) {
            const QString pulita = maschera.trimmed();
            // On Windows "*.*" also matches names without a dot; "*" does so everywhere.
            if (!pulita.isEmpty())
                voce.maschere.append(pulita == u"*.*" ? QStringLiteral("*") : pulita);
        }
        filtri.append(voce);
    }
    return filtri;
}
} // namespace

QString FinestraFile(Piattaforma &piattaforma, RichiestaFile &richiesta, int modo)
{
    DialogoFile dialogo;
    dialogo.salva = modo != 1;
    dialogo.titolo = richiesta.Titolo;
    dialogo.filtri = Filtri(richiesta.Filtro);
    const int indice = richiesta.IndiceFiltro;
    dialogo.indiceFiltro = indice >= 1 && indice <= dialogo.filtri.size() ? indice - 1 : 0;
    // Some requests give the extension with its dot, some without; the dialog takes it bare.
    dialogo.estensione = richiesta.Estensione.startsWith(u'.') ? richiesta.Estensione.mid(1) : richiesta.Estensione;
    dialogo.cartella = richiesta.Cartella;
    dialogo.nomeIniziale = richiesta.NomeIniziale;

    const std::optional<SceltaFile> scelta = piattaforma.ScegliFile(dialogo);
    if (!scelta)
        return {};
    richiesta.IndiceFiltro = scelta->indiceFiltro + 1;
    return scelta->percorso;
}
