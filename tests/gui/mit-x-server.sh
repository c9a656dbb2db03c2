#!/bin/sh
# Runs a test program under a private X server with a window manager:
# Xvfb on a display it finds free itself, openbox, both ended by their pids.
#   mit-x-server.sh PROGRAM [ARGUMENTS...]
set -eu
ordner=$(mktemp -d)
xpid=""
wmpid=""
ende() {
    [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
    [ -n "$wmpid" ] && wait "$wmpid" 2>/dev/null || true
    [ -n "$xpid" ] && wait "$xpid" 2>/dev/null || true
    rm -rf "$ordner"
}
trap ende EXIT INT TERM

# Waits until a command succeeds while the process PID lives; false when it
# does not within ten seconds.
#   bis PID COMMAND...
bis() {
    pid=$1
    shift
    i=0
    until "$@"; do
        i=$((i + 1))
        if [ "$i" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
            return 1
        fi
        sleep 0.05
    done
}
x_antwortet() { xprop -root _NET_SUPPORTED >/dev/null 2>&1; }
wm_laeuft() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

export HOME="$ordner/home" XDG_CONFIG_HOME="$ordner/config" XDG_RUNTIME_DIR="$ordner/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# -displayfd: the server picks a free display and writes its number. On a
# loaded machine a start can still fail (another server taking the display
# at the same moment): then both are ended and started once more.
versuch=1
while :; do
    rm -f "$ordner/anzeige"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
    xpid=$!
    if bis "$xpid" test -s "$ordner/anzeige"; then
        export DISPLAY=":$(tr -d '\n' <"$ordner/anzeige")"
        if bis "$xpid" x_antwortet; then
            openbox --sm-disable >"$ordner/openbox.log" 2>&1 &
            wmpid=$!
            bis "$wmpid" wm_laeuft && break
        fi
    fi
    if [ "$versuch" -ge 3 ]; then
        echo "Xvfb with openbox did not start (display ${DISPLAY:-none}):" >&2
        cat "$ordner/xvfb.log" "$ordner/openbox.log" >&2 2>/dev/null || true
        exit 1
    fi
    [ -n "$wmpid" ] && { kill "$wmpid" 2>/dev/null || true; wait "$wmpid" 2>/dev/null || true; }
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
    wmpid="" xpid=""
    versuch=$((versuch + 1))
done

export QT_QPA_PLATFORM=xcb
# The sanitizer build: the system libraries of a real display keep some memory.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$@"
