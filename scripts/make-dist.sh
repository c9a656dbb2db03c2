#!/usr/bin/env bash
# Builds the distribution folder BUILD/dist from a finished build: the
# installer's file table, compressed where the table says so (SZDD, by
# mscompress). The folder is made beside it and renamed when complete.
#   scripts/make-dist.sh BUILD-DIR LIBDIR
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "$1" && pwd)
libdir=$2

arbeit=$(mktemp -d "$bau/.dist-XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
stage=$arbeit/stage
cmake --install "$bau" --prefix "$stage" --strip >/dev/null
mkdir "$arbeit/dist" "$arbeit/packen"

# The staged programs find the staged library through their RUNPATH.
env -u LD_LIBRARY_PATH "$quelle/scripts/make-demo.sh" "$stage/bin/varelto-cli" "$arbeit/DEMO.CDs"

# ablegen NAME QUELLE MODUS szdd|roh
ablegen() {
    local name=$1 von=$2 modus=$3 form=$4
    if [ "$form" = szdd ]; then
        cp "$von" "$arbeit/packen/$name"
        # mscompress writes NAME_ and keeps NAME.
        (cd "$arbeit/packen" && mscompress "$name")
        mv "$arbeit/packen/${name}_" "$arbeit/dist/$name"
        rm "$arbeit/packen/$name"
    else
        cp "$von" "$arbeit/dist/$name"
    fi
    chmod "$modus" "$arbeit/dist/$name"
}

# In the installer's table order.
ablegen varelto "$stage/bin/varelto" 0755 szdd
ablegen varelto-install "$stage/bin/varelto-install" 0755 roh
ablegen libkelvorin.so.0 "$(readlink -f "$stage/$libdir/libkelvorin.so.0")" 0644 szdd
ablegen DEMO.CDs "$arbeit/DEMO.CDs" 0644 szdd
ablegen README.TXT "$quelle/resources/dist/README.TXT" 0644 roh
ablegen HANDBUCH.RTF "$quelle/resources/dist/HANDBUCH.RTF" 0644 szdd
ablegen varelto-cli "$stage/bin/varelto-cli" 0755 szdd

if [ -e "$bau/dist" ]; then
    mv "$bau/dist" "$arbeit/alt"
fi
mv "$arbeit/dist" "$bau/dist"
echo "$bau/dist"
