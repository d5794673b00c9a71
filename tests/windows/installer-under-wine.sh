#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it (run by
# test-under-wine.sh, which provides the X screen and the Wine prefix):
# installed silently, the installed window started and used with the
# keyboard and the mouse, then uninstalled silently.
#
#   installer-under-wine.sh WINDOWS_BUILD LINUX_BUILD [SCREENSHOT.png]
set -euo pipefail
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

fail() {
    echo "FAIL: $*"
    exit 1
}

# Waits up to SECONDS for COMMAND to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" > /dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

window_with_caption() {
    xdotool search --onlyvisible --name "^$1\$" | head -1 | grep .
}

clipboard() {
    xclip -o -selection clipboard 2> /dev/null | tr -d '\r'
}

# Ctrl+C in WINDOW and what it put on the clipboard.
copy_from() {
    printf '' | xclip -selection clipboard
    xdotool key --window "$1" ctrl+c
    wait_for 10 bash -c '[ -n "$(xclip -o -selection clipboard 2> /dev/null)" ]' || true
    clipboard
}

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
wine64 "C:\\Program Files\\blockcalc\\bin\\blockcalc.exe" &
program=$!
wait_for 60 window_with_caption "$caption" || fail "no window captioned \"$caption\""
window=$(window_with_caption "$caption")

# Enter presses the default button; the report shows in the result pane.
xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" Return
sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")"
[ -z "$screenshot" ] || import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$screenshot"
# The result pane fills the right column: click into it, select all, copy.
xdotool mousemove --sync $((X + WIDTH * 3 / 4)) $((Y + HEIGHT / 2)) click 1
xdotool key --window "$window" ctrl+a
report=$(copy_from "$window")
expected=$("$linux_build/bin/blockcalc-report")
if [ "$report" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$report") | head -20 || true
    fail "the window's report differs from the Linux report tool's"
fi
echo "the report equals the Linux build's ($(echo "$report" | wc -l) lines)"

# "Печать" lies on the button panel under the input column, beside
# "Расчитать"; this is its centre in the window as it opens.
PRINT_BUTTON_X=144 PRINT_BUTTON_Y=542
xdotool mousemove --sync $((X + PRINT_BUTTON_X)) $((Y + PRINT_BUTTON_Y)) click 1
wait_for 20 window_with_caption Blockcalc || fail "no message box after \"Печать\""
box=$(window_with_caption Blockcalc)
box_text=$(copy_from "$box")
echo "$box_text" | grep -qx "There is no default printer currently selected." \
    || fail "the box says: $box_text"
echo "\"Печать\" without a printer: the missing-printer box"
xdotool key --window "$box" Return
kill "$program" 2> /dev/null || true
wineserver -k 2> /dev/null || true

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
