#!/usr/bin/env bash
# Regenerates the help's screenshots (resources/help/immagini/*.png) from the real program:
# builds velumbo-schermate, runs it under a virtual X screen and copies each picture into the
# help only when it differs from the committed one. The PNGs are committed; run this after a
# change that shows on screen.
#
#   tools/genera_schermate.sh [CARTELLA-BUILD] [NOME...]
#
# CARTELLA-BUILD is a configured build folder (default: build beside the sources). NOME picks
# screenshots by name (gioco, progetto, riga-completata, tavolozza ...); none means all.
# Needs xvfb-run (package xvfb) and xauth.
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
radice="$(cd "$qui/.." && pwd)"
build="${1:-$radice/build}"
shift || true
destinazione="$radice/resources/help/immagini"

for comando in xvfb-run xauth cmp; do
    if ! command -v "$comando" >/dev/null; then
        echo "genera_schermate.sh: manca $comando (apt-get install xvfb xauth)" >&2
        exit 1
    fi
done

cmake --build "$build" --target velumbo-schermate
programma="$build/bin/velumbo-schermate"

provvisoria="$(mktemp -d)"
trap 'rm -rf "$provvisoria"' EXIT

# A screen of a common school computer; the program covers it all.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$programma" "$provvisoria" "$@"

mkdir -p "$destinazione"
for nuova in "$provvisoria"/*.png; do
    nome="$(basename "$nuova")"
    if cmp -s "$nuova" "$destinazione/$nome"; then
        echo "invariata: $nome"
    else
        cp "$nuova" "$destinazione/$nome"
        echo "aggiornata: $nome"
    fi
done
