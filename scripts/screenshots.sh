#!/usr/bin/env bash
# Screenshots of the program's windows under Xvfb (96 dpi, DejaVu) with openbox,
# driven through the keyboard as a user would; they go into docs/.
#   scripts/screenshots.sh [BUILD-DIR]      (default: build; relative to the project)
# With WEITERE=DIR the other dialogs and message boxes are taken as well, into DIR.
# A second run at QT_SCALE_FACTOR=2 takes the pictures of working in the
# window (the filter, the menu "Bearbeiten", the window maximised) as NAME-2x.png.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != "--innen" ]; then
    bau=$(cd "${1:-build}" && pwd)
    tests/gui/mit-x-server.sh "$(pwd)/scripts/screenshots.sh" --innen "$bau" "$(pwd)/docs"
    QT_SCALE_FACTOR=2 exec tests/gui/mit-x-server.sh "$(pwd)/scripts/screenshots.sh" --innen "$bau" "$(pwd)/docs" -2x
fi
bau=$2
ziel=$3
# The scaled run: the window's pictures only, named with this ending.
endung=${4:-}
arbeit=$(mktemp -d)
programm=""
trap '[ -n "$programm" ] && kill "$programm" 2>/dev/null; rm -rf "$arbeit"' EXIT

sammlung=$arbeit/Sammlung.CDs
scripts/make-demo.sh "$bau/cli/varelto-cli" "$sammlung" >/dev/null
kommentar=""
for i in $(seq 1 40); do
    kommentar+="Aufgenommen im Sommer $((1980 + i)) bei Freunden, die Hülle ist neu, das Heft fehlt. "
done
lang=$("$bau/cli/varelto-cli" cd-hinzufuegen "$sammlung" --art 4 --titel "Lange Nächte am Fjord – Lieder aus dem hohen Norden, Teil 1" \
    --interpret "Die Fjordfalken und das Kammerorchester der Stadt Tromsø" --spieldauer 88:00 --bandlaenge 90:00 \
    --quelle "Geschenk von Tante Hildegard aus Bremerhaven, 1994" --rauschen 2 --kommentar "${kommentar:0:5000}")

# The details of that medium, for the picture of "Weitere Angaben".
"$bau/cli/varelto-cli" details "$sammlung" "$lang" --jahr 1994 --label "Nordlicht Records" --katalognummer "NLR 1994-07" \
    --barcode 4006381333931 --genre Folk --bewertung 4 --zustand-medium VG+ --zustand-huelle G \
    --standort "Regal 2, oben links" --verliehen-an "Tante Hildegard" --verliehen-seit 2026-11-03 \
    --gekauft-am 1994-08-12 --preis 24,95

