#include "model/casetessere.h"

#include "app/arrotonda.h"
#include "model/generatorecasuale.h"
#include "model/lettere.h"

namespace {
constexpr int CimaCasa = 45;
constexpr int PassoCaduta = 5;
constexpr int PassoScivolata = 10;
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

QList<QPoint> CaseTessere::Percorso(Stile stile, QChar carattere) const
{
    const QPoint casa = Casa(carattere);
    if (stile == Caduta) {
        QList<QPoint> passi;
        for (int y = Arrotonda(-50 * scala);; y += PassoCaduta) {
            passi.append({casa.x(), y});
            if (y >= CimaCasa)
                return passi;
        }
    }
    if (stile == DaiLati && Codice1252(CarattereCollocazione(carattere)) <= 'M')
        return DaSinistraVerso(casa.x());
    return DaDestraVerso(casa.x());
}

QList<QPoint> CaseTessere::DaDestraVerso(int sinistraCasa) const
{
    QList<QPoint> passi;
    for (int x = larghezzaSchermo;; x -= PassoScivolata) {
        passi.append({x, CimaCasa});
        if (x - PassoScivolata <= sinistraCasa)
            return passi;
    }
}

QList<QPoint> CaseTessere::DaSinistraVerso(int sinistraCasa)
{
    QList<QPoint> passi;
    for (int x = -50;; x += PassoScivolata) {
        passi.append({x, CimaCasa});
        if (x + PassoScivolata >= sinistraCasa + 15)
            return passi;
    }
}

QPoint CaseTessere::Riposo(QPoint posizione)
{
    return posizione.x() < 0 ? QPoint(7, 90) : posizione;
}
