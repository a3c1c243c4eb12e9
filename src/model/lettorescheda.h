#pragma once

#include <QString>

#include "model/formatoscheda.h"

// Reads a card file into a record of its own, so that a rejected file leaves the card
// shown untouched.
class LettoreScheda {
public:
    explicit LettoreScheda(QString percorso);

    // errore describes an unreadable file as well as a malformed one; anything but a regular
    // file (a FIFO, a device, a folder) is refused unread.
    LetturaScheda Leggi() const;

private:
    QString percorso;
};
