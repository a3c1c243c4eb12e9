#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/piattaforma.h"
#include "iconeditor/rastericona.h"

// The icon editor's status-bar texts and its rules for saving, loading and drops.

// "RGB(r,g,b)" in decimal.
QString GetRgb(Colore colore);
// " column,row", 1-based.
QString TestoCella(QPoint cella);
// " widthxheight" in cells of a gesture whose ends lie at these view points.
QString TestoDimensione(QPointF capo1, QPointF capo2, int passoX, int passoY);
inline const QString TestoDimensioneUnitaria = QStringLiteral(" 1x1");
// The colour of the pixel in the cell; "Trasparente" for the transparent colour and outside the icon.
QString TestoColore(const RasterIcona &raster, QPoint cella, Colore trasparente);
// The part after the last "\" or "/".
QString NomeDaPercorso(const QString &percorso);
// The file panel: "Nuova icona" while there is no file.
QString TestoNomeFile(const QString &nomeFile);

// Every pixel has the transparent colour.
bool IconaSenzaDisegno(const PixelIcona &pixel, Colore trasparente);

// The save question is asked only for a modified icon with something drawn on it.
bool SalvataggioDaChiedere(const PixelIcona &pixel, Colore trasparente, bool modificata);
// The answer to "Vuoi salvare questa icona?": whether to save as first, and whether the caller
// may go on and discard the icon. Going on always clears the modified mark.
struct EsitoDomandaSalvataggio {
    bool salvaConNome = false;
    bool prosegui = false;
    bool operator==(const EsitoDomandaSalvataggio &) const = default;
};
EsitoDomandaSalvataggio EsitoRisposta(Risposta risposta);
// The save question asked through the platform; salvaConNome runs the "save as" command.
// True means the caller may discard the current icon.
bool ChiediSalvataggio(Piattaforma &piattaforma, const PixelIcona &pixel, Colore trasparente, bool &modificata,
                       const std::function<void()> &salvaConNome);

// What "Salva" writes: nullopt asks for a name as "Salva con nome..." does.
namespace TipoSalvataggio {
enum : int { Icona = 1, Bitmap = 2 };
}
struct SalvataggioRapido {
    QString percorso;
    int tipo = TipoSalvataggio::Icona;
    bool operator==(const SalvataggioRapido &) const = default;
};
std::optional<SalvataggioRapido> DecidiSalvataggioRapido(const QString &nomeFile);

// What a drop of files does, decided by the first file's name.
enum class AzioneRilascio { Nessuna, CaricaIcona, CaricaImmagine, NonSupportato };
AzioneRilascio DecidiRilascio(const QStringList &file);
inline const QString TestoTipoNonSupportato = QStringLiteral("Tipo file non supportato");
