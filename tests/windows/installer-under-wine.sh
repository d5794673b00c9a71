#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it (run by
# test-under-wine.sh, which provides the X screen and the Wine prefix):
# installed silently, the installed window started and used with the
# keyboard and the mouse, then uninstalled silently.
#
#   installer-under-wine.sh WINDOWS_BUILD LINUX_BUILD [SCREENSHOT.png]
set -Eeuo pipefail
export LC_ALL=C.UTF-8

windows_build=$1 linux_build=$2 screenshot=${3:-}
installer=$(ls "$windows_build"/blockcalc-*-win64.exe)
version=$(basename "$installer" | sed 's/^blockcalc-\(.*\)-win64\.exe$/\1/')
title="Калькулятор газобетонных блоков"
caption="$title. Версия $version"

program_folder="$WINEPREFIX/drive_c/Program Files/blockcalc"
menu_folder="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\blockcalc'
installed_files=(bin/blockcalc.exe bin/blockcalc-report.exe LICENSE.txt Uninstall.exe)

source "$(dirname "$0")/wine-window.sh"
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR

echo "-- installing silently"
wine64 "$installer" /S
for file in "${installed_files[@]}"; do
    [ -f "$program_folder/$file" ] || fail "the installer did not install $file"
done
[ -f "$menu_folder/$title.lnk" ] || fail "no Start-menu entry \"$title\""
wine64 reg query "$uninstall_key" /v UninstallString > /dev/null 2>&1 \
    || fail "no entry in the list of installed programs"
wine64 reg query 'HKCR\.blockcalc' 2> /dev/null | tr -d '\r' | grep -q 'blockcalc\.estimate' \
    || fail "estimate files (.blockcalc) are not registered"
wine64 reg query 'HKCR\blockcalc.estimate\shell\open\command' 2> /dev/null | tr -d '\r' \
    | grep -qF 'blockcalc.exe" "%1"' || fail "estimate files do not open in the window"

echo "-- the installed window"
installed_program="C:\\Program Files\\blockcalc\\bin\\blockcalc.exe"
start_window "$installed_program" "$caption"
calculate
[ -z "$screenshot" ] || import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$screenshot"
report=$(shown_report)
expected=$("$linux_build/bin/blockcalc-report")
if [ "$report" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$report") | head -20 || true
    fail "the window's report differs from the Linux report tool's"
fi
echo "the report equals the Linux build's ($(echo "$report" | wc -l) lines)"

# No print server answers (test-under-wine.sh points Wine at none).
press_print
wait_for 20 window_with_caption Blockcalc || fail "no message box after \"Печать\""
box=$(window_with_caption Blockcalc)
box_text=$(copy_from "$box")
echo "$box_text" | grep -qx "There is no default printer currently selected." \
    || fail "the box says: $box_text"
echo "\"Печать\" without a printer: the missing-printer box"
xdotool key --window "$box" Return
close_window

bash "$(dirname "$0")/printing-under-wine.sh" "$installed_program" "$caption" "$windows_build" "$expected"

echo "-- uninstalling silently"
wine64 "C:\\Program Files\\blockcalc\\Uninstall.exe" /S
# The uninstaller copies itself away and finishes a few seconds later.
wait_for 60 bash -c "[ ! -e '$program_folder' ]" || {
    find "$program_folder"
    fail "the uninstaller left files behind"
}
[ ! -e "$menu_folder" ] || fail "the Start-menu entry is still there"
if wine64 reg query "$uninstall_key" > /dev/null 2>&1; then
    fail "still listed among the installed programs"
fi
if wine64 reg query 'HKCR\.blockcalc' > /dev/null 2>&1; then
    fail "estimate files are still registered"
fi
echo "installed, used and uninstalled cleanly"
