#!/usr/bin/env bash
# Renders one page of each worksheet of a sample card for the help
# (resources/help/immagini/foglio-<tipo>.png) with the card tool and poppler's pdftoppm. The PNGs
# are committed; run this after a change to the sheets' layout or painting.
#
#   tools/genera_fogli.sh [CARTELLA-BUILD]
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
radice="$(cd "$qui/.." && pwd)"
build="${1:-$radice/build}"
command -v pdftoppm >/dev/null || { echo "genera_fogli.sh: manca pdftoppm (apt-get install poppler-utils)" >&2; exit 1; }

cmake --build "$build" --target velumbo-scheda
provvisoria="$(mktemp -d)"
trap 'rm -rf "$provvisoria"' EXIT
for tipo in caselle ricalco tessere; do
    "$build/bin/velumbo-scheda" foglio "$radice/data/Schede/Nel bosco.crd" "$provvisoria/$tipo.pdf" --tipo "$tipo"
    pdftoppm -r 45 -png -singlefile -f 1 -l 1 "$provvisoria/$tipo.pdf" "$radice/resources/help/immagini/foglio-$tipo"
    echo "resources/help/immagini/foglio-$tipo.png"
done
