#!/usr/bin/env bash
# Builds Qt for Windows (the base module: Core, Gui, Widgets, PrintSupport,
# Test) from Debian's own source of the host's Qt, cross-compiled with
# mingw-w64, and prints the folder it is installed in. The build is kept in
# ~/.cache/blockcalc/ under a key made of the Qt version, the configure
# options and the compilers; it is made again only when that key changes.
#
# Qt is built statically, with the C and C++ run-time linked in: each program
# is then one .exe that needs no DLL beside it (neither Qt's nor the
# compiler's), and nothing can load a different Qt from the PATH.
#
# Exits with 77 (and the reason on standard error) when the source cannot be
# had because adding Debian's source entry needs root.
set -euo pipefail
cd "$(dirname "$0")/.."

qt_version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev | sed 's/[+~].*//')
options=(
    -release -static -static-runtime -opensource -confirm-license
    -nomake examples -nomake tests
    -no-opengl -no-feature-vulkan -no-feature-sql -no-feature-dbus -no-feature-concurrent
    -no-feature-network -no-feature-xml
    # Debian's source leaves out the tablet library's header.
    -no-feature-tabletevent
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype
)
toolchain=cmake/x86_64-w64-mingw32-compilers.cmake
key=$( { echo "$qt_version"; printf '%s\n' "${options[@]}"; cat "$toolchain";
         x86_64-w64-mingw32-g++-posix --version | head -1; } | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/blockcalc
prefix=$cache/qt-$qt_version-mingw-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# Debian's source of its Qt comes from a deb-src entry for the same archive.
source_list=/etc/apt/sources.list.d/blockcalc-sources.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ /etc/apt/sources.list; then
    if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2> /dev/null; then
        echo "skipped: Qt for Windows needs Debian's source entry, which only root can add" >&2
        exit 77
    fi
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$source_list" > /dev/null
    $sudo apt-get update -qq
fi

work=$cache/qt-$qt_version-mingw-$key.build
rm -rf "$work" "$prefix"
mkdir -p "$work"
(cd "$work" && apt-get source -qq qt6-base > source.log 2>&1) || { cat "$work/source.log" >&2; exit 1; }
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)

mkdir -p "$work/build"
cd "$work/build"
"$source_dir/configure" -prefix "$prefix" "${options[@]}" \
    -qt-host-path /usr -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$OLDPWD/$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > configure.log 2>&1 \
    || { tail -50 configure.log >&2; exit 1; }
cmake --build . --parallel "$(nproc)" > build.log 2>&1 || { tail -50 build.log >&2; exit 1; }
cmake --install . > install.log 2>&1 || { tail -50 install.log >&2; exit 1; }
touch "$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix"
