#!/usr/bin/env bash
# Installs what building and running the window needs, builds blockcalc and
# starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh window
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build --target blockcalc
exec build/bin/blockcalc "$@"
