#include "iconeditor/testiicona.h"

#include <algorithm>

#include "app/arrotonda.h"

QString GetRgb(Colore colore)
{
    return QStringLiteral("RGB(%1,%2,%3)").arg(Rosso(colore)).arg(Verde(colore)).arg(Blu(colore));
}

QString TestoCella(QPoint cella)
{
    return QStringLiteral(" %1,%2").arg(cella.x() + 1).arg(cella.y() + 1);
}

QString TestoDimensione(QPointF capo1, QPointF capo2, int passoX, int passoY)
{
    const int larghezza = Arrotonda(std::abs(capo2.x() - capo1.x())) / passoX + 1;
    const int altezza = Arrotonda(std::abs(capo2.y() - capo1.y())) / passoY + 1;
    return QStringLiteral(" %1x%2").arg(larghezza).arg(altezza);
}

QString TestoColore(const RasterIcona &raster, QPoint cella, Colore trasparente)
{
    if (!RasterIcona::Contiene(cella) || raster.Punto(cella) == trasparente)
        return QStringLiteral("Trasparente");
    return GetRgb(raster.Punto(cella));
}

QString NomeDaPercorso(const QString &percorso)
{
    const qsizetype separatore = std::max(percorso.lastIndexOf(u'\\'), percorso.lastIndexOf(u'/'));
    return percorso.mid(separatore + 1);
}

QString TestoNomeFile(const QString &nomeFile)
{
    return nomeFile.isEmpty() ? QStringLiteral("Nuova icona") : NomeDaPercorso(nomeFile);
}

bool IconaSenzaDisegno(const PixelIcona &pixel, Colore trasparente)
{
    return std::all_of(pixel.begin(), pixel.end(), [=](Colore colore) { return colore == trasparente; });
}

bool SalvataggioDaChiedere(const PixelIcona &pixel, Colore trasparente, bool modificata)
{
    return modificata && !IconaSenzaDisegno(pixel, trasparente);
}

EsitoDomandaSalvataggio EsitoRisposta(Risposta risposta)
{
    switch (risposta) {
    case Risposta::Si:
        return EsitoDomandaSalvataggio{true, true};
    case Risposta::No:
        return EsitoDomandaSalvataggio{false, true};
    default:
        return EsitoDomandaSalvataggio{false, false};
    }
}

bool ChiediSalvataggio(Piattaforma &piattaforma, const PixelIcona &pixel, Colore trasparente, bool &modificata,
                       const std::function<void()> &salvaConNome)
{
    if (!SalvataggioDaChiedere(pixel, trasparente, modificata))
        return true;
    const Risposta risposta = piattaforma.Messaggio(QStringLiteral("Vuoi salvare questa icona?"),
                                                    QStringLiteral("ATTENZIONE: NON HAI SALVATO IL TUO LAVORO"),
                                                    Pulsanti::SiNoAnnulla, Icona::Avviso);
    const EsitoDomandaSalvataggio esito = EsitoRisposta(risposta);
    if (esito.salvaConNome)
        salvaConNome();
    // Whatever the save dialog did, a "Yes" lets the icon go.
    if (esito.prosegui)
        modificata = false;
    return esito.prosegui;
}

std::optional<SalvataggioRapido> DecidiSalvataggioRapido(const QString &nomeFile)
{
    if (nomeFile.isEmpty())
        return std::nullopt;
    if (nomeFile.right(3).toLower() == u"ico")
        return SalvataggioRapido{nomeFile, TipoSalvataggio::Icona};
    // Exactly three characters give way, so "foto.jpeg" becomes "foto.jbmp".
    return SalvataggioRapido{nomeFile.chopped(std::min<qsizetype>(3, nomeFile.size())) + QStringLiteral("bmp"), TipoSalvataggio::Bitmap};
}

AzioneRilascio DecidiRilascio(const QStringList &file)
{
    if (file.isEmpty())
        return AzioneRilascio::Nessuna;
    const QString fine = file.first().right(4).toLower();
    if (fine == u".ico")
        return AzioneRilascio::CaricaIcona;
    static const QStringList immagini{QStringLiteral(".bmp"), QStringLiteral(".gif"), QStringLiteral(".jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral(".wmf")};
    return immagini.contains(fine) ? AzioneRilascio::CaricaImmagine : AzioneRilascio::NonSupportato;
}
