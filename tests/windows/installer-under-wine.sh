#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it (run by
# test-under-wine.sh, which provides the X screen and the Wine prefix):
# installed silently; the installed window started and used with the
# keyboard and the mouse, and printing (printing-under-wine.sh); an estimate
# file opened as a double click opens it, and the installed report tool on
# that file; the portable ZIP unpacked elsewhere and started; then
# uninstalled silently, leaving no file and no key of its own.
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
vendor_key='Software\The blockcalc authors'
estimate_source=$(cd "$(dirname "$0")/../package" && pwd)/saved.blockcalc
installed_files=(bin/blockcalc.exe bin/blockcalc-report.exe LICENSE.txt Uninstall.exe)

source "$(dirname "$0")/wine-window.sh"
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR

# Shows the report in the window now open, and checks that it is EXPECTED.
expect_shown_report() {
    local expected=$1 what=$2 shown
    shown=$(shown_report)
    if [ "$shown" != "$expected" ]; then
        diff <(echo "$expected") <(echo "$shown") | head -20 || true
        fail "$what: the window's report differs from the Linux report tool's"
    fi
    echo "$what: the report equals the Linux build's"
}

echo "-- installing silently"
wine64 "$installer" /S
for file in "${installed_files[@]}"; do
    [ -f "$program_folder/$file" ] || fail "the installer did not install $file"
done
[ -f "$menu_folder/$title.lnk" ] || fail "no Start-menu entry \"$title\""
wine64 reg query "HKLM\\$vendor_key\\blockcalc" > /dev/null 2>&1 \
    || fail "the installer keeps no folder under HKLM\\$vendor_key"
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
expected=$("$linux_build/bin/blockcalc-report")
expect_shown_report "$expected" "the installed window"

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

echo "-- an estimate file opened as a double click opens it"
mkdir -p "$WINEPREFIX/drive_c/estimates"
cp "$estimate_source" "$WINEPREFIX/drive_c/estimates/house.blockcalc"
estimate_report=$("$linux_build/bin/blockcalc-report" "$estimate_source")
# start asks the shell to open the file, through its type's "open" command.
wine64 start "C:\\estimates\\house.blockcalc"
wait_for 60 window_with_caption "$caption" || fail "the estimate file opened no window"
# The window is shown once it has read the file and calculated.
sleep 2
window=$(window_with_caption "$caption")
focus_window "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
expect_shown_report "$estimate_report" "house.blockcalc"
close_window

echo "-- the installed report tool on that file"
tool_output=$(wine64 "C:\\Program Files\\blockcalc\\bin\\blockcalc-report.exe" "C:\\estimates\\house.blockcalc" | tr -d '\r')
# The console's line ends are CR LF on Windows; the rest is byte for byte.
if ! cmp <(echo "$estimate_report") <(echo "$tool_output"); then
    diff <(echo "$estimate_report") <(echo "$tool_output") | head -20 || true
    fail "the installed report tool's output differs from the Linux tool's"
fi
echo "the installed report tool prints the Linux tool's report"

echo "-- the portable ZIP, unpacked elsewhere"
portable=$WINEPREFIX/drive_c/portable
python3 -m zipfile -e "$(ls "$windows_build"/blockcalc-*-win64.zip)" "$portable"
portable_program=$(cd "$portable" && ls -d */bin/blockcalc.exe)
start_window "C:\\portable\\${portable_program//\//\\}" "$caption"
calculate
expect_shown_report "$expected" "the portable window"
close_window

echo "-- uninstalling silently"
wine64 "C:\\Program Files\\blockcalc\\Uninstall.exe" /S
# The uninstaller copies itself away and finishes a few seconds later.
wait_for 60 bash -c "[ ! -e '$program_folder' ]" || {
    find "$program_folder"
    fail "the uninstaller left files behind"
}
# It removes the Start-menu entry after the program's folder.
wait_for 30 bash -c "[ ! -e '$menu_folder' ]" || fail "the Start-menu entry is still there"
if wine64 reg query "$uninstall_key" > /dev/null 2>&1; then
    fail "still listed among the installed programs"
fi
for root in HKLM HKCU; do
    if wine64 reg query "$root\\$vendor_key" > /dev/null 2>&1; then
        fail "the key $root\\$vendor_key is still there"
    fi
done
if wine64 reg query 'HKCR\.blockcalc' > /dev/null 2>&1; then
    fail "estimate files are still registered"
fi
echo "installed, used and uninstalled cleanly"
