#!/usr/bin/env bash
# Regenerates the toolbar pictures and the program icon from the SVG drawings in
# tools/toolbar/. The PNG files are committed, so building never needs a renderer;
# run this only after changing a drawing.
#
#   tools/genera_pulsanti.sh            render everything
#   tools/genera_pulsanti.sh FILE.png   also write a contact sheet of the results on the
#                                       toolbar colour (#F0F0EB), at 1x and at 4x
#
# Renderer: see tools/rendi_svg.sh.
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
radice="$(cd "$qui/.." && pwd)"
disegni="$qui/toolbar"
pulsanti="$radice/resources/toolbar"
icona="$radice/resources/icon"

PULSANTI=(apri maiuscolo aiuto progetto nuova aggiungi elimina salva sfondo opzioni)

# shellcheck source=tools/rendi_svg.sh
source "$qui/rendi_svg.sh"

mkdir -p "$pulsanti" "$icona"
for nome in "${PULSANTI[@]}"; do
    rendi "$disegni/$nome.svg" "$pulsanti/$nome.png" 32
    # For zoomed screens, up to three times.
    rendi "$disegni/$nome.svg" "$pulsanti/$nome-3x.png" 96
done
rendi "$disegni/velumbo.svg" "$icona/velumbo.png" 64
rendi "$disegni/velumbo.svg" "$icona/velumbo-32.png" 32
if [[ -f "$disegni/velumbo-16.svg" ]]; then
    rendi "$disegni/velumbo-16.svg" "$icona/velumbo-16.png" 16
else
    rendi "$disegni/velumbo.svg" "$icona/velumbo-16.png" 16
fi

# Optional contact sheet: every button as it sits on the toolbar (40 x 37 on #F0F0EB),
# the icon at its three sizes, then the same row magnified four times without smoothing.
if [[ $# -ge 1 ]]; then
    foglio="$1"
    lavoro="$(mktemp -d)"
    trap 'rm -rf "$lavoro"' EXIT
    i=0
    for nome in "${PULSANTI[@]}"; do
        convert -size 40x37 xc:'#F0F0EB' "$pulsanti/$nome.png" -gravity center -composite \
            "$lavoro/$(printf %02d $i).png"
        i=$((i + 1))
    done
    for f in velumbo.png velumbo-32.png velumbo-16.png; do
        convert -size 72x72 xc:'#F0F0EB' "$icona/$f" -gravity center -composite \
            "$lavoro/$(printf %02d $i).png"
        i=$((i + 1))
    done
    convert -background '#F0F0EB' -gravity center "$lavoro"/[0-9]*.png +append "$lavoro/riga.png"
    convert "$lavoro/riga.png" \( "$lavoro/riga.png" -filter point -resize 400% \) \
        -background '#FFFFFF' -gravity west -append +repage "$foglio"
    echo "  $foglio"
fi
