#!/usr/bin/env bash
# Regenerates the congratulations window's picture (resources/about/parlante.png, 108 x 79)
# from tools/about/parlante.svg. The PNG is committed, so building never needs a renderer;
# run this only after changing the drawing. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail

qui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
risorse="$(cd "$qui/../.." && pwd)/resources/about"

mkdir -p "$risorse"
rsvg-convert --width 108 --height 79 -o "$risorse/parlante.png" "$qui/parlante.svg"
# For zoomed screens, three times as large.
rsvg-convert --width 324 --height 237 -o "$risorse/parlante-3x.png" "$qui/parlante.svg"
if command -v optipng >/dev/null 2>&1; then optipng -quiet -o2 "$risorse/parlante.png" "$risorse/parlante-3x.png"; fi
