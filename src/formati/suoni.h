#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The six sound effects, by index.
namespace Effetto {
enum : int { Lettera, Click, Rotate, Tip, Clap, Errore };
}

// Resource names of the effects in index order, matched without regard to case.
inline constexpr std::array<const char *, 6> NomiEffetti = {"Lettera", "CLICK", "ROTATE", "TIP", "CLAP", "Errore"};

// Whole WAVE files from the program's resources, in index order; a missing one is empty.
std::array<QByteArray, 6> CaricaSuoni();

// The PCM content of a WAVE file.
struct FormatoWav {
    int frequenza = 0;
    int canali = 0;
    int bitPerCampione = 0;
    QByteArray campioni;
};

// nullopt for anything but uncompressed 8- or 16-bit PCM with a sound header; a data
// chunk cut short keeps the bytes that are there.
std::optional<FormatoWav> LeggiWav(const QByteArray &file);

// Playing time of the samples, rounded up to the millisecond.
int DurataMs(const FormatoWav &suono);

// A sine tone as 8-bit mono PCM, faded at both ends so it does not click.
FormatoWav Tono(int frequenza, int millisecondi);
