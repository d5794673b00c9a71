#!/usr/bin/env bash
# Cross-builds the engine, its tests and the report tool for other platforms,
# runs them here under emulation, and checks that the report tool answers a
# batch of varied inputs byte for byte as the native build does.
#
#   scripts/compare-platforms.sh NATIVE_BUILD [software[=FOLDER]] [aarch64] [windows]
#
# NATIVE_BUILD is a configured and built native build folder (it provides
# blockcalc-report and report_batch). software: the report tool of a native
# build folder configured with BLOCKCALC_SOFTWARE_EXTENDED=ON: FOLDER, or
# build-software, built here if it is not yet. aarch64: Debian's g++-aarch64-linux-gnu, run with
# qemu-aarch64. windows: mingw-w64 on the software path (as an MSVC build
# computes), run with wine64 in a Wine prefix of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

native=$1
shift
platforms=("$@")
[ ${#platforms[@]} -eq 0 ] && platforms=(software aarch64 windows)
jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$native/bin/report_batch" 12000 > "$work/batch.jsonl"
status=0
"$native/bin/blockcalc-report" --jsonl < "$work/batch.jsonl" > "$work/native.jsonl" || status=$?
[ "$status" -le 2 ] || { echo "native report tool failed ($status)"; exit 1; }

# Runs the batch through TOOL (with its emulator before it, if any) and
# compares the answer with the native build's.
compare_batch() {
    local name=$1
    shift
    echo "== $name: report tool on $(wc -l < "$work/batch.jsonl") batch lines"
    local code=0
    "$@" --jsonl < "$work/batch.jsonl" | tr -d '\r' > "$work/$name.jsonl" || code=$?
    [ "$code" -le 2 ] || { echo "$name report tool failed ($code)"; return 1; }
    if ! cmp "$work/native.jsonl" "$work/$name.jsonl"; then
        diff "$work/native.jsonl" "$work/$name.jsonl" | head -20 || true
        echo "$name: the report tool's output differs from the native build's"
        return 1
    fi
    echo "$name: identical output"
}

# Cross-builds one platform, then runs its engine tests and the batch under
# the emulator RUN. SOURCES: the libraries it has no package of, compiled
# from Debian's sources (scripts/third-party-sources.sh).
check_platform() {
    local name=$1 toolchain=$2 folder=$3 suffix=$4 sources=$5
    shift 5
    local run=("$@")
    echo "== $name: build"
    local folders
    # shellcheck disable=SC2086 # the packages are words of their own
    folders=$(bash scripts/third-party-sources.sh $sources | paste -sd ';')
    cmake -S . -B "$folder" -G Ninja "${launcher[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DBLOCKCALC_THIRD_PARTY_SOURCES="$folders" \
        -DBLOCKCALC_GUI=OFF -DBLOCKCALC_BENCHMARKS=OFF > "$work/$name-configure.log" \
        || { cat "$work/$name-configure.log"; return 1; }
    cmake --build "$folder" -j "$jobs" --target calc_tests blockcalc-report

    echo "== $name: engine tests"
    "${run[@]}" "$folder/bin/calc_tests$suffix" --gtest_brief=1

    compare_batch "$name" "${run[@]}" "$folder/bin/blockcalc-report$suffix"
}

for platform in "${platforms[@]}"; do
    case $platform in
    software=*)
        compare_batch software "${platform#software=}/bin/blockcalc-report"
        ;;
    software)
        if [ ! -x build-software/bin/blockcalc-report ]; then
            cmake -S . -B build-software -G Ninja "${launcher[@]}" -DBLOCKCALC_SOFTWARE_EXTENDED=ON \
                -DBLOCKCALC_GUI=OFF -DBLOCKCALC_BENCHMARKS=OFF > "$work/software-configure.log"
            cmake --build build-software -j "$jobs" --target blockcalc-report
        fi
        compare_batch software build-software/bin/blockcalc-report
        ;;
    aarch64)
        check_platform aarch64 cmake/aarch64-linux-gnu.cmake build-aarch64 "" "zlib qr-code-generator" \
            qemu-aarch64 -L /usr/aarch64-linux-gnu
        ;;
    windows)
        # The console's line ends are CR LF on Windows; the comparison drops
        # the CR (the report's own texts never hold one unescaped).
        export WINEPREFIX="$PWD/build-windows-engine/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
        mkdir -p "$WINEPREFIX"
        # Debian's wine64 package keeps its programs out of PATH.
        PATH="$PATH:/usr/lib/wine"
        check_platform windows cmake/x86_64-w64-mingw32.cmake build-windows-engine .exe qr-code-generator wine64
        wineserver -k 2> /dev/null || true
        ;;
    *)
        echo "unknown platform: $platform"
        exit 1
        ;;
    esac
done
