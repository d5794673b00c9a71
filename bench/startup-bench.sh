#!/usr/bin/env bash
# The calculator window's start-up beside a bare Qt Widgets window built the
# same way: the programs are started in turn on one virtual X screen (Xvfb,
# the xcb platform), RUNS times each after one discarded warm-up run, and
# measured from the moment of starting to the first picture of their window
# (the probe put in with LD_PRELOAD, bench/ShownWindowProbe.cpp, reports then
# and ends the program): the time, the processor time used (less disturbed
# by other work on the machine) and the peak resident set size up to that
# moment. Prints the medians side by side and their ratios to the bare
# window. A third program, the bare window holding one text label, shows
# what text alone costs.
#
#   bench/startup-bench.sh [--server-resets] BUILD_FOLDER [RUNS]
#
# BUILD_FOLDER is a build configured with -DBLOCKCALC_BENCHMARKS=ON, with the
# targets blockcalc, bare_window and shown_window_probe built.
# --server-resets lets the X server reset each time a program ends, as the
# first measurements of the start-up did: every start then also waits for
# the reset, about 80 ms, which no desktop's server makes a program wait.
set -euo pipefail

server_options=(-noreset)
if [ "${1:-}" = --server-resets ]; then
    server_options=()
    shift
fi

build=$(cd "$1" && pwd)
runs=${2:-30}
calculator=$build/bin/blockcalc
bare=$build/bin/bare_window
probe=$build/bin/libshown_window_probe.so
for file in "$calculator" "$bare" "$probe"; do
    [ -e "$file" ] || { echo "missing: $file (build it first)"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the server would otherwise reset each time a program ends, its
# only client, and refuse the next one meanwhile.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp "${server_options[@]}" 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
# A fresh home, and a session bus that is not there: without the variable Qt
# would start dbus-launch, a fork that a desktop's session never pays.
mkdir -p "$work/home"
export HOME=$work/home DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

# One start of a program: "MILLISECONDS CPU_MILLISECONDS PEAK_KIB" appended
# to the file of its name.
measure() {
    local name=$1 started shown cpu peak attempt
    shift
    for attempt in 1 2 3; do
        started=${EPOCHREALTIME/[.,]/}
        read -r shown cpu peak < <(LD_PRELOAD=$probe "$@" 2>"$work/errors") || true
        [ -n "${peak:-}" ] && break
        # A resetting server refuses whoever comes while it resets.
        if [ ${#server_options[@]} -gt 0 ] || [ "$attempt" = 3 ]; then
            echo "$name did not show its window:"; cat "$work/errors"; exit 1
        fi
        sleep 0.2
    done
    echo "$(( (shown - started) / 1000 )) $(( cpu / 1000 )) $peak" >>"$work/$name"
}

measure_all() {
    measure calculator "$calculator"
    measure bare "$bare"
    measure label "$bare" --label
}

measure_all
rm -f "$work/calculator" "$work/bare" "$work/label"
for _ in $(seq "$runs"); do
    measure_all
done

# The median of column COLUMN of FILE.
median() {
    cut -d' ' -f"$2" "$work/$1" | sort -n \
        | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
row() {
    echo "$1 $(median "$2" 1) $(median "$2" 2) $(median "$2" 3)"
}

echo "medians of $runs alternated starts each, to the first picture of the window"
{ row blockcalc calculator; row bare bare; row label label; } | awk '
    { name[NR] = $1; ms[NR] = $2; cpu[NR] = $3; kib[NR] = $4 }
    END {
        printf "%-26s %12s %8s %14s\n", "", "start-up ms", "CPU ms", "peak RSS MiB"
        label["blockcalc"] = "blockcalc"; label["bare"] = "bare window"
        label["label"] = "bare window, one label"
        for (i = 1; i <= 3; ++i)
            printf "%-26s %12.0f %8.0f %14.1f\n", label[name[i]], ms[i], cpu[i], kib[i] / 1024
        printf "%-26s %11.2fx %7.2fx %13.2fx\n", "blockcalc / bare", ms[1] / ms[2], cpu[1] / cpu[2], kib[1] / kib[2]
        printf "%-26s %11.2fx %7.2fx %13.2fx\n", "one label / bare", ms[3] / ms[2], cpu[3] / cpu[2], kib[3] / kib[2]
    }'
