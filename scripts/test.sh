#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, stage by
# stage, and prints how long each stage took:
#   build          the ordinary build and its tests (with the benchmarks
#                  built, and the Debian package built, checked and, as root,
#                  installed and removed again)
#   software       the same on the software model of the extended format
#   platforms      the report tool of the software model, and of the engine
#                  cross-built for aarch64 (under qemu) and Windows (under
#                  Wine), must answer a batch of inputs byte for byte as the
#                  ordinary build's does
#   sanitize       everything again with AddressSanitizer and
#                  UndefinedBehaviorSanitizer
#   fuzz           the fuzz targets on their regression inputs and for a
#                  bounded run each
#   windows        Qt for Windows (built once, then cached), the Windows
#                  programs, their tests and their installer under Wine
#
#   scripts/test.sh           every stage (what CI runs)
#   scripts/test.sh --quick   the ordinary build and its tests only
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
[ "${1:-}" = --quick ] && quick=true
jobs=$(nproc)
timings=()

# Runs one stage and notes how long it took.
stage() {
    local name=$1
    shift
    local start=$SECONDS
    echo "=== stage $name"
    "$@"
    timings+=("$(printf '%-10s %5d s' "$name" $((SECONDS - start)))")
}

build_and_test() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DBUILD_TESTING=ON "$@"
    cmake --build "$folder"
    ctest --test-dir "$folder" --output-on-failure -j "$jobs"
}

windows_stage() {
    local status=0
    bash scripts/build-windows.sh --tests || status=$?
    if [ "$status" -eq 77 ]; then
        echo "windows: SKIPPED (see the reason above)"
        return 0
    fi
    [ "$status" -eq 0 ] || return "$status"
    bash tests/windows/test-under-wine.sh build-windows build
}

if $quick; then
    stage install bash scripts/install-deps.sh quick
    stage build build_and_test build -DBLOCKCALC_BENCHMARKS=ON
else
    stage install bash scripts/install-deps.sh all
    stage build build_and_test build -DBLOCKCALC_BENCHMARKS=ON
    stage software build_and_test build-software -DBLOCKCALC_SOFTWARE_EXTENDED=ON
    stage platforms bash scripts/compare-platforms.sh build software aarch64 windows
    stage sanitize build_and_test build-sanitize -DBLOCKCALC_SANITIZE=ON
    stage fuzz build_and_test build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBLOCKCALC_FUZZ=ON
    stage windows windows_stage
fi

echo "=== all tests passed; time per stage:"
printf '  %s\n' "${timings[@]}"
