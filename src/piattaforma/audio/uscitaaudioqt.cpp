#include "piattaforma/audio/uscitaaudioqt.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#include "formati/suoni.h"

bool UscitaAudioQt::Avvia(const FormatoWav &suono, int durataMs)
{
    if (QMediaDevices::audioOutputs().isEmpty() || suono.campioni.isEmpty())
        return false;
    // A new sound replaces one still playing. One that has run its length is left alone:
    // the device may still hold its tail, which closing the output would cut off.
    if (ultima && !fineUltima.hasExpired())
        delete ultima.data();

    QAudioFormat formato;
    formato.setSampleRate(suono.frequenza);
    formato.setChannelCount(suono.canali);
    formato.setSampleFormat(suono.bitPerCampione == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    auto *uscita = new QAudioSink(QMediaDevices::defaultAudioOutput(), formato, this);
    auto *campioni = new QBuffer(uscita); // outlives the output's own close
    campioni->setData(suono.campioni);
    campioni->open(QIODevice::ReadOnly);
    uscita->start(campioni);

    ultima = uscita;
    fineUltima.setRemainingTime(durataMs);
    // Generous room for the device's latency before the output is closed.
    QTimer::singleShot(durataMs + 2000, uscita, &QObject::deleteLater);
    return true;
}

void UscitaAudioQt::Chiudi()
{
    qDeleteAll(findChildren<QAudioSink *>(Qt::FindDirectChildrenOnly));
}
