#!/usr/bin/env bash
# Installs what is missing, builds Velumbo and starts it; arguments go to the program
# (a card to open, for example).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/dipendenze.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUMBO_BENCH=OFF
cmake --build build --target velumbo velumbo-scheda
exec build/bin/velumbo "$@"
