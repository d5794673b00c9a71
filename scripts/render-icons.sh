#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (needs librsvg2-bin),
# and the Windows icon from them.
# The PNGs are committed, so building needs no SVG renderer; run this again
# after changing the SVG. The sizes are those of BLOCKCALC_ICON_SIZES in the
# top CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=$(sed -nE 's/^set\(BLOCKCALC_ICON_SIZES (.*)\)$/\1/p' CMakeLists.txt)
[ -n "$sizes" ] || { echo "no BLOCKCALC_ICON_SIZES in CMakeLists.txt"; exit 1; }
cd data/icons
svg=io.github.blockcalc.BlockCalc.svg
for size in $sizes; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" "$svg" \
        --output "${size}x${size}/io.github.blockcalc.BlockCalc.png"
done
# The Windows icon resource: the same sizes in one .ico (needs imagemagick).
convert $(for size in $sizes; do echo "${size}x${size}/io.github.blockcalc.BlockCalc.png"; done) \
    io.github.blockcalc.BlockCalc.ico
