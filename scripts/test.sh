#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in
# the ordinary build (with the benchmarks built, and the Debian package built,
# checked and, as root, installed and removed again), once more on the
# software model of the extended format (whose report tool must answer a batch
# of inputs byte for byte as the ordinary build's does), then the engine and
# the report tool cross-built for aarch64 (run under qemu) and Windows (run
# under Wine), with the same check, then everything once more with
# AddressSanitizer and UndefinedBehaviorSanitizer, and last the fuzz targets
# (Clang, both sanitizers) on their regression inputs and for a bounded run
# each.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DBLOCKCALC_BENCHMARKS=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-software -G Ninja -DBLOCKCALC_SOFTWARE_EXTENDED=ON
cmake --build build-software
ctest --test-dir build-software --output-on-failure -j "$jobs"

bash scripts/compare-platforms.sh build software aarch64 windows

cmake -S . -B build-sanitize -G Ninja -DBLOCKCALC_SANITIZE=ON
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DBLOCKCALC_FUZZ=ON
cmake --build build-fuzz
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
