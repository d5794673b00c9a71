# Sourced by the tests that need a real X screen: starts Xvfb on a free
# display and waits until the display takes clients.
#   start_virtual_screen GEOMETRY LOG   GEOMETRY as WIDTHxHEIGHTxDEPTH
# Sets DISPLAY and virtual_screen (the server's process id); exits with
# status 1 and the server's log when no screen could be started.
# stop_virtual_screen ends the server again.

virtual_screen=""

start_virtual_screen() {
    local geometry=$1 log=$2 attempt
    for attempt in 1 2 3; do
        start_virtual_screen_once "$geometry" "$log" && return 0
        stop_virtual_screen
    done
    echo "Xvfb gave no working screen in $attempt attempts; its last log:"
    cat "$log"
    exit 1
}

# -displayfd picks a free display number, so parallel runs never meet. The
# display is only handed on once a client has been served there: a server
# that announced its number and went away must not pass for a screen.
# -noreset: by default the server resets when its last client leaves, and
# a program connecting during that reset (right after the check's client
# left, on a loaded machine) is turned away.
start_virtual_screen_once() {
    local geometry=$1 log=$2 number=$log.display
    rm -f "$number"
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$number" 2>"$log" &
    virtual_screen=$!
    for _ in $(seq 100); do
        [ "$(wc -l <"$number")" -ge 1 ] && break
        kill -0 "$virtual_screen" 2>/dev/null || return 1
        sleep 0.1
    done
    [ "$(wc -l <"$number")" -ge 1 ] || return 1
    export DISPLAY=":$(tr -d '\n' <"$number")"
    for _ in $(seq 50); do
        xprop -root >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

stop_virtual_screen() {
    [ -n "$virtual_screen" ] || return 0
    kill "$virtual_screen" 2>/dev/null || true
    wait "$virtual_screen" 2>/dev/null || true
    virtual_screen=""
}
