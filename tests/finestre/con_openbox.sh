#!/usr/bin/env bash
# Runs a test program on a virtual X screen of its own under the openbox window manager, as
# users run the program: the stacking and the focus that a window manager decides can only be
# seen so. The program's exit status is the script's.
#
#   tests/finestre/con_openbox.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    openbox --sm-disable >/dev/null 2>&1 &
    gestore=$!
    # Windows mapped before the manager runs would go unmanaged.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    esito=0
    "$@" || esito=$?
    kill "$gestore" 2>/dev/null || true
    wait "$gestore" 2>/dev/null || true
    exit "$esito"' con_openbox "$@"