# Waits until a window of this title is the active one (the main window's
# title goes on with the file's name: "Kelvorin Varelto - Sammlung.CDs ...").
warte() {
    local i=0 name
    until name=$(xdotool getactivewindow getwindowname 2>/dev/null) && { [ "$name" = "$1" ] || [ "${name#"$1 - "}" != "$name" ]; }; do
        i=$((i + 1))
        if [ "$i" -gt 200 ]; then
            echo "Fenster \"$1\" kam nicht (aktiv: $(xdotool getactivewindow getwindowname 2>/dev/null))" >&2
            exit 1
        fi
        sleep 0.05
    done
    sleep 0.3
}
foto() {
    import -window "$(xdotool getactivewindow)" -frame "${2:-$ziel}/$1.png"
    echo "${2:-$ziel}/$1.png"
}
# name: caption, keys to open, keys to close
weitere() {
    [ -n "${WEITERE:-}" ] || return 0
    local name=$1 titel=$2 auf=$3 zu=$4
    taste $auf
    warte "$titel"
    foto "$name" "$WEITERE"
    taste $zu
    warte "Kelvorin Varelto"
}
taste() {
    xdotool key --delay 80 "$@"
}
# The client area of window $1 on the screen: X, Y, WIDTH, HEIGHT.
lage() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}
# The active window's frame on the screen as WxH+X+Y.
rahmen() {
    local w rand links rechts oben unten
    w=$(xdotool getactivewindow)
    lage "$w"
    rand=$(xprop -id "$w" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r links rechts oben unten <<<"$rand"
    echo "$((WIDTH + links + rechts))x$((HEIGHT + oben + unten))+$((X - links))+$((Y - oben))"
}
# The screen within the active window's frame, with an open menu in it.
foto_mit_menue() {
    import -window root -crop "$(rahmen)" +repage "$ziel/$1.png"
    echo "$ziel/$1.png"
}
maximiert() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
# A double click on the title bar, as a user maximises (and restores) a
# window; waits until the window manager says it is done.
titelleiste_doppelklick() {
    local w rand links rechts oben unten i=0
    w=$(xdotool getactivewindow)
    lage "$w"
    rand=$(xprop -id "$w" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r links rechts oben unten <<<"$rand"
    xdotool mousemove $((X + WIDTH / 2)) $((Y - oben / 2)) click --repeat 2 --delay 80 1
    until { [ "$1" = an ] && maximiert "$w"; } || { [ "$1" = aus ] && ! maximiert "$w"; }; do
        i=$((i + 1))
        if [ "$i" -gt 200 ]; then
            echo "Maximieren $1: das Fenster folgte nicht" >&2
            exit 1
        fi
        sleep 0.05
    done
    sleep 0.5
}

# From the collection's folder, so the file dialogs show it.
cd "$arbeit"
"$bau/ui/varelto" "$sammlung" &
programm=$!
warte "Kelvorin Varelto"

# "CD auswählen" narrowed by its filter as the text is typed.
taste alt+c a
warte "CD auswählen"
taste alt+f
xdotool type --delay 80 "mi"
sleep 0.3
foto "waehle-cd-filter$endung"
taste Escape
warte "Kelvorin Varelto"

# "CD auswählen" on the medium with the long comment.
taste alt+c a
warte "CD auswählen"
for i in $(seq 0 "$lang"); do taste Down; done # the first Down selects line 0
[ -n "$endung" ] || foto waehle-cd
taste Return
warte "Kelvorin Varelto"
[ -n "$endung" ] || foto hauptfenster

# "&Bearbeiten" open after a step (a new sort order), which undo then takes back.
taste alt+c d
warte "CD-Sammlung sortieren"
taste Return
warte "Kelvorin Varelto"
taste alt+b
sleep 0.5
foto_mit_menue "bearbeiten-menue$endung"
taste Escape ctrl+z

# Maximised: the comment takes the room.
titelleiste_doppelklick an
foto "hauptfenster-maximiert$endung"
[ -z "$endung" ] || exit 0
titelleiste_doppelklick aus

taste alt+c w
warte "Weitere Angaben"
foto weitere-angaben
taste Escape
warte "Kelvorin Varelto"

taste alt+c h
warte "CD Hinzufügen"
foto cd-hinzufuegen
taste Escape
warte "Kelvorin Varelto"

taste alt+t n
warte "Titel ändern"
taste Down
foto titel-aendern
taste Escape
warte "Kelvorin Varelto"

taste alt+d e
warte "Export-Format"
taste alt+s
foto export-format
taste Return
warte "Felder exportieren"
foto export-felder
taste Return
warte "Trennzeichen für ASCII-Export"
foto export-trennzeichen
taste Return
warte "Exportieren"
foto datei-exportieren
taste Escape
warte "Kelvorin Varelto"

taste alt+d u
warte "Speichern"
foto datei-speichern
taste Escape
warte "Kelvorin Varelto"

# The print preview of the list, the whole page.
taste alt+d v
warte "Druckvorschau"
foto druckvorschau
taste Escape
warte "Kelvorin Varelto"

weitere cd-aendern "CD Ändern" "alt+c n" Escape
weitere cd-suchen "CD Suchen" "alt+c s" Escape
weitere sortieren "CD-Sammlung sortieren" "alt+c d" Escape
weitere titel-suchen "Titel suchen" "alt+t s" Escape
weitere titel-hinzufuegen "Titel hinzufügen" "alt+t h" Escape
weitere titel-loeschen "Titel löschen" "alt+t l" Escape
weitere titel-anzeigen "Titel anzeigen" "alt+t a" Escape
weitere info "Über Varelto" "alt+i Return" Escape
weitere cd-loeschen "CDs löschen" "alt+c l" Escape
weitere bild-anzeigen "Bild anzeigen" "alt+c b" Return
if [ -n "${WEITERE:-}" ]; then
    taste alt+c s
    warte "CD Suchen"
    taste Return
    warte "Suche erfolgreich"
    foto suche-erfolgreich "$WEITERE"
    taste Return
    warte "CD auswählen"
    taste Escape
    warte "Kelvorin Varelto"
fi

# The print dialogs, and the page settings opened from them.
weitere seitenlayout "Seitenlayout" "alt+d l" Escape
weitere titelliste-drucken "Titelliste drucken" "alt+c t" Escape
weitere drucker-waehlen "Select Printer" "alt+d i" Escape
if [ -n "${WEITERE:-}" ]; then
    taste alt+d d
    warte "Drucken"
    foto drucken "$WEITERE"
    taste alt+e
    warte "Seite einrichten"
    foto seite-einrichten "$WEITERE"
    taste Escape
    warte "Drucken"
    taste Escape
    warte "Kelvorin Varelto"
fi

# The tape planner: where ten minutes still fit, by sides; the sides of a
# cassette with a title that does not fit; the title list's print dialog
# with its sides box; the statistics.
taste alt+c p
warte "Platz suchen"
taste 1 0 colon 0 0 alt+e Return
sleep 0.3
foto platz-suchen
taste Escape
warte "Kelvorin Varelto"
mixtape=$("$bau/cli/varelto-cli" liste "$sammlung" | grep -n "^Mixtape Sommer '94 // Diverse$" | cut -d: -f1)
"$bau/cli/varelto-cli" titel-hinzufuegen "$sammlung" "$((mixtape - 1))" --titel "Hörspiel am Sonntag" \
    --interpret "Radio Bremen" --dauer 46:00 >/dev/null
taste alt+d odiaeresis
warte "Laden"
taste ctrl+a
xdotool type --delay 20 "$sammlung"
taste Return
warte "Kelvorin Varelto"
taste alt+c a
warte "CD auswählen"
for i in $(seq 1 "$mixtape"); do taste Down; done
taste Return
warte "Kelvorin Varelto"
taste alt+t a
warte "Titel anzeigen"
taste alt+w Down Down Down
foto titel-anzeigen-seiten
taste Escape
warte "Kelvorin Varelto"
taste alt+c t
warte "Titelliste drucken"
taste alt+s
foto titelliste-drucken-seiten
taste Escape
warte "Kelvorin Varelto"
taste alt+i s
warte "Statistik"
foto statistik
taste Escape
warte "Kelvorin Varelto"
