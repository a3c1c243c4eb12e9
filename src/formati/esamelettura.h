#pragma once

#include <QByteArray>
#include <QSize>

#include "formati/rifiutoimmagine.h"

class QIODevice;
class QImage;
class QImageReader;

// Tells why a read gave no picture. Made just before the read, with the reader set up as it
// reads (a reduced size, an allocation limit), and the format the reader told before anything
// else: once it has failed to tell a size or to read, a reader forgets its file's format.
class EsameLettura {
public:
    EsameLettura(QImageReader &lettore, QByteArray formato);

    // Nessuno when `letta` is the whole picture.
    RifiutoImmagine Rifiuto(const QImage &letta) const;

private:
    QIODevice *file;
    QByteArray formato;
    bool dimensioneNota; // the file tells its own size
    QSize dimensione;    // what the read allocates; invalid when the reader cannot tell
    qint64 massimoByte;
};
