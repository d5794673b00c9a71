#!/usr/bin/env bash
# Makes the sources of libraries that a platform has no package of ready in
# ~/.cache/blockcalc/third-party/ and prints their folders, one a line, in
# the order asked: Debian's own source packages, fetched once with apt's
# own lists (scripts/debian-source.sh) and kept until the folder is removed.
#
#   third-party-sources.sh PACKAGE...     PACKAGE: zlib, qr-code-generator
#
# The build is given the folders as BLOCKCALC_THIRD_PARTY_SOURCES
# (cmake/ThirdPartyLibraries.cmake); scripts/build-web.sh and
# scripts/build-windows.sh call this.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=debian-source.sh
source scripts/debian-source.sh

cache=${XDG_CACHE_HOME:-$HOME/.cache}/blockcalc/third-party
say() { echo "third-party-sources: $*" >&2; }

# The installed library's own source version, so that the sources compiled
# are those of the library the native build links; the newest one otherwise.
source_of() {
    local package=$1 binary
    case $package in
    zlib) binary=zlib1g ;;
    qr-code-generator) binary=libqrcodegencpp1 ;;
    *) say "no library is built from the source package $package"; exit 2 ;;
    esac
    local version
    version=$(dpkg-query -W -f='${source:Version}' "$binary" 2>/dev/null || true)
    echo "$package${version:+=$version}"
}

# The upstream tarball alone of the source package SPEC, checked against
# the hash in apt's signed lists and unpacked into WORK/PACKAGE-upstream:
# for a mirror that lacks the package's Debian changes (whose patches touch
# its build files, not the sources compiled here).
fetch_upstream_tarball() {
    local work=$1 package=$2 spec=$3
    mkdir -p "$work/upstream"
    local uris
    # shellcheck disable=SC2046 # the options are words of their own
    uris=$(cd "$work/upstream" && apt-get $(private_apt_options "$work/apt") source --print-uris -qq "$spec")
    local uri name hash
    read -r uri name _ hash < <(grep "\.orig\.tar\." <<< "$uris") || return 1
    # shellcheck disable=SC2046
    /usr/lib/apt/apt-helper $(private_apt_options "$work/apt") download-file "${uri//\'/}" "$work/upstream/$name" "$hash" \
        > "$work/upstream.log" 2>&1 || { cat "$work/upstream.log" >&2; return 1; }
    mkdir "$work/$package-upstream"
    tar -C "$work/$package-upstream" --strip-components=1 -xf "$work/upstream/$name"
}

fetch() {
    local package=$1 work=$cache/$1.fetch spec
    spec=$(source_of "$package")
    say "fetching Debian's source of $package"
    rm -rf "$work" "${cache:?}/$package"
    mkdir -p "$work"
    if ! fetch_debian_sources "$work" "$spec" 2> "$work/whole.log"; then
        say "the whole source package could not be fetched ($(grep -m1 '^E:' "$work/whole.log" || true)); taking its upstream tarball"
        fetch_upstream_tarball "$work" "$package" "$spec" || { cat "$work/whole.log" >&2; exit 1; }
    fi
    local unpacked
    unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -1)
    [ -n "$unpacked" ] || { say "apt-get source unpacked no $package-* folder"; exit 1; }
    mv "$unpacked" "$cache/$package"
    echo "${unpacked##*/}" > "$cache/$package/.complete"
    rm -rf "$work"
}

[ $# -gt 0 ] || { echo "usage: third-party-sources.sh PACKAGE..." >&2; exit 2; }
mkdir -p "$cache"
# One run at a time fetches into the cache.
exec 9> "$cache/.lock"
flock -w 600 9 || { say "gave up waiting for another run fetching sources"; exit 1; }
for package in "$@"; do
    [ -f "$cache/$package/.complete" ] || fetch "$package"
    echo "$cache/$package"
done
