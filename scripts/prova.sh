#!/usr/bin/env bash
# Installs what is missing, builds Velumbo and its tests, and runs the whole suite twice:
# once as built for use, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/dipendenze.sh test
lavori=$(( $(nproc) < 2 ? $(nproc) : 2 ))

cmake -S . -B build-prove -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-prove -j "$lavori"
ctest --test-dir build-prove --output-on-failure -j "$lavori"

cmake -S . -B build-sanitizer -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELUMBO_SANITIZE=ON -DVELUMBO_BENCH=OFF
cmake --build build-sanitizer -j "$lavori"
ctest --test-dir build-sanitizer --output-on-failure -j "$lavori"
