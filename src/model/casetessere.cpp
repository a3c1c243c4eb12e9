#include "model/casetessere.h"

#include <QSet>
#include <map>

#include "aspetto/arrotonda.h"
#include "formati/testo1252.h"
#include "model/generatorecasuale.h"
#include "model/lettere.h"

namespace {
constexpr int CimaCasa = 45;
constexpr int PassoCaduta = 5;
constexpr int PassoScivolata = 10;
constexpr int Colonne = 26;
// A lower row starts a tile's height and a margin below the one above.
constexpr int PassoRighe = 45;

bool Semplice(int codice) { return codice >= 'A' && codice <= 'Z'; }

// The free cell (row * Colonne + column) nearest to the preferred column, right of it first;
// leftwards only, for a sign placed from the strip's end.
int PrimaLibera(const QSet<int> &occupate, int preferita, bool soloSinistra)
{
    for (int riga = 0;; ++riga)
        for (int tentativo = 0; tentativo < 2 * Colonne; ++tentativo) {
            const int colonna = soloSinistra ? preferita - tentativo
                                             : preferita + (tentativo % 2 ? 1 : -1) * ((tentativo + 1) / 2);
            if (colonna >= 0 && colonna < Colonne && !occupate.contains(riga * Colonne + colonna))
                return riga * Colonne + colonna;
        }
}
} // namespace

CaseTessere::CaseTessere(int larghezzaSchermo, double scala)
    : larghezzaSchermo(larghezzaSchermo), scala(scala), passo(Arrotonda((larghezzaSchermo - 10 * scala) / 26))
{
}

CaseTessere::Stile CaseTessere::StileCasuale(GeneratoreCasuale &generatore)
{
    generatore.SeminaDalloraio();
    return static_cast<Stile>(static_cast<int>(generatore.Prossimo() * 3));
}

QChar CaseTessere::CarattereCollocazione(QChar carattere)
{
    return Codice1252(carattere) <= 'Z' ? carattere : TogliAccento(carattere);
}

QPoint CaseTessere::Casa(QChar carattere) const
{
    return {passo * (Codice1252(CarattereCollocazione(carattere)) - 'A') + 5, CimaCasa};
}

QHash<QChar, QPoint> CaseTessere::Posti(const QString &testo) const
{
    // The others in code order, the accented letters before the signs, so a text always gets
    // the same places.
    std::map<std::pair<bool, int>, QChar> altri;
    QSet<int> occupate; // row * Colonne + column
    QHash<QChar, QPoint> posti;
    for (QChar c : testo) {
        const QChar maiuscola = Maiuscola1252(c);
        const int codice = Codice1252(maiuscola);
        if (Semplice(codice)) {
            posti.insert(maiuscola, Casa(maiuscola));
            occupate.insert(codice - 'A');
        } else {
            altri.emplace(std::pair(!Semplice(Codice1252(TogliAccento(maiuscola))), codice), maiuscola);
        }
    }
    for (const auto &[chiave, carattere] : altri) {
        const bool segno = chiave.first;
        const int cella = PrimaLibera(occupate, segno ? Colonne - 1 : Codice1252(TogliAccento(carattere)) - 'A', segno);
        occupate.insert(cella);
        posti.insert(carattere, {passo * (cella % Colonne) + 5, CimaCasa + cella / Colonne * PassoRighe});
    }
    return posti;
}

QList<QPoint> CaseTessere::Percorso(Stile stile, QChar carattere, QPoint casa) const
{
    QList<QPoint> passi;
    if (stile == Caduta) {
        for (int y = Arrotonda(-50 * scala); y < casa.y(); y += PassoCaduta)
            passi.append({casa.x(), y});
    } else if (stile == DaiLati && Codice1252(CarattereCollocazione(carattere)) <= 'M') {
        for (int x = -50; x < casa.x(); x += PassoScivolata)
            passi.append({x, casa.y()});
    } else {
        for (int x = larghezzaSchermo; x > casa.x(); x -= PassoScivolata)
            passi.append({x, casa.y()});
    }
    // Every way ends at the place itself, so no tile rests across its neighbour's.
    passi.append(casa);
    return passi;
}
