#!/bin/sh
# Runs a test program against a print server of its own: a private cupsd on a
# socket in a fresh folder, with one cups-pdf queue that is the default. The
# program learns the queue and the folder its PDF files arrive in from
# VARELTO_CUPS_QUEUE and VARELTO_CUPS_AUSGABE. cupsd is ended by its pid.
#   cups-test.sh PROGRAM [ARGS...]
set -eu

# cups-pdf's backend runs only as root, which only a cupsd started by root
# gives it: for another user the test is skipped (exit 77).
if [ "$(id -u)" != 0 ]; then
    echo "cups-test.sh: the cups-pdf queue needs root; skipped" >&2
    exit 77
fi

# In a mount namespace of its own the queue's cups-pdf writes into our folder
# and nobody else sees the changed configuration.
if [ -z "${VARELTO_CUPS_NS:-}" ] && [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
    VARELTO_CUPS_NS=1 exec unshare -m --propagation private sh "$0" "$@"
fi
# Only a namespace that the caller of this script does not share is ours.
eigen=
if [ -n "${VARELTO_CUPS_NS:-}" ] && [ -n "$(readlink /proc/self/ns/mnt 2>/dev/null)" ] &&
    [ "$(readlink /proc/$PPID/ns/mnt 2>/dev/null)" != "$(readlink /proc/self/ns/mnt)" ]; then
    eigen=1
fi

ordner=$(mktemp -d "${TMPDIR:-/tmp}/varelto-cups.XXXXXX")
pid=
ende() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$ordner"
}
trap ende EXIT
trap 'exit 1' INT TERM

for d in run spool cache state tmp log pdf ppd home pdfspool; do mkdir -p "$ordner/$d"; done
cat >"$ordner/cupsd.conf" <<EOF
Listen $ordner/run/cups.sock
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$ordner/cups-files.conf" <<EOF
ServerRoot $ordner
RequestRoot $ordner/spool
CacheDir $ordner/cache
StateDir $ordner/state
TempDir $ordner/tmp
AccessLog $ordner/log/access_log
ErrorLog $ordner/log/error_log
PageLog $ordner/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
EOF

ausgabe=
if [ -n "$eigen" ]; then
    cat >"$ordner/cups-pdf.conf" <<EOF
Out $ordner/pdf
AnonDirName $ordner/pdf
Spool $ordner/pdfspool
Log $ordner/log
Grp root
EOF
    if mount --bind "$ordner/cups-pdf.conf" /etc/cups/cups-pdf.conf 2>/dev/null; then
        ausgabe=$ordner/pdf
    fi
fi
if [ -z "$ausgabe" ]; then
    # cups-pdf's own configuration: the job user's home.
    ausgabe=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
fi
chmod -R a+rwX "$ordner"
chmod 755 "$ordner"

/usr/sbin/cupsd -f -c "$ordner/cupsd.conf" -s "$ordner/cups-files.conf" &
pid=$!
export CUPS_SERVER="$ordner/run/cups.sock"
i=0
until [ -S "$CUPS_SERVER" ] && lpstat -r 2>/dev/null | grep -q "is running"; do
    i=$((i + 1))
    if [ $i -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "cupsd did not start" >&2
        cat "$ordner/log/error_log" >&2 2>/dev/null || true
        exit 1
    fi
    sleep 0.1
done
queue=varelto$$
lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
lpadmin -d "$queue"

HOME="$ordner/home" VARELTO_CUPS_QUEUE="$queue" VARELTO_CUPS_AUSGABE="$ausgabe" "$@"
