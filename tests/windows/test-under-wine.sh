#!/usr/bin/env bash
# The Windows build under Wine, on a virtual X screen, in a Wine prefix made
# fresh for this run:
#   1. the tests of the Windows build (the window's and the services' tests
#      among them) on the system's own Qt platform;
#   2. the installer, installed silently, with estimate files registered to
#      open in the window; the installed window shows its
#      caption with the version read from its own resource, Enter gives the
#      report the Linux report tool gives, "Печать" without a printer shows
#      the missing-printer box; the uninstaller removes every installed file,
#      the Start-menu entry and the entry in the list of installed programs.
#
#   test-under-wine.sh WINDOWS_BUILD LINUX_BUILD [SCREENSHOT.png]
set -euo pipefail
# xdotool reads and xclip writes captions and texts in the locale's encoding.
export LC_ALL=C.UTF-8

windows_build=$(cd "$1" && pwd)
linux_build=$(cd "$2" && pwd)
screenshot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
source "$here/../virtual-screen.sh"
cleanup() {
    wineserver -k 2> /dev/null || true
    stop_virtual_screen
    rm -rf "$work"
}
trap cleanup EXIT

start_virtual_screen 1280x1024x24 "$work/xvfb.log"

# No .NET or Gecko offers, and no menu entries written into the home folder.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine prints through the print server that CUPS_SERVER names: none here,
# and the printing test's own later, never one of the machine's.
export CUPS_SERVER="$work/no-print-server.sock"
# Debian's wine64 package keeps its programs out of PATH.
export PATH="$PATH:/usr/lib/wine"
echo "== a fresh Wine prefix"
wine64 wineboot -i > "$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }

echo "== the window's manifest: per-monitor awareness (v2) and long paths"
for setting in '<dpiAwareness[^>]*>PerMonitorV2<' '<longPathAware[^>]*>true<'; do
    grep -aq "$setting" "$windows_build/bin/blockcalc.exe" \
        || { echo "blockcalc.exe's manifest lacks $setting"; exit 1; }
done

echo "== the Windows build's tests"
# One at a time: windows of two programs at once take each other's focus.
ctest --test-dir "$windows_build" --output-on-failure --no-tests=error

echo "== the installer"
bash "$here/installer-under-wine.sh" "$windows_build" "$linux_build" "$screenshot"
