#!/usr/bin/env python3
"""Fills with black every white region of a two-colour page smaller than a threshold: specks
left between lines, too small for a child to hit with the bucket and never coloured.

    tools/togli_puntini.py IN.pbm OUT.pbm [AREA]

IN is a plain or raw PBM (ImageMagick: convert page.gif pbm:IN.pbm); regions are 4-connected,
as the bucket fills them. AREA defaults to 20 pixels."""
import sys
from collections import deque


def leggi_pbm(percorso):
    dati = open(percorso, "rb").read()
    campi, pos = [], 0
    while len(campi) < 3:
        while dati[pos:pos + 1].isspace():
            pos += 1
        if dati[pos:pos + 1] == b"#":
            pos = dati.index(b"\n", pos)
            continue
        fine = pos
        while not dati[fine:fine + 1].isspace():
            fine += 1
        campi.append(dati[pos:fine])
        pos = fine
    tipo, w, h = campi[0], int(campi[1]), int(campi[2])
    if tipo == b"P4":
        pos += 1
        riga = (w + 7) // 8
        nero = [[(dati[pos + y * riga + x // 8] >> (7 - x % 8)) & 1 for x in range(w)] for y in range(h)]
    elif tipo == b"P1":
        cifre = [c for c in dati[pos:].decode() if c in "01"]
        nero = [[int(cifre[y * w + x]) for x in range(w)] for y in range(h)]
    else:
        raise SystemExit(f"{percorso}: non è un PBM")
    return w, h, nero


def scrivi_pbm(percorso, w, h, nero):
    with open(percorso, "wb") as f:
        f.write(f"P4\n{w} {h}\n".encode())
        for riga in nero:
            byte = bytearray((w + 7) // 8)
            for x, n in enumerate(riga):
                if n:
                    byte[x // 8] |= 0x80 >> (x % 8)
            f.write(bytes(byte))


def main():
    w, h, nero = leggi_pbm(sys.argv[1])
    area = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    visto = [[False] * w for _ in range(h)]
    tolti = 0
    for y0 in range(h):
        for x0 in range(w):
            if nero[y0][x0] or visto[y0][x0]:
                continue
            regione, coda = [], deque([(x0, y0)])
            visto[y0][x0] = True
            while coda:
                x, y = coda.popleft()
                regione.append((x, y))
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= nx < w and 0 <= ny < h and not nero[ny][nx] and not visto[ny][nx]:
                        visto[ny][nx] = True
                        coda.append((nx, ny))
            if len(regione) < area:
                tolti += 1
                for x, y in regione:
                    nero[y][x] = 1
    scrivi_pbm(sys.argv[2], w, h, nero)
    if tolti:
        print(f"    {tolti} puntini chiusi", file=sys.stderr)


main()
