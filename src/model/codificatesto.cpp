#include "model/codificatesto.h"

namespace {
// Written out rather than taken from a library, so that every build yields the same keys:
// a 24-bit linear congruential generator x' = (x * 0x43FD43FD + 0xC39EC3) mod 2^24,
// whose first state holds the seed in its high 16 bits. Each draw advances the state
// and stands for r = x / 2^24 in [0, 1).
class GeneratoreChiave {
public:
    explicit GeneratoreChiave(quint16 seme) : stato(quint32(seme) << 8) {}

    // floor(r * 255), computed exactly in integers.
    quint8 Prossima()
    {
        stato = (stato * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
        return quint8((quint64(stato) * 255u) >> 24);
    }

private:
    quint32 stato;
};
} // namespace

QByteArray CodificaTesto(QByteArray testo, quint16 seme)
{
    GeneratoreChiave generatore(seme);
    for (char &c : testo)
        c = char(quint8(c) ^ generatore.Prossima());
    return testo;
}
