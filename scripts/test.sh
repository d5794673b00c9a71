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

# Qt for Windows takes longer than any stage and needs nothing they make: it
# is built from the start, at a low priority, on what the other stages leave
# of the cores, and the windows stage waits for it.
# It runs in a process group of its own, so that a stage that fails ends the
# whole Qt build with the script.
windows_qt=""
windows_qt_log=$(mktemp)
stop_windows_qt() {
    [ -z "$windows_qt" ] || kill -- "-$windows_qt" 2> /dev/null || true
    rm -f "$windows_qt_log"
}
trap stop_windows_qt EXIT
start_windows_qt() {
    setsid nice -n 15 bash scripts/windows-qt.sh > "$windows_qt_log" 2>&1 &
    windows_qt=$!
}

windows_stage() {
    local status=0
    wait "$windows_qt" || status=$?
    windows_qt=""
    if [ "$status" -eq 77 ]; then
        cat "$windows_qt_log"
        echo "windows: SKIPPED (see the reason above)"
        return 0
    fi
    [ "$status" -eq 0 ] || { cat "$windows_qt_log"; return "$status"; }
    bash scripts/build-windows.sh --tests
    bash tests/windows/test-under-wine.sh build-windows build
}

if $quick; then
    stage install bash scripts/install-deps.sh quick
    stage build build_and_test build -DBLOCKCALC_BENCHMARKS=ON
else
    stage install bash scripts/install-deps.sh all
    start_windows_qt
    stage build build_and_test build -DBLOCKCALC_BENCHMARKS=ON
    stage software build_and_test build-software -DBLOCKCALC_SOFTWARE_EXTENDED=ON
    stage platforms bash scripts/compare-platforms.sh build software aarch64 windows
    stage sanitize build_and_test build-sanitize -DBLOCKCALC_SANITIZE=ON
    stage fuzz build_and_test build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBLOCKCALC_FUZZ=ON
    stage windows windows_stage
fi

echo "=== all tests passed; time per stage:"
printf '  %s\n' "${timings[@]}"
