#!/usr/bin/env bash
# Installs what is missing, builds Velumbo and its tests, and runs the whole suite twice:
# once as built for use, once under AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes
# the readers of outside bytes where clang is installed; last, makes the Debian package from the
# first build, installs it, checks the installed program and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/dipendenze.sh test
lavori=$(( $(nproc) < 2 ? $(nproc) : 2 ))

# One optimised build with debug information serves the tests, the benchmarks and the package,
# so it is configured for installing under /usr.
cmake -S . -B build-prove -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-prove -j "$lavori"
ctest --test-dir build-prove --output-on-failure -j "$lavori"

# The sanitizers' build holds what its tests run, nothing more, and of debugging information
# the line tables their reports need.
cmake -S . -B build-sanitizer -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVELUMBO_SANITIZE=ON \
      -DVELUMBO_BENCH=OFF
cmake --build build-sanitizer -j "$lavori"
ctest --test-dir build-sanitizer --output-on-failure -j "$lavori"

# Fuzzing needs clang's libFuzzer: each target replays its corpus, then fuzzes for a minute or
# less. Without clang the corpora still replay through the plain programs of the suites above.
if command -v clang++ >/dev/null; then
    cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
    cmake --build build-fuzz -j "$lavori"
    ctest --test-dir build-fuzz --output-on-failure -j "$lavori"
fi

scripts/prova_pacchetto.sh build-prove
