#!/usr/bin/env bash
# Renders the desktop icons installed with the program — the program icon, the card file icon
# and the card package icon — at the usual hicolor sizes into packaging/hicolor/, laid out as they are installed.
# The PNG files are committed, so building never needs a renderer; run this only after
# changing tools/toolbar/velumbo*.svg, scheda*.svg or pacchetto*.svg.
#
#   tools/genera_icone_desktop.sh            render everything
#   tools/genera_icone_desktop.sh FILE.png   also write a contact sheet of every size on white
#
# Renderer: see tools/rendi_svg.sh.
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
radice="$(cd "$qui/.." && pwd)"
disegni="$qui/toolbar"
hicolor="$radice/packaging/hicolor"

LATI=(16 24 32 48 64 128 256)
# drawing, hicolor context, installed name
ICONE=("velumbo apps it.velumbo.Velumbo" "scheda mimetypes application-x-velumbo-scheda"
       "pacchetto mimetypes application-x-velumbo-pacchetto")

# shellcheck source=tools/rendi_svg.sh
source "$qui/rendi_svg.sh"

for icona in "${ICONE[@]}"; do
    read -r disegno contesto nome <<<"$icona"
    for lato in "${LATI[@]}"; do
        # The 16-pixel size has a drawing of its own, simplified to the pixel grid.
        sorgente="$disegni/$disegno.svg"
        [[ $lato -eq 16 && -f "$disegni/$disegno-16.svg" ]] && sorgente="$disegni/$disegno-16.svg"
        mkdir -p "$hicolor/${lato}x${lato}/$contesto"
        rendi "$sorgente" "$hicolor/${lato}x${lato}/$contesto/$nome.png" "$lato"
    done
done

if [[ $# -ge 1 ]]; then
    righe=()
    for icona in "${ICONE[@]}"; do
        read -r _ contesto nome <<<"$icona"
        riga=()
        for lato in "${LATI[@]}"; do riga+=("$hicolor/${lato}x${lato}/$contesto/$nome.png"); done
        righe+=("(" "${riga[@]}" -background white -gravity south +append ")")
    done
    convert "${righe[@]}" -background white -append "$1"
    echo "  $1"
fi
