#include "model/maschereimmagini.h"

QStringList MaschereImmagini()
{
    // PNG is the pictures' everyday format here, so it counts along with the older ones.
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.gif"), QStringLiteral("*.wmf"),
            QStringLiteral("*.bmp"), QStringLiteral("*.ico"),  QStringLiteral("*.cur"), QStringLiteral("*.png")};
}
