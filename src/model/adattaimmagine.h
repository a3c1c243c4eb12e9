#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// Where a line picture goes, in line coordinates, for the line height h.

// The file counts as an icon when its extension, in small letters, is "ico"; a name without
// a dot is its own extension, so a file called "ico" counts too.
bool PercorsoIcona(const QString &percorso);

// Icons keep their natural size; other pictures are scaled, up or down, into the box h wide
// and h - 4 high at (2, 2), and centred in it. nullopt when the sizes admit no fit (an empty
// picture, a line too low): the picture then stays where it is.
std::optional<QRect> AdattaImmagine(QSize naturale, bool icona, int h);

// The picture stretched over the picture area, when it is not fitted.
QRect ImmagineNonAdattata(int h);
