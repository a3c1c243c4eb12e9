/*
 * Loads the effects from resources, parses WAVE files into their PCM format and samples, measures
 * playing time and synthesises tones. LeggiWav walks the RIFF chunks in order and needs a fmt
 * chunk before the data chunk; DurataMs works on any FormatoWav that LeggiWav or Tono produce.
 */
#include "formati/suoni.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <numbers>

#include "aspetto/risorse.h"

namespace {
constexpr int FrequenzaTono = 22050;

quint32 Leggi32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 Leggi16(const char *p) { return qFromLittleEndian<quint16>(p); }
} // namespace

std::array<QByteArray, 6> CaricaSuoni()
{
    std::array<QByteArray, 6> suoni;
    for (size_t i = 0; i < suoni.size(); ++i) {
        QFile file(PercorsoRisorsa(QStringLiteral(":/sounds"), QLatin1String(NomiEffetti[i]) + QLatin1String(".wav")));
        if (file.open(QIODevice::ReadOnly))
            suoni[i] = file.readAll();
    }
    return suoni;
}

std::optional<FormatoWav> LeggiWav(const QByteArray &file)
{
    // The first twelve bytes are the RIFF tag, an overall size that is not checked, and the WAVE
    // tag.
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<FormatoWav> formato;
    qsizetype pos = 12;
    while (pos + 8 <= file.size()) {
        const char *blocco = file.constData() + pos;
        const qsizetype lunghezza = Leggi32(blocco + 4);
        // A chunk claiming more bytes than remain is cut to what the buffer holds.
        const qsizetype disponibile = std::min(lunghezza, file.size() - pos - 8);
        const QByteArray tipo(blocco, 4);
        if (tipo == "fmt ") {
            // Format tag 1 is uncompressed PCM; in the chunk body, channels sit at offset 2, the
            // rate at 4 and bits per sample at 14.
            if (disponibile < 16 || Leggi16(blocco + 8) != 1)
                return std::nullopt;
            formato = FormatoWav{int(Leggi32(blocco + 12)), Leggi16(blocco + 10), Leggi16(blocco + 22), {}};
            if (formato->frequenza <= 0 || formato->canali <= 0
                || (formato->bitPerCampione != 8 && formato->bitPerCampione != 16))
                return std::nullopt;
        } else if (tipo == "data") {
            // A data chunk met before any fmt chunk cannot be interpreted, so the file is refused.
            if (!formato)
                return std::nullopt;
            formato->campioni = file.mid(pos + 8, disponibile);
            return formato;
        }
        // Example: a 7-byte chunk at 12 moves pos to 12 + 8 + 7 + 1 = 28.
        pos += 8 + lunghezza + (lunghezza & 1); // chunks are word-aligned
    }
    return std::nullopt;
}

int DurataMs(const FormatoWav &suono)
{
    // Example: 22050 Hz mono 8-bit is 22050 bytes a second, and 11025 bytes give (11025000 +
    // 22049) / 22050 = 500 ms.
    const qint64 bytePerSecondo = qint64(suono.frequenza) * suono.canali * (suono.bitPerCampione / 8);
    if (bytePerSecondo <= 0)
        return 0;
    return int((suono.campioni.size() * 1000 + bytePerSecondo - 1) / bytePerSecondo);
}

FormatoWav Tono(int frequenza, int millisecondi)
{
    FormatoWav tono{FrequenzaTono, 1, 8, {}};
    // Example: 100 ms gives 2205 samples; a negative duration gives none.
    const int n = int(qint64(FrequenzaTono) * std::max(millisecondi, 0) / 1000);
    // Above half the sample rate a sine cannot be represented; keep the highest one that can.
    const double f = std::clamp(frequenza, 1, FrequenzaTono / 2 - 1);
    // Capped at half the length so the fade-in and fade-out never overlap; 2205 samples get a
    // 110-sample fade.
    const int sfumatura = std::min(n / 2, FrequenzaTono / 200); // 5 ms
    tono.campioni.resize(n);
    for (int i = 0; i < n; ++i) {
        double ampiezza = 0.5;
        if (sfumatura > 0)
            ampiezza *= std::min({1.0, double(i) / sfumatura, double(n - 1 - i) / sfumatura});
        const double valore = ampiezza * std::sin(2 * std::numbers::pi * f * i / FrequenzaTono);
        // 8-bit PCM is unsigned with 128 as silence; the 0.5 peak keeps samples within 64..192.
        tono.campioni[i] = char(128 + std::lround(127 * valore));
    }
    return tono;
}
