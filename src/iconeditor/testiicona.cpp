/*
 * Builds the icon editor's status-bar strings and makes its save, load and drop decisions from
 * plain values. Only ChiediSalvataggio has side effects: it asks through the platform and runs the
 * given save. DecidiSalvataggioRapido checks a file's read format and size against its name, and
 * FileSalvato gives the FileLetto to keep after a save, one 32 x 32 image of the written kind, so
 * a later quick save to a name with that extension goes straight through.
 */
#include "iconeditor/testiicona.h"

#include <QFileInfo>
#include <algorithm>

#include "aspetto/arrotonda.h"
#include "model/maschereimmagini.h"
#include "piattaforma/percorsolibero.h"

QString GetRgb(Colore colore)
{
    return QStringLiteral("RGB(%1,%2,%3)").arg(Rosso(colore)).arg(Verde(colore)).arg(Blu(colore));
}

QString TestoCella(QPoint cella)
{
    // Cells are 0-based inside the editor, so one is added for display.
    return QStringLiteral(" %1,%2").arg(cella.x() + 1).arg(cella.y() + 1);
}

QString TestoDimensione(QPointF capo1, QPointF capo2, int passoX, int passoY)
{
    // Ends at x 3 and 27 with passoX 8 give round(24) / 8 + 1 = 4 cells; the +1 counts both end
    // cells, so a click without a drag reads 1.
    const int larghezza = Arrotonda(std::abs(capo2.x() - capo1.x())) / passoX + 1;
    const int altezza = Arrotonda(std::abs(capo2.y() - capo1.y())) / passoY + 1;
    return QStringLiteral(" %1x%2").arg(larghezza).arg(altezza);
}

QString TestoColore(const RasterIcona &raster, QPoint cella, Colore trasparente)
{
    // Contiene is checked first, so Punto is never read for a cell outside the icon.
    if (!RasterIcona::Contiene(cella) || raster.Punto(cella) == trasparente)
        return QStringLiteral("Trasparente");
    return GetRgb(raster.Punto(cella));
}

QString NomeDaPercorso(const QString &percorso)
{
    // lastIndexOf gives -1 when a separator is absent, so a bare name comes back whole through
    // mid(0).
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
    // An unmodified icon, or one with every pixel transparent, is discarded without a question.
    return modificata && !IconaSenzaDisegno(pixel, trasparente);
}

bool ChiediSalvataggio(Piattaforma &piattaforma, const PixelIcona &pixel, Colore trasparente, bool modificata,
                       const std::function<bool()> &salvaConNome)
{
    // True here lets the caller go on at once.
    if (!SalvataggioDaChiedere(pixel, trasparente, modificata))
        return true;
    const Risposta risposta = piattaforma.Messaggio(QStringLiteral("Vuoi salvare questa icona?"),
                                                    QStringLiteral("ATTENZIONE: NON HAI SALVATO IL TUO LAVORO"),
                                                    Pulsanti::SiNoAnnulla, Icona::Avviso);
    // A save cancelled or failed keeps the icon, and whatever asked does not go on.
    return risposta == Risposta::No || (risposta == Risposta::Si && salvaConNome());
}

std::optional<int> TipoDalNome(const QString &percorso)
{
    if (percorso.endsWith(u".ico", Qt::CaseInsensitive))
        return TipoSalvataggio::Icona;
    if (percorso.endsWith(u".bmp", Qt::CaseInsensitive))
        return TipoSalvataggio::Bitmap;
    return std::nullopt;
}

int TipoSalvaConNome(const QString &percorso, int indiceFiltro)
{
    // The extension wins: "a.bmp" is written as a bitmap even with filter 1; a name without one
    // uses filter 2 for a bitmap and any other index for an icon.
    return TipoDalNome(percorso).value_or(indiceFiltro == 2 ? TipoSalvataggio::Bitmap : TipoSalvataggio::Icona);
}

std::optional<SalvataggioRapido> DecidiSalvataggioRapido(const QString &nomeFile, const FileLetto &letto)
{
    // Any read format other than "ico" or "bmp" leaves tipo empty, so Salva then asks for a name.
    const std::optional<int> tipo = letto.formato == "ico"   ? std::optional(int(TipoSalvataggio::Icona))
                                    : letto.formato == "bmp" ? std::optional(int(TipoSalvataggio::Bitmap))
                                                             : std::nullopt;
    // The name agrees too, so a cursor or a picture named otherwise is never taken for an icon.
    if (!tipo || TipoDalNome(nomeFile) != tipo || letto.immagini != 1 || letto.dimensione != QSize(LatoIcona, LatoIcona))
        return std::nullopt;
    return SalvataggioRapido{nomeFile, *tipo};
}

FileLetto FileSalvato(int tipo)
{
    return {tipo == TipoSalvataggio::Bitmap ? "bmp" : "ico", 1, QSize(LatoIcona, LatoIcona)};
}

QString NomeProposto(const QString &nomeFile)
{
    const QFileInfo file(nomeFile);
    // Only the file name is kept from the path built in the file's own folder from its complete
    // base name, so "a.b.png" becomes a name derived from "a.b" with the ico extension.
    return QFileInfo(PercorsoLibero(file.dir(), file.completeBaseName(), QStringLiteral("ico"))).fileName();
}

AzioneRilascio DecidiRilascio(const QStringList &file)
{
    // An empty drop does nothing.
    if (file.isEmpty())
        return AzioneRilascio::Nessuna;
    const QString &nome = file.first();
    // An ".ico" name is loaded as an icon before the picture masks are looked at.
    if (TipoDalNome(nome) == TipoSalvataggio::Icona)
        return AzioneRilascio::CaricaIcona;
    const QStringList maschere = MaschereImmagini();
    const bool immagine = std::any_of(maschere.begin(), maschere.end(), [&nome](const QString &maschera) {
        // The mask's first character is dropped, so a mask of the form "*.png" matches names
        // ending in ".png" in any case.
        return nome.endsWith(QStringView(maschera).mid(1), Qt::CaseInsensitive);
    });
    return immagine ? AzioneRilascio::CaricaImmagine : AzioneRilascio::NonSupportato;
}
