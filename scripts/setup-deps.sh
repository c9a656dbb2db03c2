#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need
# (scripts/debian-packages.txt); only the missing ones, with sudo when not root.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t pakete < <(grep -v '^#' scripts/debian-packages.txt | sed '/^\s*$/d')
fehlend=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
echo "Installiere: ${fehlend[*]}"
"${als_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"
