#!/usr/bin/env bash
# The calculator window's start-up beside a bare Qt Widgets window built the
# same way: both are started in turn on one virtual X screen (Xvfb, the xcb
# platform), RUNS times each after one discarded warm-up run, and measured
# from the moment of starting to the first picture of their window (the
# probe put in with LD_PRELOAD, bench/ShownWindowProbe.cpp, reports then and
# ends the program), with the peak resident set size up to that moment.
# Prints the medians side by side and their ratios.
#
#   bench/startup-bench.sh BUILD_FOLDER [RUNS]
#
# BUILD_FOLDER is a build configured with -DBLOCKCALC_BENCHMARKS=ON, with the
# targets blockcalc, bare_window and shown_window_probe built.
set -euo pipefail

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

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
# A fresh home, and a session bus that is not there: without the variable Qt
# would start dbus-launch, a fork that a desktop's session never pays.
mkdir -p "$work/home"
export HOME=$work/home DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

# One start: "MILLISECONDS PEAK_KIB" on the file of the program's name.
measure() {
    local name=$1 program=$2 started shown peak
    started=${EPOCHREALTIME/[.,]/}
    read -r shown peak < <(LD_PRELOAD=$probe "$program" 2>/dev/null)
    [ -n "${peak:-}" ] || { echo "$name did not show its window"; exit 1; }
    echo "$(( (shown - started) / 1000 )) $peak" >>"$work/$name"
}

measure warmup "$calculator"
measure warmup "$bare"
for _ in $(seq "$runs"); do
    measure calculator "$calculator"
    measure bare "$bare"
done

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
calculator_ms=$(cut -d' ' -f1 "$work/calculator" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
calculator_kib=$(cut -d' ' -f2 "$work/calculator" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare" | median)

echo "medians of $runs alternated starts each, to the first picture of the window"
awk -v cm="$calculator_ms" -v bm="$bare_ms" -v ck="$calculator_kib" -v bk="$bare_kib" 'BEGIN {
    printf "%-12s %12s %14s\n", "", "start-up ms", "peak RSS MiB"
    printf "%-12s %12.0f %14.1f\n", "blockcalc", cm, ck / 1024
    printf "%-12s %12.0f %14.1f\n", "bare window", bm, bk / 1024
    printf "%-12s %11.2fx %13.2fx\n", "ratio", cm / bm, ck / bk
}'
