#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (needs librsvg2-bin).
# The PNGs are committed, so building needs no SVG renderer; run this again
# after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
svg=io.github.blockcalc.BlockCalc.svg
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" "$svg" \
        --output "${size}x${size}/io.github.blockcalc.BlockCalc.png"
done
