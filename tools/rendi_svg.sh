# Shared by the scripts that turn SVG drawings into committed PNG files (source it).
# rendi SVG PNG SIDE renders a square picture and writes the PNG only when its bytes
# changed, so a regeneration leaves untouched files alone.
# Renderer: rsvg-convert (Debian package librsvg2-bin), else ImageMagick's convert.

if command -v rsvg-convert >/dev/null 2>&1; then
    disegna() { rsvg-convert --width "$3" --height "$3" --keep-aspect-ratio -o "$2" "$1"; }
elif command -v convert >/dev/null 2>&1; then
    disegna() { convert -background none -density 384 "$1" -resize "${3}x${3}" "PNG32:$2"; }
else
    echo "$(basename "$0"): serve rsvg-convert (librsvg2-bin) oppure convert (imagemagick)" >&2
    exit 1
fi

rendi() {
    local svg="$1" png="$2" lato="$3" tmp
    tmp="$(mktemp --suffix=.png)"
    disegna "$svg" "$tmp" "$lato"
    if command -v optipng >/dev/null 2>&1; then optipng -quiet -o2 "$tmp"; fi
    if [[ -f "$png" ]] && cmp -s "$tmp" "$png"; then
        rm -f "$tmp"
    else
        mv "$tmp" "$png"
        chmod 644 "$png"
        echo "  $png"
    fi
}
