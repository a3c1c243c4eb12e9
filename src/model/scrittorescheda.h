#pragma once

#include <QString>

#include "model/testatascheda.h"

// Writes a card file whole or not at all: until the new content is complete on disk,
// an earlier file at the path keeps its bytes.
class ScrittoreScheda {
public:
    explicit ScrittoreScheda(QString percorso);

    // "" on success, otherwise the reason the card was not written.
    QString Scrivi(const TestataScheda &testata, const RigheScheda &righe) const;

private:
    QString percorso;
};
