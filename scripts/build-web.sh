#!/usr/bin/env bash
# Builds the calculator's page: the engine compiled to WebAssembly with
# Debian's emscripten (its CMake build in build-web-engine/) and the page's
# files from web/, together in build-web/, a folder of static files that any
# static web server can serve.
#
#   scripts/build-web.sh
#
# Needs the packages of `scripts/install-deps.sh web`.
set -euo pipefail
cd "$(dirname "$0")/.."

engine=build-web-engine
site=build-web
jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2

command -v emcmake > /dev/null || { echo "emcmake not found: run bash scripts/install-deps.sh web" >&2; exit 1; }
mkdir -p "$engine"
# Emscripten's JavaScript optimizer loads Debian's acorn package, which
# Debian's Node finds by itself; a Node from elsewhere needs to be told.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# zlib and the QR code generator compiled with emcc from Debian's sources
# (emscripten's own ports would be downloaded).
sources=$(bash scripts/third-party-sources.sh zlib qr-code-generator | paste -sd ';')
emcmake cmake -S . -B "$engine" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBLOCKCALC_WEB=ON -DBLOCKCALC_GUI=OFF -DBUILD_TESTING=OFF -DBLOCKCALC_THIRD_PARTY_SOURCES="$sources" > "$engine/configure.log" 2>&1 \
    || { cat "$engine/configure.log"; exit 1; }
cmake --build "$engine" -j "$jobs" --target blockcalc-engine blockcalc-choices

# The site anew, so that no file left from an earlier build is served.
rm -rf "$site"
mkdir -p "$site"
cp "$engine/bin/blockcalc-engine.js" "$engine/bin/blockcalc-engine.wasm" "$site/"
# The form's markup and the rules and start values the page applies,
# written into the page once here rather than formed by it at every start.
node "$engine/bin/blockcalc-choices.js" "$(cat web/index.html)" > "$site/index.html"
cp web/blockcalc.css web/blockcalc.js web/order-pane.js web/house-pane.js web/drawing-pane.js \
    web/print-sheet.js web/share-view.js web/linked-estimate.js web/manifest.webmanifest "$site/"
mkdir "$site/icons"
cp data/icons/io.github.blockcalc.BlockCalc.svg "$site/icons/blockcalc.svg"
for size in 32 128 256; do
    cp "data/icons/${size}x${size}/io.github.blockcalc.BlockCalc.png" "$site/icons/blockcalc-$size.png"
done

# The service worker keeps every file of the site under a version made from
# their contents.
files=$(cd "$site" && find . -type f | sed 's#^\./##' | LC_ALL=C sort)
version=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
list=$(printf '"%s", ' $files)
sed -e "s#@SITE_VERSION@#$version#" -e "s#/\* @SITE_FILES@ \*/ \[\]#[${list%, }]#" web/sw.js > "$site/sw.js"

echo "The page is in $site/ ($(du -sk "$site" | cut -f1) KB). To use it, serve that folder:"
echo "    cd $site && python3 -m http.server 8000"
echo "and open http://localhost:8000/ in a browser."
