#pragma once

#include <QList>

#include "iconeditor/rastericona.h"

// The icon editor's history of whole-icon snapshots. The last undo snapshot is always the icon
// as it is; undo and redo are possible exactly while their buttons would be enabled.
class UndoIcona {
public:
    // Commits the raster's pixels and records them; keeps the current icon and at most
    // `livelli` earlier states (a negative count counts as 0), and forgets the redo steps.
    void AddUndo(RasterIcona &raster, int livelli);
    // Back to the previous snapshot, or nothing when undo is not possible; likewise redo.
    void Undo(RasterIcona &raster);
    void Redo(RasterIcona &raster);
    // Every snapshot's pixels of the old colour take the new one.
    void Ricolora(Colore vecchio, Colore nuovo);
    // Both lists emptied, as for a new icon or a load before its first step.
    void Azzera();

    bool UndoPossibile() const { return listaUndo.size() >= 2; }
    bool RedoPossibile() const { return !listaRedo.isEmpty(); }
    const QList<PixelIcona> &ListaUndo() const { return listaUndo; }
    const QList<PixelIcona> &ListaRedo() const { return listaRedo; }

private:
    QList<PixelIcona> listaUndo;
    QList<PixelIcona> listaRedo;
};
