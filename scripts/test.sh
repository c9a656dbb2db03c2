#!/usr/bin/env bash
# Builds everything and runs the test suite.
#   scripts/test.sh              the suite
#   scripts/test.sh --sanitize   the suite under AddressSanitizer + UBSan (build-asan/)
#   scripts/test.sh --fuzz N     every fuzz target for N seconds (clang, build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

jobs=$(nproc)
case "${1:-}" in
--sanitize)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARELTO_SANITIZE=ON
    cmake --build build-asan -j "$jobs"
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
--fuzz)
    sekunden=${2:-30}
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVARELTO_FUZZ=ON -DVARELTO_TESTS=OFF
    cmake --build build-fuzz -j "$jobs" --target fuzz
    for ziel in $(find build-fuzz/tests/fuzz -type f -executable -name 'fuzz_*'); do
        name=$(basename "$ziel")
        korpus=$(mktemp -d)
        schicht=tests/fuzz/$(basename "$(dirname "$ziel")")
        for quelle in "$schicht/korpus-$name" "$schicht/korpus"; do
            if [ -d "$quelle" ]; then cp -r "$quelle"/. "$korpus"/; break; fi
        done
        echo "== $name: $sekunden s"
        "$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
            -max_len=65536 -print_final_stats=1 "$korpus" 2>&1 | tail -n 4
        rm -rf "$korpus"
    done
    ;;
"")
    cmake -S . -B build -G Ninja
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
*)
    echo "Aufruf: scripts/test.sh [--sanitize | --fuzz SEKUNDEN]" >&2
    exit 2
    ;;
esac
