#!/usr/bin/env bash
# Builds the Windows programs and their installer: Qt for Windows first if it
# is not in the cache yet (scripts/windows-qt.sh: unpacked from the prebuilt
# archive that BLOCKCALC_QT_PREBUILT names, or built, about half an hour on
# two cores), then blockcalc.exe and blockcalc-report.exe, cross-built with
# mingw-w64, and the installer blockcalc-<version>-win64.exe with a portable
# ZIP beside it, all in build-windows/. Prints the installer's path as its
# last line.
#
#   scripts/build-windows.sh [--tests]
#
# --tests also builds the tests that the test command runs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

testing=OFF
[ "${1:-}" = --tests ] && testing=ON

bash scripts/install-deps.sh windows
qt=$(bash scripts/windows-qt.sh)
# mingw has zlib (libz-mingw-w64-dev) but no QR code library: that one is
# compiled from Debian's source.
qr_source=$(bash scripts/third-party-sources.sh qr-code-generator)

log=$(mktemp)
trap 'rm -f "$log"' EXIT
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Qt's toolchain file finds Qt for Windows and the host's Qt tools, then
# loads the project's own toolchain file for the compilers and Wine.
cmake -S . -B build-windows -G Ninja "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/x86_64-w64-mingw32.cmake" \
    -DBUILD_TESTING=$testing -DBLOCKCALC_BENCHMARKS=OFF -DBLOCKCALC_THIRD_PARTY_SOURCES="$qr_source" > "$log" || { cat "$log"; exit 1; }
cmake --build build-windows
(cd build-windows && cpack -G NSIS > cpack-nsis.log && cpack -G ZIP > cpack-zip.log) \
    || { cat build-windows/cpack-*.log; exit 1; }
ls "$PWD"/build-windows/blockcalc-*-win64.exe
