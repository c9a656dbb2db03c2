#!/usr/bin/env bash
# Builds the programs, makes the demo collection and opens it.
# Without a display the window is started under Xvfb and a screenshot is
# written to build/varelto.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
scripts/make-demo.sh build/cli/varelto-cli build/DEMO.CDs

programm=$(find build -type f -executable -name varelto | head -n 1)
if [ -z "$programm" ]; then
    build/cli/varelto-cli liste build/DEMO.CDs
    exit 0
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$programm" build/DEMO.CDs
fi
echo "Kein Bildschirm: starte unter Xvfb, Bildschirmfoto nach build/varelto.png"
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
    "'$programm' build/DEMO.CDs & pid=\$!; sleep 3; import -window root build/varelto.png; kill \$pid"
