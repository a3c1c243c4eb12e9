#!/usr/bin/env bash
# Installs what is missing, builds Velumbo and its tests, and runs the whole suite twice:
# once as built for use, once under AddressSanitizer and UndefinedBehaviorSanitizer, with a print
# queue that writes PDF files for the tests that print through the real printer path; then fuzzes
# the readers of outside bytes where clang is installed; last, makes the Debian package from the
# first build, installs it, checks the installed program and removes it again. Compiles go
# through a cache shared by every run on the machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/dipendenze.sh test
lavori=$(( $(nproc) < 2 ? $(nproc) : 2 ))
# A compiler waiting on the disk leaves a core idle, so the builds keep one job more than cores.
compilazioni=$(( $(nproc) + 1 ))
# Options of both builds: gold links the large test programs much faster than the default linker.
comuni=()
if command -v ld.gold >/dev/null; then
    comuni=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=gold)
fi
# Every compile goes through ccache, whose cache lies in one folder of the machine outside the
# clone: a later run, in this clone or a new one elsewhere, compiles only what changed. Paths
# under the clone count relative to it, so clones in different folders share their hits.
if command -v ccache >/dev/null; then
    cache=/var/cache/velumbo-ci
    if [ ! -w "$cache" ]; then
        if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
        "${sudo[@]}" mkdir -p "$cache"
        "${sudo[@]}" chown "$(id -u):$(id -g)" "$cache"
    fi
    export CCACHE_DIR="$cache" CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_MAXSIZE=8G \
           CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    comuni+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    # Compiled resources carry their files' times, which every clone sets anew: they carry the
    # commit's time instead, so they too come from the cache.
    if epoca="$(git log -1 --format=%ct 2>/dev/null)"; then
        export SOURCE_DATE_EPOCH="$epoca"
    fi
    ccache --zero-stats >/dev/null
fi

# One optimised build serves the tests, the benchmarks and the package, so it is configured for
# installing under /usr. Of debugging information it keeps the line tables, which a profile or
# a backtrace needs.
cmake -S . -B build-prove -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
      -DCMAKE_INSTALL_PREFIX=/usr "${comuni[@]}"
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
      -DVELUMBO_BENCH=OFF "${comuni[@]}"
cmake --build build-sanitizer -j "$compilazioni"
ctest --test-dir build-sanitizer --output-on-failure -j "$lavori"

# Fuzzing needs clang's libFuzzer: each target replays its corpus, then fuzzes for a minute or
# less. Without clang the corpora still replay through the plain programs of the suites above.
if command -v clang++ >/dev/null; then
    cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
          $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake --build build-fuzz -j "$compilazioni"
    ctest --test-dir build-fuzz --output-on-failure -j "$lavori"
fi

scripts/prova_pacchetto.sh build-prove
if command -v ccache >/dev/null; then
    ccache --show-stats
fi
