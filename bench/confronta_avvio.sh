#!/usr/bin/env bash
# Start to first painted frame: Velumbo against a bare full-screen Qt window, alternating
# runs, medians compared. Usage: bench/confronta_avvio.sh BUILD_DIR [RUNS] [WxH...]
# (QT_QPA_PLATFORM defaults to offscreen; run under xvfb-run with QT_QPA_PLATFORM=xcb for X11.)
# With screen sizes, each is measured on a virtual X screen of its own under xcb, where
# Velumbo's zoom follows the screen.
set -euo pipefail
bin="${1:?build folder}/bin"
giri="${2:-21}"
if [ $# -gt 2 ]; then
    for schermo in "${@:3}"; do
        echo "== $schermo"
        xvfb-run -a -s "-screen 0 ${schermo}x24" env QT_QPA_PLATFORM=xcb "$0" "$1" "$giri"
    done
    exit 0
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

mediana() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Milliseconds from launching the program to the end of its first paint.
misura() { local inizio; inizio=$(date +%s%N); echo $(( ($("$1") - inizio) / 1000 )) | awk '{ print $1 / 1000 }'; }

nudo=(); velumbo=()
for _ in $(seq "$giri"); do
    nudo+=("$(misura "$bin/avvio_nudo")")
    velumbo+=("$(misura "$bin/avvio_velumbo")")
done
mn=$(printf '%s\n' "${nudo[@]}" | mediana)
mv=$(printf '%s\n' "${velumbo[@]}" | mediana)
awk -v n="$mn" -v v="$mv" 'BEGIN {
    printf "finestra nuda: %.1f ms\nVelumbo:       %.1f ms\nrapporto:      %.2f (obiettivo <= 1.15)\n", n, v, v / n }'
