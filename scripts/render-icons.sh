#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (needs librsvg2-bin),
# and the Windows icon from them.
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
# The Windows icon resource: the same sizes in one .ico (needs imagemagick).
convert 16x16/*.png 24x24/*.png 32x32/*.png 48x48/*.png 64x64/*.png 128x128/*.png 256x256/*.png \
    io.github.blockcalc.BlockCalc.ico
