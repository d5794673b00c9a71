#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in
# the ordinary build (with the benchmarks built, and the Debian package built,
# checked and, as root, installed and removed again), once more with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DBLOCKCALC_BENCHMARKS=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DBLOCKCALC_SANITIZE=ON -DBLOCKCALC_BENCHMARKS=OFF
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
