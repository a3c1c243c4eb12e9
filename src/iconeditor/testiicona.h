#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "piattaforma/piattaforma.h"
#include "iconeditor/fileicona.h"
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
// or "Sì" and a save that went through. The modified mark is left to whatever replaces or
// saves the icon, since the caller may still give up (a file dialog cancelled).
bool ChiediSalvataggio(Piattaforma &piattaforma, const PixelIcona &pixel, Colore trasparente, bool modificata,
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

// What "Salva" writes: the file itself when it holds just what would be written there, one
// 32 x 32 image as an icon or a bitmap file named as such; nullopt asks for a name as "Salva con nome..."
// does, so a photograph, the other images of an icon file or any other picture are never lost.
struct SalvataggioRapido {
    QString percorso;
    int tipo = TipoSalvataggio::Icona;
    bool operator==(const SalvataggioRapido &) const = default;
};
std::optional<SalvataggioRapido> DecidiSalvataggioRapido(const QString &nomeFile, const FileLetto &letto);
// What a save leaves in the file: one 32 x 32 image of the kind written.
FileLetto FileSalvato(int tipo);
// The name "Salva con nome..." offers for an icon from a file it may not write over: an icon
// file beside it, of the file's own name unless that is taken.
QString NomeProposto(const QString &nomeFile);

// What a drop of files does, decided by the first file's name: an icon is loaded as it is,
// any other picture the program reads is fitted.
enum class AzioneRilascio { Nessuna, CaricaIcona, CaricaImmagine, NonSupportato };
AzioneRilascio DecidiRilascio(const QStringList &file);
inline const QString TestoTipoNonSupportato = QStringLiteral("Tipo file non supportato");
