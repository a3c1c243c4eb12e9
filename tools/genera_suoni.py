#!/usr/bin/env python3
"""Regenerates the six sound effects in resources/sounds as 8-bit mono PCM WAVE files.

The rates and lengths are fixed because the program's timing (synchronous effects
pace the tiles) depends on them. The random generator has a fixed seed, so every run
writes the same bytes.
"""

import math
import os
import random
import struct

CARTELLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "sounds")


def scrivi_wav(nome, frequenza, campioni):
    """Writes samples in -1..1 as unsigned 8-bit PCM, with the pad byte RIFF needs after odd data."""
    dati = bytes(max(0, min(255, 128 + round(127 * c))) for c in campioni)
    riempimento = b"\x00" if len(dati) % 2 else b""
    formato = struct.pack("<HHIIHH", 1, 1, frequenza, frequenza, 1, 8)
    corpo = (b"WAVE" + b"fmt " + struct.pack("<I", len(formato)) + formato
             + b"data" + struct.pack("<I", len(dati)) + dati + riempimento)
    with open(os.path.join(CARTELLA, nome + ".wav"), "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(corpo)) + corpo)


def sfuma(campioni, frequenza, entrata_ms, uscita_ms):
    """Raised-cosine fades at both ends, so no effect starts or stops with a click."""
    n = len(campioni)
    a = max(1, int(frequenza * entrata_ms / 1000))
    b = max(1, int(frequenza * uscita_ms / 1000))
    for i in range(n):
        g = 1.0
        if i < a:
            g *= 0.5 - 0.5 * math.cos(math.pi * i / a)
        if i >= n - b:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / b)
        campioni[i] *= g
    return campioni


def lettera(frequenza, n):
    # A bell-like "ding": a fundamental with two quieter partials, each decaying faster.
    parziali = [(1568.0, 0.55, 28.0), (3136.0, 0.22, 45.0), (4704.0, 0.08, 70.0)]
    s = []
    for i in range(n):
        t = i / frequenza
        s.append(sum(a * math.exp(-d * t) * math.sin(2 * math.pi * f * t) for f, a, d in parziali))
    return sfuma(s, frequenza, 1.5, 8)


def click(frequenza, n, rnd):
    # A dry click: a very short noise transient over a damped knock, then silence.
    s = []
    for i in range(n):
        t = i / frequenza
        rumore = rnd.uniform(-1, 1) * math.exp(-t / 0.0015)
        colpo = math.sin(2 * math.pi * 1900 * t) * math.exp(-t / 0.006)
        s.append(0.45 * rumore + 0.5 * colpo)
    return sfuma(s, frequenza, 0.2, 10)


def rotate(frequenza, n):
    # A short rising blip: the pitch glides up an octave while the tile settles.
    s = []
    fase = 0.0
    for i in range(n):
        x = i / (n - 1)
        f = 700.0 * 2 ** x
        fase += 2 * math.pi * f / frequenza
        s.append(0.6 * math.sin(fase) * math.sin(math.pi * x) ** 0.7)
    return s


def tip(frequenza, n):
    # A tiny high tick.
    s = []
    for i in range(n):
        t = i / frequenza
        s.append(0.7 * math.sin(2 * math.pi * 3000 * t) * math.exp(-t / 0.005))
    return sfuma(s, frequenza, 0.3, 4)


def clap(frequenza, n, rnd):
    # Applause: a dozen children each clapping at their own pace and pitch; every clap
    # is a burst of band-limited noise with a sharp attack and a quick decay.
    s = [0.0] * n
    for _ in range(12):
        passo = frequenza / rnd.uniform(3.5, 5.5)
        taglio_basso = rnd.uniform(0.25, 0.5)
        forza = rnd.uniform(0.5, 1.0)
        inizio = rnd.uniform(0, passo)
        while inizio < n:
            caduta = rnd.uniform(0.006, 0.014)
            ampiezza = forza * rnd.uniform(0.7, 1.0)
            basso = alto = 0.0
            primo = int(inizio)
            for k in range(min(int(frequenza * caduta * 5), n - primo)):
                t = k / frequenza
                basso += taglio_basso * (rnd.uniform(-1, 1) - basso)
                alto += 0.05 * (basso - alto)
                s[primo + k] += ampiezza * min(1.0, t / 0.0008) * math.exp(-t / caduta) * (basso - alto)
            inizio += passo * rnd.uniform(0.85, 1.15)
    # The crowd swells in and dies away rather than stopping dead; a soft limiter keeps
    # the loudest moments round.
    for i in range(n):
        x = i / n
        s[i] *= min(1.0, x / 0.06) * min(1.0, (1 - x) / 0.35)
    rms = math.sqrt(sum(c * c for c in s) / n)
    return sfuma([0.85 * math.tanh(c / (4 * rms)) for c in s], frequenza, 2, 20)


def errore(frequenza, n):
    # A soft, low "bonk": a rounded tone that drops in pitch, never harsh.
    s = []
    fase = 0.0
    for i in range(n):
        t = i / frequenza
        f = 180.0 + 100.0 * math.exp(-t / 0.04)
        fase += 2 * math.pi * f / frequenza
        tono = math.sin(fase) + 0.25 * math.sin(2 * fase) + 0.08 * math.sin(3 * fase)
        s.append(0.6 * tono * math.exp(-t / 0.07))
    return sfuma(s, frequenza, 4, 25)


def main():
    rnd = random.Random(20240611)
    os.makedirs(CARTELLA, exist_ok=True)
    scrivi_wav("Lettera", 11025, lettera(11025, 801))
    scrivi_wav("CLICK", 22050, click(22050, 1258, rnd))
    scrivi_wav("ROTATE", 11025, rotate(11025, 540))
    scrivi_wav("TIP", 22050, tip(22050, 358))
    scrivi_wav("CLAP", 11025, clap(11025, 32078, rnd))
    scrivi_wav("Errore", 11025, errore(11025, 2694))


if __name__ == "__main__":
    main()
