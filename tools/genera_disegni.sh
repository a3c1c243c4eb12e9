#!/usr/bin/env bash
# Regenerates the colouring pages (data/Disegni/*.gif, 700 x 440) from the SVG drawings in
# tools/disegni/. The GIF files are committed, so building never needs a renderer; run this
# only after adding or changing a drawing. The printed title is the file name in capitals
# ("il mare" prints as "Il Mare"), so name drawings in plain lowercase Italian without accents.
#
# A page has exactly two colours, black lines on white: the bucket fills one exact colour, so
# grey edge pixels left by anti-aliasing would stay unpainted along every line. Each drawing
# is therefore thresholded, never dithered. Next to each drawing, NAME.semi lists one point
# inside every closed shape; tests/drawing/test_disegni.cpp checks against it that no outline
# lets the bucket through. White specks the thresholding leaves between close lines, too small
# to colour, are closed in black (tools/togli_puntini.py).
#
# Renderer: see tools/rendi_svg.sh. The reduction to two colours needs ImageMagick.
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
radice="$(cd "$qui/.." && pwd)"
sorgenti="$qui/disegni"
pagine="$radice/data/Disegni"
LARGHEZZA=700  # the drawings' own size: the side handed to the renderer fits their width

# shellcheck source=tools/rendi_svg.sh
source "$qui/rendi_svg.sh"

shopt -s nullglob
svgs=("$sorgenti"/*.svg)
if [[ ${#svgs[@]} -eq 0 ]]; then
    echo "genera_disegni.sh: nessun disegno in $sorgenti" >&2
    exit 1
fi

mkdir -p "$pagine"
lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
for svg in "${svgs[@]}"; do
    nome="$(basename "$svg" .svg)"
    if [[ ! "$nome" =~ ^[a-z]+( [a-z]+)*$ ]]; then
        echo "genera_disegni.sh: '$nome.svg': il nome deve avere solo lettere minuscole senza accenti" >&2
        exit 1
    fi
    disegna "$svg" "$lavoro/colori.png" "$LARGHEZZA"
    convert "$lavoro/colori.png" -background white -alpha remove -alpha off -colorspace gray \
        +dither -threshold 50% "PBM:$lavoro/soglia.pbm"
    python3 "$qui/togli_puntini.py" "$lavoro/soglia.pbm" "$lavoro/pulita.pbm"
    convert "PBM:$lavoro/pulita.pbm" -type bilevel "GIF:$lavoro/pagina.gif"
    gif="$pagine/$nome.gif"
    if [[ -f "$gif" ]] && cmp -s "$lavoro/pagina.gif" "$gif"; then
        continue
    fi
    mv "$lavoro/pagina.gif" "$gif"
    chmod 644 "$gif"
    echo "  $gif"
done
