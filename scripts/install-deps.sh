#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# skipping the ones already present.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev libgl-dev nlohmann-json3-dev libcups2-dev
    libgtest-dev libgmock-dev libbenchmark-dev libboost1.81-dev googletest
    g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64 wine64
    clang libfuzzer-14-dev
    fontconfig fonts-dejavu-core fonts-wine
    xvfb xdotool x11-utils imagemagick
    dpkg-dev lintian desktop-file-utils appstream librsvg2-bin man-db openbox
    shared-mime-info xdg-utils libfile-mimeinfo-perl
    cups cups-client cups-bsd cups-filters cups-ipp-utils printer-driver-cups-pdf poppler-utils
)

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
