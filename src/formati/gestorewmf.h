#pragma once

#include <QImageIOHandler>
#include <optional>

#include "formati/metafilewmf.h"

// Reads a Windows metafile for QImageReader: drawn on a transparent picture at its natural
// size, or straight at the size asked for, so a reduced picture keeps sharp lines.
class GestoreWmf : public QImageIOHandler {
public:
    // Beyond this a file is refused before it is parsed.
    static constexpr qint64 MassimoByte = 64LL * 1024 * 1024;

    // Whether the device's next bytes begin a metafile; reads nothing from it.
    static bool PuoLeggere(QIODevice *dispositivo);

    bool canRead() const override;
    bool read(QImage *immagine) override;
    QVariant option(ImageOption opzione) const override;
    void setOption(ImageOption opzione, const QVariant &valore) override;
    bool supportsOption(ImageOption opzione) const override;

private:
    // The device's metafile, read on first need; null when it is none.
    const MetafileWmf *Metafile() const;

    mutable std::optional<MetafileWmf> metafile;
    mutable bool letto = false;
    QSize scalata;
};
