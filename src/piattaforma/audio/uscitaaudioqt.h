#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>

#include "piattaforma/uscitaaudio.h"

class QAudioSink;

// Sounds through Qt Multimedia. Every output it opens is its child, so closing it or
// destroying it stops them all.
class UscitaAudioQt : public QObject, public UscitaAudio {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID UscitaAudio_iid)
    Q_INTERFACES(UscitaAudio)

public:
    bool Avvia(const FormatoWav &suono, int durataMs) override;
    void Chiudi() override;

private:
    QPointer<QAudioSink> ultima;
    QDeadlineTimer fineUltima;
};
