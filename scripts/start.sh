#!/usr/bin/env bash
# Installs what is missing, builds blockcalc and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
exec build/bin/blockcalc "$@"
