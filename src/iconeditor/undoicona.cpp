#include "iconeditor/undoicona.h"

#include <algorithm>

void UndoIcona::AddUndo(RasterIcona &raster, int livelli)
{
    // At most one snapshot falls out per step, checked before the new one is added, so a list
    // longer than a lowered count keeps its length.
    if (listaUndo.size() > std::max(livelli, 0))
        listaUndo.removeFirst();
    raster.Impegna();
    listaUndo.append(*raster.Impegnata());
    listaRedo.clear();
}

void UndoIcona::Undo(RasterIcona &raster)
{
    if (!UndoPossibile())
        return;
    raster.ImpostaImpegnata(listaUndo.at(listaUndo.size() - 2));
    listaRedo.append(listaUndo.takeLast());
}

void UndoIcona::Redo(RasterIcona &raster)
{
    if (!RedoPossibile())
        return;
    raster.ImpostaImpegnata(listaRedo.last());
    listaUndo.append(listaRedo.takeLast());
}

void UndoIcona::Ricolora(Colore vecchio, Colore nuovo)
{
    for (QList<PixelIcona> *lista : {&listaUndo, &listaRedo})
        for (PixelIcona &istantanea : *lista)
            std::replace(istantanea.begin(), istantanea.end(), vecchio, nuovo);
}

void UndoIcona::Azzera()
{
    listaUndo.clear();
    listaRedo.clear();
}
