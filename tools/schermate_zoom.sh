#!/usr/bin/env bash
# Screenshots of the card in play, project mode, the palette, Pixelotto and the settings dialog
# at every screen size a classroom meets, under a window manager, one folder per size, to look
# at after a change of layout or zoom. Nothing is committed.
#
#   tools/schermate_zoom.sh [CARTELLA-BUILD] [USCITA]
#
# USCITA defaults to schermate-zoom in the build folder. Needs xvfb-run, xauth and openbox.
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$qui/../build}"
uscita="${2:-$build/schermate-zoom}"

cmake --build "$build" --target velumbo-schermate
programma="$(cd "$build/bin" && pwd)/velumbo-schermate"

# WIDTHxHEIGHT, or WIDTHxHEIGHT@FACTOR for a desktop that scales by that factor already.
for voce in 800x600 1024x768 1366x768 1920x1080 3840x2160 1920x1080@1.5; do
    dimensione="${voce%@*}"
    scala=""
    [[ "$voce" == *@* ]] && scala="${voce#*@}"
    cartella="$uscita/$voce"
    mkdir -p "$cartella"
    echo "$voce"
    xvfb-run -a -s "-screen 0 ${dimensione}x24" env QT_QPA_PLATFORM=xcb ${scala:+QT_SCALE_FACTOR=$scala} \
        bash -c 'openbox >/dev/null 2>&1 & sleep 0.5; "$0" "$1" gioco progetto tavolozza pixelotto impostazioni' \
        "$programma" "$cartella"
done
echo "schermate in $uscita"
