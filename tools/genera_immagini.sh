#!/usr/bin/env bash
# Regenerates the sample line pictures (data/Icone/*.png, 192 x 192: sharp in a line at a zoom
# of 3) from the SVG drawings
# in tools/immagini/. The PNG files are committed, so building never needs a renderer;
# run this only after adding or changing a drawing. A drawing's file name is the word the
# program proposes for it (capitals of the base name), so name drawings in plain lowercase
# Italian without accents.
#
#   tools/genera_immagini.sh            render every drawing
#   tools/genera_immagini.sh FILE.png   also write a contact sheet of the results on the
#                                       picture background of a new card (#F0F0EB): each
#                                       picture at 64 x 64 and fitted into a 55-pixel line, then
#                                       the fitted pictures magnified three times
#
# Renderer: see tools/rendi_svg.sh.
# The contact sheet needs ImageMagick.
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
radice="$(cd "$qui/.." && pwd)"
disegni="$qui/immagini"
icone="$radice/data/Icone"
LATO=192

# shellcheck source=tools/rendi_svg.sh
source "$qui/rendi_svg.sh"

shopt -s nullglob
svgs=("$disegni"/*.svg)
if [[ ${#svgs[@]} -eq 0 ]]; then
    echo "genera_immagini.sh: nessun disegno in $disegni" >&2
    exit 1
fi

mkdir -p "$icone"
nomi=()
for svg in "${svgs[@]}"; do
    nome="$(basename "$svg" .svg)"
    if [[ ! "$nome" =~ ^[a-z]+( [a-z]+)*$ ]]; then
        echo "genera_immagini.sh: '$nome.svg': il nome deve avere solo lettere minuscole senza accenti" >&2
        exit 1
    fi
    nomi+=("$nome")
    rendi "$svg" "$icone/$nome.png" "$LATO"
done

# Optional contact sheet. A line 55 pixels high fits a picture into 55 x 51 at (2, 2),
# so a square picture shows at 51 x 51.
if [[ $# -ge 1 ]]; then
    foglio="$1"
    fondo='#F0F0EB'
    lavoro="$(mktemp -d)"
    trap 'rm -rf "$lavoro"' EXIT
    colonne=8
    # The picture's name under it, in any font ImageMagick knows (none: no names).
    carattere="$(convert -list font | awk '$1 == "Font:" { print $2 }' |
        { grep -x 'DejaVu-Sans' || true; } | head -n 1)"
    [[ -n "$carattere" ]] || carattere="$(convert -list font | awk '$1 == "Font:" { print $2; exit }')"
    nomina() {
        if [[ -n "$carattere" ]]; then
            convert "$1" -font "$carattere" -fill '#303540' -pointsize 11 -gravity south \
                -annotate +0+4 "$2" "$1"
        fi
    }
    i=0
    for nome in "${nomi[@]}"; do
        n="$(printf %03d $i)"
        convert -size 59x55 xc:"$fondo" \( "$icone/$nome.png" -resize 51x51 \) \
            -geometry +4+2 -composite "$lavoro/riga-$n.png"
        convert -size 134x92 xc:"$fondo" \
            \( "$icone/$nome.png" -resize 64x64 \) -geometry +2+2 -composite \
            "$lavoro/riga-$n.png" -geometry +71+6 -composite "$lavoro/cella-$n.png"
        nomina "$lavoro/cella-$n.png" "$nome"
        convert "$lavoro/riga-$n.png" -filter point -resize 300% "$lavoro/grande-$n.png"
        i=$((i + 1))
    done
    montage "$lavoro"/cella-*.png -tile "${colonne}x" -geometry +2+2 -background '#FFFFFF' \
        "$lavoro/celle.png"
    montage "$lavoro"/grande-*.png -tile "${colonne}x" -geometry +2+2 -background '#FFFFFF' \
        "$lavoro/grandi.png"
    convert "$lavoro/celle.png" "$lavoro/grandi.png" -background '#FFFFFF' -gravity west \
        -append +repage "$foglio"
    echo "  $foglio"
fi
