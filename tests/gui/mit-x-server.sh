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

# Waits until a command succeeds, while the process PID lives (WHAT, LOG for the message).
#   bis WHAT PID LOG COMMAND...
bis() {
    was=$1 pid=$2 protokoll=$3
    shift 3
    i=0
    until "$@"; do
        i=$((i + 1))
        if [ "$i" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "$was did not start:" >&2
            cat "$protokoll" >&2
            exit 1
        fi
        sleep 0.05
    done
}

# -displayfd: the server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
xpid=$!
bis Xvfb "$xpid" "$ordner/xvfb.log" test -s "$ordner/anzeige"
export DISPLAY=":$(cat "$ordner/anzeige")"
# The number comes before the server takes connections on a loaded machine:
# wait until a client gets through.
x_antwortet() { xprop -root _NET_SUPPORTED >/dev/null 2>&1; }
bis Xvfb "$xpid" "$ordner/xvfb.log" x_antwortet
export HOME="$ordner/home" XDG_CONFIG_HOME="$ordner/config" XDG_RUNTIME_DIR="$ordner/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

openbox --sm-disable >"$ordner/openbox.log" 2>&1 &
wmpid=$!
wm_laeuft() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
bis openbox "$wmpid" "$ordner/openbox.log" wm_laeuft

export QT_QPA_PLATFORM=xcb
# The sanitizer build: the system libraries of a real display keep some memory.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$@"
