# Sourced by the Windows tests under Wine: waiting, failing, and driving the
# window and its dialogs with the keyboard and the mouse on the X screen the
# tests provide (xdotool), reading what they copy (xclip).

fail() {
    trap - ERR
    echo "FAIL: $*"
    exit 1
}

# Brings WINDOW to the front for the keys that follow; Wine's windows take
# the focus either way.
focus_window() {
    xdotool windowactivate --sync "$1" 2> /dev/null || xdotool windowfocus --sync "$1" 2> /dev/null || true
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

# What is on the clipboard; nothing when it is empty.
clipboard() {
    timeout 10 xclip -o -selection clipboard 2> /dev/null | tr -d '\r' || true
}

# Ctrl+C in WINDOW and what it put on the clipboard.
copy_from() {
    printf '' | xclip -selection clipboard
    xdotool key --window "$1" ctrl+c
    wait_for 10 bash -c '[ -n "$(xclip -o -selection clipboard 2> /dev/null)" ]' || true
    clipboard
}

# Starts PROGRAM (a Windows path or file) and waits for its window CAPTION;
# sets window, window_program and the window's geometry (X, Y, WIDTH, HEIGHT).
start_window() {
    local program=$1 caption=$2
    wine64 "$program" &
    window_program=$!
    wait_for 60 window_with_caption "$caption" || fail "no window captioned \"$caption\""
    window=$(window_with_caption "$caption")
    focus_window "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

close_window() {
    kill "$window_program" 2> /dev/null || true
    wineserver -k 2> /dev/null || true
}

# Enter presses the default button: the report shows in the result pane.
calculate() {
    xdotool key --window "$window" Return
    sleep 2
}

# The report in the result pane, which fills the right column: click into
# it, select all, copy.
shown_report() {
    xdotool mousemove --sync $((X + WIDTH * 3 / 4)) $((Y + HEIGHT / 2)) click 1
    xdotool key --window "$window" ctrl+a
    copy_from "$window"
}

# "Печать" lies on the button panel under the input column, beside
# "Расчитать"; this is its centre in the window as it opens.
press_print() {
    focus_window "$window"
    xdotool mousemove --sync $((X + 144)) $((Y + 542)) click 1
}

# "Заказ материалов…", the last item of the result pane's context menu.
open_order_dialog() {
    xdotool mousemove --sync $((X + WIDTH * 3 / 4)) $((Y + HEIGHT / 2)) click 3
    sleep 1
    xdotool key Up Return
    wait_for 30 window_with_caption "Заказ материалов" || fail "no order dialog"
    order_dialog=$(window_with_caption "Заказ материалов")
    focus_window "$order_dialog"
}

# The dialog's buttons end its focus chain: "Копировать", "Сохранить как
# CSV…", "Сохранить как текст…", "Печать", "Закрыть"; the first setting has
# the focus when it opens, and a pressed button keeps it.
order_keys() {
    focus_window "$order_dialog"
    xdotool key --window "$order_dialog" "$@"
}

# "Копировать", five steps back from the first setting.
copy_order_list() {
    printf '' | xclip -selection clipboard
    order_keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
    wait_for 10 bash -c '[ -n "$(xclip -o -selection clipboard 2> /dev/null)" ]' || true
    clipboard
}

# "Печать", three steps on from "Копировать".
press_order_print() {
    order_keys Tab Tab Tab space
}

close_order_dialog() {
    order_keys Escape
    wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Заказ материалов\$'" \
        || fail "the order dialog did not close"
    focus_window "$window"
}
