#!/usr/bin/env bash
# Installs the Debian packages Velumbo needs that are missing: "build" to build and run,
# "test" to build and run the tests as well, "pacchetto" to build the Debian package and check
# it installed (scripts/prova_pacchetto.sh).
set -euo pipefail

pacchetti=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev libzip-dev
           qt6-translations-l10n fonts-liberation2)
case "${1:-build}" in
    test) pacchetti+=(ccache xvfb xauth x11-apps x11-utils openbox xdotool imagemagick poppler-utils sox
                      cups printer-driver-cups-pdf) ;;
    pacchetto) pacchetti+=(dpkg-dev file appstream desktop-file-utils shared-mime-info xvfb xdotool imagemagick) ;;
esac

mancanti=()
for p in "${pacchetti[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0

echo "Installo: ${mancanti[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${mancanti[@]}"
