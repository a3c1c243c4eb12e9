#!/usr/bin/env bash
# Installs what is missing, builds Velumbo and its tests, and runs the whole suite twice:
# once as built for use, once under AddressSanitizer and UndefinedBehaviorSanitizer, with a print
# queue that writes PDF files for the tests that print through the real printer path; then fuzzes
# the readers of outside bytes where clang is installed; last, makes the Debian package from the
# first build, installs it, checks the installed program and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/dipendenze.sh test
lavori=$(( $(nproc) < 2 ? $(nproc) : 2 ))
# A compiler waiting on the disk leaves a core idle, so the builds keep one job more than cores.
compilazioni=$(( $(nproc) + 1 ))
# gold links the large test programs much faster than the default linker.
collega=()
if command -v ld.gold >/dev/null; then
    collega=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=gold)
fi

# One optimised build serves the tests, the benchmarks and the package, so it is configured for
# installing under /usr. Of debugging information it keeps the line tables, which a profile or
# a backtrace needs.
cmake -S . -B build-prove -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
      -DCMAKE_INSTALL_PREFIX=/usr "${collega[@]}"
cmake --build build-prove -j "$compilazioni"

# The print server runs for the tests only; the printing tests fail when the queue is missing.
stampe="$(mktemp -d)"
trap 'scripts/coda_pdf.sh ferma; rm -rf "$stampe"' EXIT
scripts/coda_pdf.sh avvia "$stampe" || echo "prova.sh: la coda di stampa non è partita" >&2
export VELUMBO_CODA_PDF=VelumboPDF VELUMBO_CARTELLA_PDF="$stampe"

ctest --test-dir build-prove --output-on-failure -j "$lavori"

# The sanitizers' build holds what its tests run, nothing more, and of debugging information
# the line tables their reports need.
cmake -S . -B build-sanitizer -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVELUMBO_SANITIZE=ON \
      -DVELUMBO_BENCH=OFF "${collega[@]}"
cmake --build build-sanitizer -j "$compilazioni"
ctest --test-dir build-sanitizer --output-on-failure -j "$lavori"

# Fuzzing needs clang's libFuzzer: each target replays its corpus, then fuzzes for a minute or
# less. Without clang the corpora still replay through the plain programs of the suites above.
if command -v clang++ >/dev/null; then
    cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
    cmake --build build-fuzz -j "$compilazioni"
    ctest --test-dir build-fuzz --output-on-failure -j "$lavori"
fi

scripts/prova_pacchetto.sh build-prove
