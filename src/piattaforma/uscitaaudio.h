#pragma once

#include <QtPlugin>

struct FormatoWav;

// The sound output, built as a plugin that alone links Qt Multimedia, so its libraries load
// with the first sound instead of slowing every start. Everyone who loads the plugin shares
// the one object it makes.
class UscitaAudio {
public:
    // Starts the samples and returns at once, replacing a sound still within its length.
    // False when nothing plays: no output device, or no samples.
    virtual bool Avvia(const FormatoWav &suono, int durataMs) = 0;
    // Closes every output at once; call it before the application object goes.
    virtual void Chiudi() = 0;

protected:
    virtual ~UscitaAudio() = default; // the plugin owns its object
};

#define UscitaAudio_iid "it.velumbo.UscitaAudio/1.0"
Q_DECLARE_INTERFACE(UscitaAudio, UscitaAudio_iid)
