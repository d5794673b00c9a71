#!/usr/bin/env bash
# Starts the window program on a virtual X screen of its own, waits until its
# window shows with its caption, and checks where it stands.
#   window-on-screen.sh PROGRAM WIDTHxHEIGHT EXPECTED_X EXPECTED_Y [SCREENSHOT.png]
# The screen has no window manager, so the window has no frame: its client
# area stands where its frame would. QT_SCALE_FACTOR and the like are passed
# on to the program. Exit status 77: a tool is missing (the test is skipped).
set -euo pipefail

program=$1 screen=$2 expected_x=$3 expected_y=$4 screenshot=${5:-}
caption="Калькулятор газобетонных блоков"

for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb="" app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display number, so parallel runs never meet.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app=$!

window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "^$caption" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "No window captioned \"$caption\" appeared; the program said:"
    cat "$work/app.log"
    exit 1
fi
sleep 0.5  # let the first paint finish before looking at it

title=$(xdotool getwindowname "$window")
geometry=$(xwininfo -id "$window")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
width=$(sed -n 's/.*Width: *//p' <<<"$geometry")
height=$(sed -n 's/.*Height: *//p' <<<"$geometry")
screen_width=${screen%x*} screen_height=${screen#*x}
echo "window \"$title\" at $x,$y size ${width}x${height} on a ${screen} screen"

[ -n "$screenshot" ] && import -window root "$screenshot"

status=0
if [ "$x" != "$expected_x" ] || [ "$y" != "$expected_y" ]; then
    echo "FAIL: expected the window at $expected_x,$expected_y"
    status=1
fi
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + width)) -gt "$screen_width" ] \
    || [ $((y + height)) -gt "$screen_height" ]; then
    echo "FAIL: the window does not lie wholly on the screen"
    status=1
fi
exit $status
