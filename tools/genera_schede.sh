#!/usr/bin/env bash
# Regenerates the sample cards (data/Schede/*.crd) from their JSON sources in tools/schede/,
# with the project's card tool velumbo-scheda. The file name of a source is the card's title
# and the name of the card written. The .crd files are committed; run this only after
# changing a source.
#
# Colours in a source are 0x00BBGGRR numbers written in decimal; ColoreCarattere -1 gives every
# tile a random letter colour. The samples keep the new-card colours except a gentle tint of
# the lines and picture boxes: mint (14874346) for Animali, peach (14741245) for Frutta e cibo,
# sky blue (16445668) for Il cielo, aqua (16052440) for Il mare, pale yellow (14219004) for
# A scuola, rose (15000826) for A tavola, lavender (16443114) for In viaggio, sage (14085860)
# for Nel bosco, lilac (16049400) for Musica e giochi, sand (13954294) for Allo zoo and lime
# (13825774) for Parole con l'accento. Pictures are named "..\Icone\name.png", relative to the
# program's folder, and each card's background is the colouring page that fits its words,
# "..\Disegni\page.gif".
#
#   tools/genera_schede.sh [VELUMBO-SCHEDA]
#
# The tool is the one given, else $VELUMBO_SCHEDA, else the newest build*/bin/velumbo-scheda
# in the source tree, else the one on PATH. Build it with, for example:
#   cmake -S . -B build -G Ninja && ninja -C build velumbo-scheda
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
radice="$(cd "$qui/.." && pwd)"
sorgenti="$qui/schede"
schede="$radice/data/Schede"

strumento="${1:-${VELUMBO_SCHEDA:-}}"
if [[ -z "$strumento" ]]; then
    for candidato in "$radice"/build*/bin/velumbo-scheda; do
        if [[ -x "$candidato" && ( -z "$strumento" || "$candidato" -nt "$strumento" ) ]]; then
            strumento="$candidato"
        fi
    done
fi
if [[ -z "$strumento" ]]; then
    strumento="$(command -v velumbo-scheda || true)"
fi
if [[ -z "$strumento" || ! -x "$strumento" ]]; then
    echo "genera_schede.sh: velumbo-scheda non trovato; compilalo o indicalo come argomento" >&2
    exit 1
fi

shopt -s nullglob
json=("$sorgenti"/*.json)
if [[ ${#json[@]} -eq 0 ]]; then
    echo "genera_schede.sh: nessuna scheda in $sorgenti" >&2
    exit 1
fi

lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
mkdir -p "$schede"
for sorgente in "${json[@]}"; do
    nome="$(basename "$sorgente" .json)"

    # Every picture a card names as "..\Icone\x.png", and its page "..\Disegni\x.gif", must ship in data/.
    while IFS= read -r immagine; do
        [[ -z "$immagine" ]] && continue
        relativa="${immagine#..}"
        relativa="${relativa//\\//}"
        if [[ "$immagine" != ..* || ! -f "$radice/data$relativa" ]]; then
            echo "genera_schede.sh: $nome: immagine mancante: $immagine" >&2
            exit 1
        fi
    done < <(python3 -c 'import json, sys
scheda = json.load(open(sys.argv[1], encoding="utf-8"))
for i in scheda["Immagini"] + [scheda["ImmagineSfondo"]]: print(i)' "$sorgente")

    tmp="$lavoro/scheda.crd"
    "$strumento" crea "$sorgente" "$tmp"
    "$strumento" mostra "$tmp" >/dev/null
    destinazione="$schede/$nome.crd"
    if [[ -f "$destinazione" ]] && cmp -s "$tmp" "$destinazione"; then
        continue
    fi
    cp "$tmp" "$destinazione"
    chmod 644 "$destinazione"
    echo "  $destinazione"
done
