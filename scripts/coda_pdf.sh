#!/usr/bin/env bash
# A print queue for the tests that send real pages through QPrinter: CUPS with cups-pdf, which
# writes every job as a PDF file the tests then read.
#
#   scripts/coda_pdf.sh avvia CARTELLA   starts the print server when it is not running and adds
#                                        the queue VelumboPDF (VELUMBO_CODA_PDF for the tests),
#                                        writing into CARTELLA (VELUMBO_CARTELLA_PDF)
#   scripts/coda_pdf.sh ferma            removes the queue, and stops the server if it started it
#
# It needs root (or sudo), as the print server's configuration does.
set -euo pipefail

coda=VelumboPDF
configurazione=/etc/cups/cups-pdf-velumbo.conf
segno=/run/velumbo-cupsd-avviato
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
# lpstat exits 0 whether the server runs or not: only its words tell.
in_funzione() { [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; }

case "${1:-}" in
avvia)
    cartella="${2:?manca la cartella dei PDF}"
    mkdir -p "$cartella"
    chmod 1777 "$cartella"
    if ! in_funzione; then
        "${sudo[@]}" cupsd
        "${sudo[@]}" touch "$segno"
        for _ in $(seq 50); do in_funzione && break; sleep 0.2; done
    fi
    # cups-pdf reads cups-pdf-NAME.conf for the device cups-pdf:/NAME.
    printf 'Out %s\nAnonDirName %s\nLabel 1\n' "$cartella" "$cartella" | "${sudo[@]}" tee "$configurazione" >/dev/null
    "${sudo[@]}" lpadmin -p "$coda" -E -v cups-pdf:/velumbo -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o PageSize=A4 \
        2> >(grep -v "drivers are deprecated" >&2)
    lpstat -p "$coda" >/dev/null
    ;;
ferma)
    "${sudo[@]}" lpadmin -x "$coda" 2>/dev/null || true
    "${sudo[@]}" rm -f "$configurazione"
    if [ -f "$segno" ]; then
        "${sudo[@]}" pkill -x cupsd || true
        "${sudo[@]}" rm -f "$segno"
    fi
    ;;
*)
    echo "uso: $0 avvia CARTELLA | ferma" >&2
    exit 2
    ;;
esac
