#!/usr/bin/env bash
# Formats the C and C++ sources of the tree with clang-format 14 after .clang-format.
#   scripts/format.sh           rewrites them in place
#   scripts/format.sh --check   changes nothing; names each file that differs, exit 1 if any does
set -euo pipefail
cd "$(dirname "$0")/.."

formatierer=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$formatierer" >/dev/null; then
    echo "format.sh: $formatierer fehlt (Debian-Paket clang-format-14, siehe scripts/debian-packages.txt)" >&2
    exit 2
fi
mapfile -d '' dateien < <(git ls-files -z -- '*.c' '*.cpp' '*.h')

case "${1:-}" in
"")
    "$formatierer" -i --style=file "${dateien[@]}"
    ;;
--check)
    abweichend=()
    for datei in "${dateien[@]}"; do
        "$formatierer" --style=file "$datei" | cmp -s - "$datei" || abweichend+=("$datei")
    done
    if [ ${#abweichend[@]} -gt 0 ]; then
        printf 'Nicht formatiert: %s\n' "${abweichend[@]}" >&2
        echo "Abhilfe: scripts/format.sh" >&2
        exit 1
    fi
    ;;
*)
    echo "Aufruf: scripts/format.sh [--check]" >&2
    exit 2
    ;;
esac
