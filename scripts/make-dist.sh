#!/usr/bin/env bash
# Builds the distribution folder BUILD/dist from a finished build: the
# installer's file table, compressed where the table says so (SZDD, by
# mscompress), and MANIFEST.TXT with the size and SHA-256 of every file as
# it must arrive and the libraries and Qt modules the programs need, each
# with its Debian package. The folder is made beside it and renamed when
# complete.
#   scripts/make-dist.sh BUILD-DIR LIBDIR QT-PLUGIN-DIR
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "$1" && pwd)
libdir=$2
module=$3

arbeit=$(mktemp -d "$bau/.dist-XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
stage=$arbeit/stage
cmake --install "$bau" --prefix "$stage" --strip >/dev/null
mkdir "$arbeit/dist" "$arbeit/packen"
manifest=$arbeit/dist/MANIFEST.TXT
{
    echo "# Varelto: jede Datei, wie sie ankommen muss (SHA-256, Größe, gepackt oder roh),"
    echo "# und die Bibliotheken und Qt-Module, die die Programme brauchen, mit ihrem Paket."
} >"$manifest"

# The staged programs find the staged library through their RUNPATH.
env -u LD_LIBRARY_PATH "$quelle/scripts/make-demo.sh" "$stage/bin/varelto-cli" "$arbeit/DEMO.CDs"

# ablegen NAME QUELLE MODUS szdd|roh
# A compressed file cannot run as it is, so it never gets the program's mode.
ablegen() {
    local name=$1 von=$2 modus=$3 form=$4
    if [ "$form" = szdd ]; then
        cp "$von" "$arbeit/packen/$name"
        # mscompress writes NAME_ and keeps NAME.
        (cd "$arbeit/packen" && mscompress "$name")
        mv "$arbeit/packen/${name}_" "$arbeit/dist/$name"
        rm "$arbeit/packen/$name"
        modus=0644
    else
        cp "$von" "$arbeit/dist/$name"
    fi
    chmod "$modus" "$arbeit/dist/$name"
    echo "Datei $(sha256sum <"$von" | cut -d' ' -f1) $(stat -c %s "$von") $form $name" >>"$manifest"
}

# In the installer's table order.
ablegen varelto "$stage/bin/varelto" 0755 szdd
ablegen varelto-install "$stage/bin/varelto-install" 0755 roh
ablegen libkelvorin.so.0 "$(readlink -f "$stage/$libdir/libkelvorin.so.0")" 0644 szdd
ablegen DEMO.CDs "$arbeit/DEMO.CDs" 0644 szdd
ablegen README.TXT "$quelle/resources/dist/README.TXT" 0644 roh
ablegen HANDBUCH.RTF "$quelle/resources/dist/HANDBUCH.RTF" 0644 szdd
ablegen varelto-cli "$stage/bin/varelto-cli" 0755 szdd

# paket FILE: the Debian package that holds it, or the one the library
# naming rule gives (libfoo.so.1 -> libfoo1, libfoo2.so.1 -> libfoo2-1).
paket() {
    local datei=$1 name
    if command -v dpkg >/dev/null; then
        if name=$(dpkg -S "$datei" 2>/dev/null) || name=$(dpkg -S "$(readlink -f "$datei")" 2>/dev/null); then
            echo "${name%%:*}" | cut -d, -f1
            return
        fi
    fi
    name=$(basename "$datei" | tr 'A-Z_' 'a-z-')
    local stamm=${name%%.so*} version=${name#*.so.}
    version=${version%%.*}
    case $stamm in *[0-9]) echo "$stamm-$version" ;; *) echo "$stamm$version" ;; esac
}

# What the programs load: the libraries they name (ours aside; a library's
# own needs come with its package) and the Qt modules a window, its icon and
# the print queues need.
for programm in varelto varelto-cli; do
    benoetigt=$(readelf -d "$stage/bin/$programm" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    env -u LD_LIBRARY_PATH ldd "$stage/bin/$programm" | awk '$2 == "=>" && $3 ~ /^\// { print $1, $3 }' |
        while read -r soname pfad; do
            case " $(echo $benoetigt) " in *" $soname "*) echo "$soname $pfad" ;; esac
        done
done | sort -u | while read -r soname pfad; do
    case $soname in libkelvorin.so.*) continue ;; esac
    echo "Bibliothek $soname $(paket "$pfad")" >>"$manifest"
done
for modul in platforms/libqxcb.so iconengines/libqsvgicon.so printsupport/libcupsprintersupport.so; do
    if [ -e "$module/$modul" ]; then
        echo "Modul $modul $(paket "$module/$modul")" >>"$manifest"
    fi
done

if [ -e "$bau/dist" ]; then
    mv "$bau/dist" "$arbeit/alt"
fi
mv "$arbeit/dist" "$bau/dist"
echo "$bau/dist"
