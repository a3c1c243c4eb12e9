#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "piattaforma/piattaforma.h"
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
// The save question asked through the platform; salvaConNome runs the "save as" command and
// says whether the icon was written. True means the caller may discard the current icon: "No",
// or "Sì" and a save that went through. The modified mark is cleared only then.
bool ChiediSalvataggio(Piattaforma &piattaforma, const PixelIcona &pixel, Colore trasparente, bool &modificata,
                       const std::function<bool()> &salvaConNome);

namespace TipoSalvataggio {
enum : int { Icona = 1, Bitmap = 2 };
}
// The kind of file a name stands for: by its extension, ".ico" or ".bmp" in any case; nullopt
// for any other name.
std::optional<int> TipoDalNome(const QString &percorso);
// The kind "Salva con nome..." writes: the name's own when it has one, so the data always
// agrees with the extension, otherwise the kind of the filter left selected (1-based).
int TipoSalvaConNome(const QString &percorso, int indiceFiltro);

// What "Salva" writes: the file itself when it is an icon or a bitmap; nullopt asks for a name
// as "Salva con nome..." does, so no other picture is ever written over.
struct SalvataggioRapido {
    QString percorso;
    int tipo = TipoSalvataggio::Icona;
    bool operator==(const SalvataggioRapido &) const = default;
};
std::optional<SalvataggioRapido> DecidiSalvataggioRapido(const QString &nomeFile);

// What a drop of files does, decided by the first file's name: an icon is loaded as it is,
// any other picture the program reads is fitted.
enum class AzioneRilascio { Nessuna, CaricaIcona, CaricaImmagine, NonSupportato };
AzioneRilascio DecidiRilascio(const QStringList &file);
inline const QString TestoTipoNonSupportato = QStringLiteral("Tipo file non supportato");
