#!/usr/bin/env bash
# Builds the Debian package, validates its desktop files, installs it with apt and checks the
# installed program as a user would meet it: the card tool, the card file and package types, and
# the program starting under a virtual X screen with a fresh home, with and without a card or a
# package to open. The
# package is removed at the end, whatever happened. Run as root or as a user who may use sudo.
#
#   scripts/prova_pacchetto.sh [BUILD_FOLDER]    the build to package, as scripts/pacchetto.sh takes it
set -euo pipefail
cd "$(dirname "$0")/.."

fallisci() { echo "prova_pacchetto: ERRORE: $*" >&2; exit 1; }
passo() { echo "prova_pacchetto: $*"; }

scripts/dipendenze.sh pacchetto
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

deb="$(scripts/pacchetto.sh "$@")"
[ -f "$deb" ] || fallisci "nessun pacchetto costruito"
passo "pacchetto: $deb"

desktop-file-validate packaging/it.velumbo.Velumbo.desktop || fallisci "voce del menu non valida"
appstreamcli validate --no-net packaging/it.velumbo.Velumbo.metainfo.xml || fallisci "metainfo non valido"

dipende="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6gui6 libqt6widgets6 libqt6multimedia6 libzip4; do
    grep -qw "$p" <<<"$dipende" || fallisci "Depends senza $p: $dipende"
done
grep -qw espeak-ng <<<"$(dpkg-deb -f "$deb" Recommends)" || fallisci "Recommends senza espeak-ng"

lavoro="$(mktemp -d)"
xvfb=
programma=
pulisci() {
    [ -n "$programma" ] && kill "$programma" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    if dpkg-query -W -f='${Status}' velumbo 2>/dev/null | grep -q "install ok installed"; then
        "${sudo[@]}" apt-get remove -y -q velumbo >/dev/null
    fi
    rm -rf "$lavoro"
}
trap pulisci EXIT

# Recommends stay out, so the machine gets nothing but the package and is as before once it goes.
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "$deb" >/dev/null
[ -x /usr/bin/velumbo ] && [ -x /usr/bin/velumbo-scheda ] || fallisci "eseguibili non installati"

plugin="$(dpkg -L velumbo | grep '/velumbo/libvelumbo_audio\.so$')" || fallisci "plugin audio non installato"

# The card tool prints the card, and what it prints makes the same card again.
campione=/usr/share/velumbo/Schede/Animali.crd
velumbo-scheda mostra "$campione" >"$lavoro/Animali.json" || fallisci "velumbo-scheda mostra non riesce"
grep -q '"Animali"' "$lavoro/Animali.json" || fallisci "il JSON della scheda non ha il titolo"
velumbo-scheda crea "$lavoro/Animali.json" "$lavoro/Animali.crd" || fallisci "velumbo-scheda crea non riesce"
cmp -s "$campione" "$lavoro/Animali.crd" || fallisci "la scheda rifatta dal JSON è diversa"
# It packs a sample card with its pictures, and opens the package into a folder of its own.
velumbo-scheda pacchetto "$campione" "$lavoro/Animali.crdz" || fallisci "velumbo-scheda pacchetto non riesce"
velumbo-scheda apri-pacchetto "$lavoro/Animali.crdz" "$lavoro/base" >/dev/null || fallisci "velumbo-scheda apri-pacchetto non riesce"
[ -f "$lavoro/base/Schede/Animali.crd" ] && [ -f "$lavoro/base/Icone/Animali/gatto.png" ] \
    || fallisci "il pacchetto aperto non ha la scheda e le sue immagini"
passo "velumbo-scheda: ok"

# The card type is known by name and by content, with Velumbo as its program.
grep -qx 'application/x-velumbo-scheda:\*\.crd' <(cut -d: -f2,3 /usr/share/mime/globs2) \
    || fallisci "tipo MIME delle schede non registrato"
grep -qa 'CRD' /usr/share/mime/magic || fallisci "firma delle schede assente dal database MIME"
grep -qx 'application/x-velumbo-pacchetto:\*\.crdz' <(cut -d: -f2,3 /usr/share/mime/globs2) \
    || fallisci "tipo MIME dei pacchetti non registrato"
grep -qa 'manifest.json' /usr/share/mime/magic || fallisci "firma dei pacchetti assente dal database MIME"
grep -q '^application/x-velumbo-pacchetto=.*it\.velumbo\.Velumbo\.desktop' /usr/share/applications/mimeinfo.cache \
    || fallisci "Velumbo non apre i pacchetti dal file manager"
grep -q '^application/x-velumbo-scheda=.*it\.velumbo\.Velumbo\.desktop' /usr/share/applications/mimeinfo.cache \
    || fallisci "Velumbo non apre le schede dal file manager"
for icona in apps/it.velumbo.Velumbo mimetypes/application-x-velumbo-scheda mimetypes/application-x-velumbo-pacchetto; do
    [ -f "/usr/share/icons/hicolor/48x48/$icona.png" ] && [ -f "/usr/share/icons/hicolor/scalable/$icona.svg" ] \
        || fallisci "icona mancante: $icona"
