#!/usr/bin/env bash
# Installs the Debian 12 packages that a purpose needs, skipping the ones
# already present:
#   install-deps.sh window    building and running the window (scripts/start.sh)
#   install-deps.sh quick     ... and the ordinary build's tests (test.sh --quick)
#   install-deps.sh windows   building the Windows programs and installer
#   install-deps.sh web       building the site (scripts/build-web.sh) and its browser tests
#   install-deps.sh [all]     everything the full test command needs
set -euo pipefail

window=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-translations-l10n libgl-dev nlohmann-json3-dev libcups2-dev libboost1.81-dev
    zlib1g-dev libqrcodegencpp-dev
    fontconfig fonts-dejavu-core fonts-wine
)
quick=(
    "${window[@]}" python3
    libgtest-dev libgmock-dev libbenchmark-dev googletest
    xvfb xdotool x11-utils imagemagick openbox
    dpkg-dev lintian desktop-file-utils appstream librsvg2-bin man-db zbar-tools
    shared-mime-info xdg-utils libfile-mimeinfo-perl
    cups cups-client cups-bsd cups-filters cups-ipp-utils printer-driver-cups-pdf poppler-utils
)
windows=(
    cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libboost1.81-dev nlohmann-json3-dev
    googletest g++-mingw-w64-x86-64 wine64 nsis libz-mingw-w64-dev
)
# The engine compiled to WebAssembly, and the headless browser its tests
# drive: chromium-driver is built from the same source as chromium, so the
# two always match.
# dpkg-dev unpacks the source packages of the libraries compiled for the
# page and for Windows (scripts/third-party-sources.sh).
web=(
    cmake ninja-build libboost1.81-dev nlohmann-json3-dev dpkg-dev
    emscripten chromium chromium-driver python3 python3-selenium
)
all=(
    "${quick[@]}" "${windows[@]}" "${web[@]}"
    g++-aarch64-linux-gnu qemu-user
    clang libfuzzer-14-dev
    xclip
    # A spreadsheet opening the report tool's CSV, without a display.
    libreoffice-calc-nogui
)

case ${1:-all} in
window) packages=("${window[@]}") ;;
quick) packages=("${quick[@]}") ;;
windows) packages=("${windows[@]}") ;;
web) packages=("${web[@]}") ;;
all) packages=("${all[@]}") ;;
*) echo "usage: install-deps.sh [window|quick|windows|web|all]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
