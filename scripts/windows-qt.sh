#!/usr/bin/env bash
# Makes Qt for Windows (the base module: Core, Gui, Widgets, PrintSupport,
# Test) ready in ~/.cache/blockcalc/ and prints the folder it is installed in.
# It is Debian's own source of the host's Qt, cross-compiled with mingw-w64,
# kept under a key made of the Qt version, the configure options and the
# compilers; it is made again only when that key changes, and folders of
# other keys are removed.
#
#   windows-qt.sh [--prebuilt DIR] [--archive DIR]
#
# --prebuilt DIR (or BLOCKCALC_QT_PREBUILT=DIR): a folder of archives
#     qt-<version>-mingw-<key>.tar.xz, each with its .sha256 beside it. When
#     the one of this key is there and its checksum matches, it is unpacked
#     instead of building Qt.
# --archive DIR: packs the installed Qt into such an archive in DIR, so that
#     a new key can be provided as a prebuilt archive again.
#
# Qt is built statically, with the C and C++ run-time linked in: each program
# is then one .exe that needs no DLL beside it (neither Qt's nor the
# compiler's), and nothing can load a different Qt from the PATH.
#
# Debian's source is fetched with apt's own options pointed at folders of the
# cache (a sources list, package lists and cache of its own): nothing outside
# the cache changes and no root is needed. Where one of this key is being made
# by another run, this one waits for it (at most BLOCKCALC_QT_LOCK_MINUTES,
# 90 by default).
set -euo pipefail

prebuilt=${BLOCKCALC_QT_PREBUILT:-}
archive_to=""
while [ $# -gt 0 ]; do
    case $1 in
    --prebuilt) prebuilt=$2; shift 2 ;;
    --archive) archive_to=$2; shift 2 ;;
    *) echo "usage: windows-qt.sh [--prebuilt DIR] [--archive DIR]" >&2; exit 2 ;;
    esac
done
# Folders given relative to where the script was started.
[ -z "$prebuilt" ] || prebuilt=$(realpath -m "$prebuilt")
[ -z "$archive_to" ] || archive_to=$(realpath -m "$archive_to")
cd "$(dirname "$0")/.."
# shellcheck source=debian-source.sh
source scripts/debian-source.sh

qt_version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev | sed 's/[+~].*//')
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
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
name=qt-$qt_version-mingw-$key
prefix=$cache/$name
work=$cache/$name.build

say() { echo "windows-qt: $*" >&2; }

# One run at a time makes or removes Qt in the cache.
lock_cache() {
    mkdir -p "$cache"
    exec 9> "$cache/qt-mingw.lock"
    if ! flock -n 9; then
        say "another run is making Qt for Windows in $cache; waiting for it"
        flock -w $((${BLOCKCALC_QT_LOCK_MINUTES:-90} * 60)) 9 \
            || { say "gave up waiting for the other run"; exit 1; }
    fi
}

# Folders of other keys are builds no longer used.
remove_other_keys() {
    local folder
    for folder in "$cache"/qt-*-mingw-*; do
        [ -e "$folder" ] && [ "$folder" != "$prefix" ] || continue
        say "removing ${folder##*/}, of another key or left unfinished"
        rm -rf "$folder"
    done
    rm -rf "$cache"/.unpack.*
}

# The CMake packages that the programs' build loads must not name the folder
# the archive was built in (qmake's files and Qt's own build internals may).
check_relocated() {
    local built_in
    built_in=$(sed -n 's/.*qtbi_orig_prefix "\(.*\)")/\1/p' \
        "$prefix/lib/cmake/Qt6BuildInternals/QtBuildInternalsExtra.cmake")
    [ -n "$built_in" ] && [ "$built_in" != "$prefix" ] || return 0
    local naming
    naming=$(grep -rl --exclude-dir=Qt6BuildInternals -F "$built_in" "$prefix/lib/cmake" || true)
    [ -z "$naming" ] || { say "the archive's CMake files name $built_in: $naming"; return 1; }
}

# Unpacks the archive of this key from the folder PREBUILT when its checksum
# matches; returns non-zero when there is none to use.
unpack_prebuilt() {
    local archive=$prebuilt/$name.tar.xz
    [ -n "$prebuilt" ] || return 1
    [ -f "$archive" ] && [ -f "$archive.sha256" ] || { say "no prebuilt archive of key $key in $prebuilt"; return 1; }
    if ! (cd "$prebuilt" && sha256sum --check --status "$name.tar.xz.sha256"); then
        say "$archive does not match its checksum; not used"
        return 1
    fi
    local unpacked
    unpacked=$(mktemp -d "$cache/.unpack.XXXXXX")
    tar -C "$unpacked" -xJf "$archive"
    if [ ! -f "$unpacked/$name/.complete" ]; then
        say "$archive holds no complete $name; not used"
        rm -rf "$unpacked"
        return 1
    fi
    rm -rf "$prefix"
    mv "$unpacked/$name" "$prefix"
    rm -rf "$unpacked"
    if ! check_relocated; then
        rm -rf "$prefix"
        return 1
    fi
    say "unpacked the prebuilt $archive"
}

fetch_source() {
    fetch_debian_sources "$work" "qt6-base=$qt_source_version" || exit 1
}

build_from_source() {
    say "building Qt $qt_version for Windows from Debian's source (key $key)"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    fetch_source
    local source_dir
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)

    mkdir -p "$work/build"
    (
        cd "$work/build"
        "$source_dir/configure" -prefix "$prefix" "${options[@]}" \
            -qt-host-path /usr -- -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$OLDPWD/$toolchain" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > configure.log 2>&1 \
            || { tail -50 configure.log >&2; exit 1; }
        # build.log shows ninja's progress ([step/steps]) to whoever waits.
        cmake --build . --parallel "$(nproc)" > build.log 2>&1 || { tail -50 build.log >&2; exit 1; }
        cmake --install . > install.log 2>&1 || { tail -50 install.log >&2; exit 1; }
    )
    touch "$prefix/.complete"
    rm -rf "$work"
    say "built and installed in $prefix"
}

write_archive() {
    mkdir -p "$archive_to"
    local archive=$archive_to/$name.tar.xz
    tar -C "$cache" -cf - "$name" | xz -T"$(nproc)" -6 > "$archive.partial"
    mv "$archive.partial" "$archive"
    (cd "$archive_to" && sha256sum "$name.tar.xz" > "$name.tar.xz.sha256")
    say "packed $archive"
}

lock_cache
remove_other_keys
if [ -f "$prefix/.complete" ]; then
    say "cached in $prefix"
elif ! unpack_prebuilt; then
    build_from_source
fi
[ -z "$archive_to" ] || write_archive
echo "$prefix"