done
passo "integrazione nel desktop: ok"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$lavoro/schermo" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$lavoro/schermo" ] && break; sleep 0.1; done
[ -s "$lavoro/schermo" ] || fallisci "Xvfb non parte"
schermo=":$(cat "$lavoro/schermo")"

# Starts the installed program as a new user would, waits for its first painted frame and
# writes it to FILE; the program stays running in $programma.
#   avvia FILE [ARGOMENTI...]
avvia() {
    local foto="$1"; shift
    rm -f "$foto"
    env -i PATH=/usr/bin:/bin HOME="$lavoro/casa" DISPLAY="$schermo" QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$lavoro/run" /usr/bin/velumbo "$@" >"$lavoro/velumbo.log" 2>&1 &
    programma=$!
    DISPLAY="$schermo" timeout 30 xdotool search --sync --onlyvisible --name '^Velumbo$' >/dev/null \
        || { cat "$lavoro/velumbo.log" >&2; fallisci "la finestra non compare"; }
    # Painted means more than one colour on the screen; settled, the same twice in a row, so
    # that the opening animation is over before frames are compared.
    for _ in $(seq 100); do
        kill -0 "$programma" 2>/dev/null || { cat "$lavoro/velumbo.log" >&2; fallisci "il programma è uscito"; }
        DISPLAY="$schermo" import -window root "$lavoro/nuova.png"
        if [ "$(convert "$lavoro/nuova.png" -format %k info:)" -gt 1 ] && cmp -s "$lavoro/nuova.png" "$foto"; then
            return 0
        fi
        mv "$lavoro/nuova.png" "$foto"
        sleep 0.3
    done
    fallisci "la finestra non viene disegnata"
}
# Titles of the visible windows other than the program's own: its questions and error boxes
# carry a title of their own, its main window and plain messages just "Velumbo".
altre_finestre() {
    local finestra
    for finestra in $(DISPLAY="$schermo" xdotool search --onlyvisible --name . 2>/dev/null); do
        DISPLAY="$schermo" xdotool getwindowname "$finestra"
    done | grep -vx Velumbo || true
}
chiudi() { kill "$programma"; wait "$programma" 2>/dev/null || true; programma=; }

mkdir -m 700 "$lavoro/casa" "$lavoro/run"
avvia "$lavoro/vuota.png"
chiudi
seminate="$(find "$lavoro/casa/.local/share/Velumbo/Schede" -name '*.crd' 2>/dev/null | wc -l)"
[ "$seminate" -gt 0 ] && [ "$seminate" -eq "$(find /usr/share/velumbo/Schede -name '*.crd' | wc -l)" ] \
    || fallisci "la cartella dell'utente non ha le schede di esempio"
[ -d "$lavoro/casa/.local/share/Velumbo/Icone" ] && [ -d "$lavoro/casa/.local/share/Velumbo/Disegni" ] \
    || fallisci "la cartella dell'utente non ha figure e disegni"
passo "avvio con una casa vuota: ok, $seminate schede copiate"

# A card named on the command line opens without a question or an error; a file that is not a
# card brings up an error box, which shows the look above would see one. The card greets the
# child first; once the greeting is answered its tiles fly in with a sound, so by then the
# program has found its sound plugin where the package put it.
avvia "$lavoro/scheda.png" "$campione"
finestre="$(altre_finestre)"
[ -z "$finestre" ] || fallisci "con la scheda sulla riga di comando compare: $finestre"
DISPLAY="$schermo" xdotool key Return
for _ in $(seq 50); do grep -qF "$plugin" "/proc/$programma/maps" && break; sleep 0.1; done
grep -qF "$plugin" "/proc/$programma/maps" || fallisci "il programma non carica il plugin audio $plugin"
chiudi
echo "non una scheda" >"$lavoro/rotta.crd"
avvia "$lavoro/rotta.png" "$lavoro/rotta.crd"
for _ in $(seq 50); do [ -n "$(altre_finestre)" ] && break; sleep 0.1; done
[ -n "$(altre_finestre)" ] || fallisci "un file che non è una scheda non dà errore"
chiudi
passo "avvio con una scheda: ok"

# A package on the command line, as a double click gives it: it opens quietly, unpacked into
# the user's folder, its pictures in a folder named after the card.
avvia "$lavoro/pacchetto.png" "$lavoro/Animali.crdz"
finestre="$(altre_finestre)"
[ -z "$finestre" ] || fallisci "con il pacchetto sulla riga di comando compare: $finestre"
[ -f "$lavoro/casa/.local/share/Velumbo/Icone/Animali/gatto.png" ] || fallisci "il pacchetto non è stato aperto"
chiudi
passo "avvio con un pacchetto: ok"

"${sudo[@]}" apt-get remove -y -q velumbo >/dev/null
[ ! -e /usr/bin/velumbo ] || fallisci "il pacchetto non si rimuove"
passo "pacchetto rimosso: tutto ok"
