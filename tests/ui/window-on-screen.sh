#!/usr/bin/env bash
# Starts the window program on a virtual X screen of its own, waits until its
# window shows with its caption, and checks where it stands.
#   window-on-screen.sh PROGRAM WIDTHxHEIGHT EXPECTED_X EXPECTED_Y [SCREENSHOT.png]
# Without a window manager the window has no frame, and its client area must
# stand at EXPECTED_X, EXPECTED_Y. With WINDOW_MANAGER=openbox (say) in the
# environment the screen gets that window manager, and the whole frame must
# lie on the screen (EXPECTED_X and EXPECTED_Y may then be "-": anywhere).
# QT_SCALE_FACTOR and the like are passed on to the program.
# Exit status 77: a tool is missing (the test is skipped).
set -euo pipefail
# xdotool reads window captions in the locale's encoding: the caption is
# Cyrillic, so the locale must be a UTF-8 one whatever the caller's is.
export LC_ALL=C.UTF-8

program=$1 screen=$2 expected_x=$3 expected_y=$4 screenshot=${5:-}
caption="Калькулятор газобетонных блоков"
window_manager=${WINDOW_MANAGER:-}
screen_width=${screen%x*} screen_height=${screen#*x}

for tool in Xvfb xdotool xwininfo xprop $window_manager; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
manager="" app=""
source "$(dirname "$0")/../virtual-screen.sh"
stop_program() {
    local process
    for process in $app $manager; do
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    app="" manager=""
}
cleanup() {
    stop_program
    stop_virtual_screen
    rm -rf "$work"
}
trap cleanup EXIT

start_window_manager() {
    [ -n "$window_manager" ] || return 0
    "$window_manager" >"$work/manager.log" 2>&1 &
    manager=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# Starts the program and waits for its window; sets window.
show_window() {
    QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
    app=$!
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "^$caption" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && return 0
        kill -0 "$app" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A screen that stops taking clients under the program is the screen's
# fault, not the program's: the whole start is tried once more.
for attempt in 1 2; do
    start_virtual_screen "${screen}x24" "$work/xvfb.log"
    start_window_manager
    show_window && break
    grep -q 'could not connect to display' "$work/app.log" || break
    echo "The program could not reach the screen $DISPLAY (attempt $attempt); the screen's log:"
    cat "$work/xvfb.log"
    stop_program
    stop_virtual_screen
done
if [ -z "$window" ]; then
    echo "No window captioned \"$caption\" appeared; the program said:"
    cat "$work/app.log"
    exit 1
fi
sleep 0.5  # let the first paint finish before looking at it

# The client area's place and size, and the frame around it.
measure() {
    local geometry extents left right top bottom
    geometry=$(xwininfo -id "$window")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
    width=$(sed -n 's/.*Width: *//p' <<<"$geometry")
    height=$(sed -n 's/.*Height: *//p' <<<"$geometry")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    read -r left right top bottom <<<"$(tr ',' ' ' <<<"${extents:-0,0,0,0}")"
    frame_x=$((x - left)) frame_y=$((y - top))
    frame_right=$((x + width + right)) frame_bottom=$((y + height + bottom))
}
on_screen() {
    [ "$frame_x" -ge 0 ] && [ "$frame_y" -ge 0 ] \
        && [ "$frame_right" -le "$screen_width" ] && [ "$frame_bottom" -le "$screen_height" ]
}

# A window manager frames the window after it shows; the window then moves
# inside the screen again.
measure
for _ in $(seq 50); do
    on_screen && break
    sleep 0.1
    measure
done

title=$(xdotool getwindowname "$window")
echo "window \"$title\" at $x,$y size ${width}x${height}," \
    "frame $frame_x,$frame_y to $frame_right,$frame_bottom on a $screen screen"

[ -n "$screenshot" ] && import -window root "$screenshot"

status=0
if [ "$expected_x" != - ] && { [ "$x" != "$expected_x" ] || [ "$y" != "$expected_y" ]; }; then
    echo "FAIL: expected the window at $expected_x,$expected_y"
    status=1
fi
# The desktop matches the window to its menu entry and icon by its class.
class=$(xprop -id "$window" WM_CLASS)
icons=$(xprop -id "$window" _NET_WM_ICON | grep '^.*Icon (' || true)
if ! grep -q '= "blockcalc", "blockcalc"$' <<<"$class"; then
    echo "FAIL: the window's class is not blockcalc: $class"
    status=1
fi
# At a scale factor of 2 the smallest icon is 32x32 real pixels.
if ! grep -Eq 'Icon \((16 x 16|32 x 32)\)' <<<"$icons"; then
    echo "FAIL: the window shows no small icon"
    status=1
fi
if ! on_screen; then
    echo "FAIL: the window does not lie wholly on the screen"
    status=1
fi
exit $status
