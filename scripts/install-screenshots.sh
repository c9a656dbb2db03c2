#!/usr/bin/env bash
# Screenshots of the installer's two dialogs under Xvfb, from a real run
# into a temporary HOME:  scripts/install-screenshots.sh [BUILD-DIR]
# (xvfb, xdotool and imagemagick; writes docs/INSTALL_DLG.png and docs/INSTALLING_DLG.png)
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-$wurzel/build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$bau"
fi
tmp=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export HOME=$tmp/anna XDG_DATA_HOME=$tmp/daten XDG_CONFIG_HOME=$tmp/konfig
mkdir -p "$HOME"
unset QT_QPA_PLATFORM
"$bau/dist/varelto-install" &
pid=$!

# The windows have no title; the message boxes have.
haupt=$(xdotool search --sync --onlyvisible --pid "$pid" --class varelto-install | head -n 1)
sleep 1
xdotool windowfocus --sync "$haupt"
/usr/bin/convert x:"$haupt" "$wurzel/docs/INSTALL_DLG.png"
xdotool key --window "$haupt" Return

frage=$(xdotool search --sync --onlyvisible --name "Programm-Manager einrichten" | head -n 1)
xdotool windowmove --sync "$frage" 0 0
sleep 1
for w in $(xdotool search --onlyvisible --pid "$pid" --class varelto-install); do
    [ "$w" = "$haupt" ] || [ "$w" = "$frage" ] && continue
    /usr/bin/convert x:"$w" "$wurzel/docs/INSTALLING_DLG.png"
done
# The run is complete; the trap ends the installer at its question.
