#!/usr/bin/env bash
# Builds the Debian package of Velumbo for installing under /usr and prints the path of the
# .deb. Run scripts/dipendenze.sh pacchetto first on a fresh machine.
#
#   scripts/pacchetto.sh [BUILD_FOLDER]     default: build-pacchetto in the project folder
#
# A folder already configured is packaged as it is built (scripts/prova.sh packages its test
# build, whose binaries are stripped on the way); a new one is configured as a release build.
set -euo pipefail
cd "$(dirname "$0")/.."

cartella="${1:-build-pacchetto}"
# The .deb path alone goes to standard output, for scripts; everything else to standard error.
exec 3>&1 1>&2
lavori=$(( $(nproc) < 2 ? $(nproc) : 2 ))

if [ -f "$cartella/CMakeCache.txt" ]; then
    cmake -S . -B "$cartella" -DCMAKE_INSTALL_PREFIX=/usr
else
    cmake -S . -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
          -DVELUMBO_TESTS=OFF -DVELUMBO_BENCH=OFF
fi
cmake --build "$cartella" -j "$lavori"
rm -f "$cartella"/velumbo_*.deb
(cd "$cartella" && cpack -G DEB)
ls "$(cd "$cartella" && pwd)"/velumbo_*.deb >&3
