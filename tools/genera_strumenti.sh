#!/usr/bin/env bash
# Regenerates the drawing tools' button pictures, and the palette's print and undo buttons,
# from the SVG drawings in tools/strumenti/. The PNG files are committed, so building never
# needs a renderer; run this only after changing a drawing.
#
#   tools/genera_strumenti.sh            render everything
#   tools/genera_strumenti.sh FILE.png   also write a contact sheet: the buttons as they sit on
#                                        the palette (33 x 33 on #F0F0EB), then the same row
#                                        magnified four times without smoothing
#
# Renderer: see tools/rendi_svg.sh.
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
radice="$(cd "$qui/.." && pwd)"
disegni="$qui/strumenti"
pulsanti="$radice/resources/strumenti"

# Tools 0 to 6 in order, then the palette's other two buttons.
PULSANTI=(matita linea rettangolo ellisse secchiello gomma aerografo stampa annulla)
# The palette's buttons show their pictures at this size.
LATO=24

# shellcheck source=tools/rendi_svg.sh
source "$qui/rendi_svg.sh"

mkdir -p "$pulsanti"
for nome in "${PULSANTI[@]}"; do
    rendi "$disegni/$nome.svg" "$pulsanti/$nome.png" "$LATO"
    # For zoomed screens, up to three times.
    rendi "$disegni/$nome.svg" "$pulsanti/$nome-3x.png" "$((3 * LATO))"
done

if [[ $# -ge 1 ]]; then
    foglio="$1"
    lavoro="$(mktemp -d)"
    trap 'rm -rf "$lavoro"' EXIT
    i=0
    for nome in "${PULSANTI[@]}"; do
        convert -size 33x33 xc:'#F0F0EB' "$pulsanti/$nome.png" -gravity center -composite \
            "$lavoro/$(printf %02d $i).png"
        i=$((i + 1))
    done
    convert -background '#F0F0EB' "$lavoro"/[0-9]*.png +append "$lavoro/riga.png"
    convert "$lavoro/riga.png" \( "$lavoro/riga.png" -filter point -resize 400% \) \
        -background '#FFFFFF' -gravity west -append +repage "$foglio"
    echo "  $foglio"
fi
