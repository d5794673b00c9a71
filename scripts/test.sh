#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, stage by
# stage, and ends with a summary: each stage's time and the tests that ctest
# skipped. Every stage's tools are installed by the first one, so a stage
# either passes or ends the run.
#   install        the Debian packages that are missing
#   build          the ordinary build (x87 arithmetic) and its tests, with
#                  the benchmarks built and the Debian package built, checked
#                  and, as root, installed and removed again
#   sanitize       everything again on the software model of the extended
#                  format, with AddressSanitizer and UndefinedBehaviorSanitizer
#   platforms      the report tools of the software model and of the engine
#                  cross-built for aarch64 (under qemu) and Windows (under
#                  Wine) must answer a batch of inputs byte for byte as the
#                  ordinary build's does
#   fuzz           the fuzz targets (x87 arithmetic, instrumented) on their
#                  regression inputs and for a bounded run each
#   web            the page (scripts/build-web.sh: the engine compiled to
#                  WebAssembly) in headless Chromium: its answers to the
#                  batch byte for byte the ordinary build's report tool's,
#                  walls typed into its fields, its layout on a phone's screen,
#                  offline after one visit
#   windows        Qt for Windows (unpacked from a prebuilt archive, built
#                  once, or taken from the cache), the Windows programs, their
#                  tests and their installer under Wine
#
# The windows stage needs little of the processor while its tests wait on
# Wine's windows, so it runs beside the others from the start, and its stage
# at the end waits for what is left of it (at most
# BLOCKCALC_WINDOWS_WAIT_MINUTES, 75 by default, showing its progress).
# BLOCKCALC_QT_PREBUILT names a folder of prebuilt Qt for Windows archives
# (scripts/windows-qt.sh).
#
#   scripts/test.sh           every stage (what CI runs)
#   scripts/test.sh --quick   the ordinary build and its tests only
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
[ "${1:-}" = --quick ] && quick=true
jobs=$(nproc)
work=$(mktemp -d)
summary=()
passed=0

# Runs one stage: passed when it ends with 0; anything else ends the run.
# The tests a passed stage skipped are named in the summary.
stage() {
    local name=$1
    shift
    local start=$SECONDS status=0
    echo "=== stage $name"
    # A subshell of its own, so that the stage ends at its first failing
    # command (a function called where its failure is handled would not).
    set +e
    (set -e; "$@") 2>&1 | tee "$work/stage.log"
    status=${PIPESTATUS[0]}
    set -e
    local line
    line=$(printf '%-10s %5d s' "$name" $((SECONDS - start)))
    if [ "$status" -ne 0 ]; then
        echo "=== stage $name FAILED (status $status)"
        exit "$status"
    fi
    passed=$((passed + 1))
    summary+=("$line  passed")
    local test
    while read -r test; do
        summary+=("           skipped test: $test")
    done < <(skipped_tests "$work/stage.log")
}

# The tests a stage's output says were skipped: ctest's list of tests that
# did not run, and GoogleTest's "Skipped" marks (file and line, then the
# reason) where a test program ran on its own.
skipped_tests() {
    # Programs run under Wine end their lines with CR LF.
    tr -d '\r' < "$1" > "$1.lf"
    sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$1.lf"
    awk -v checkout="$PWD/" '/^[^ ]+:[0-9]+: Skipped$/ {
        where = $1; sub(/:$/, "", where); sub(checkout, "", where); getline; print where " (" $0 ")" }' "$1.lf"
}

# ctest, failing when it finds no tests.
run_ctest() {
    local folder=$1
    shift
    ctest --test-dir "$folder" --output-on-failure --no-tests=error "$@"
}

build_and_test() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DBUILD_TESTING=ON "$@"
    cmake --build "$folder"
    run_ctest "$folder" -j "$jobs"
}

# The windows stage in the background: its output goes to a log that the
# stage prints at the end, its status to a file. It runs in a process group
# of its own, so that a stage that fails ends it with the script.
windows_job=""
cleanup() {
    [ -z "$windows_job" ] || kill -- "-$windows_job" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Qt for Windows and the Windows programs, then their tests under Wine (which
# compare with the ordinary build's report tool) once the build stage is done.
# Each step says when it starts, so that a step failing without a word of
# its own is still named in the log.
windows_steps() {
    local start=$SECONDS
    echo "windows: Qt for Windows (scripts/windows-qt.sh)"
    bash scripts/windows-qt.sh > /dev/null
    echo "windows: Qt for Windows ready after $((SECONDS - start)) s; building the Windows programs"
    bash scripts/build-windows.sh --tests
    echo "windows: the Windows programs built after $((SECONDS - start)) s"
    while [ ! -e "$work/build-done" ]; do sleep 2; done
    echo "windows: the tests under Wine"
    bash tests/windows/test-under-wine.sh build-windows build
    echo "windows: the tests under Wine done after $((SECONDS - start)) s"
}

# The job keeps the script's priority while the Linux stages after it run at
# a lower one: the run ends soonest when Qt for Windows, where it has to be
# built, is done early and the Wine tests (which leave the processor idle
# while they wait on Wine's windows) then run beside the Linux stages. The
# job stays in the script's session: a session of its own would be scheduled
# as a group of its own, beside the script's, whatever its priority.
start_windows_job() {
    set -m
    bash -c "$(declare -f windows_steps); work=$work
        (set -euo pipefail; windows_steps)
        status=\$?
        [ \$status = 0 ] || echo \"windows: stopped with status \$status\"
        echo \$status > $work/windows-status" > "$work/windows.log" 2>&1 < /dev/null &
    windows_job=$!
    set +m
    renice -n 5 -p $$ > /dev/null
}

# The page built, then driven in headless Chromium and compared with the
# ordinary build's report tool. Debian's Python: selenium is installed for it.
web_stage() {
    bash scripts/build-web.sh
    /usr/bin/python3 tests/web/page_test.py build-web build
}

# Waits for the windows job, showing its progress once a minute: the step it
# is on, and the build steps of Qt while Qt is being built.
windows_stage() {
    local limit=$((${BLOCKCALC_WINDOWS_WAIT_MINUTES:-75} * 60)) start=$SECONDS
    while [ ! -e "$work/windows-status" ]; do
        if ! kill -0 "$windows_job" 2> /dev/null; then
            cat "$work/windows.log"
            echo "windows: the background job ended without a status"
            return 1
        fi
        if [ $((SECONDS - start)) -ge "$limit" ]; then
            cat "$work/windows.log"
            echo "windows: still not done after $((limit / 60)) minutes of waiting; stopped"
            return 1
        fi
        sleep 5
        [ $(((SECONDS - start) % 60)) -lt 5 ] || continue
        local qt_log
        # No build log where Qt for Windows came from the prebuilt archive:
        # ls then fails, which must not end the stage (errexit, pipefail).
        qt_log=$(ls "${XDG_CACHE_HOME:-$HOME/.cache}"/blockcalc/qt-*-mingw-*.build/build/build.log 2> /dev/null \
            | head -1 || true)
        if [ -n "$qt_log" ]; then
            echo "  waiting: Qt for Windows at $(grep -o '^\[[0-9]*/[0-9]*\]' "$qt_log" | tail -1)"
        else
            echo "  waiting: $(tail -1 "$work/windows.log" | cut -c1-100)"
        fi
    done
    cat "$work/windows.log"
    return "$(cat "$work/windows-status")"
}

if $quick; then
    stage install bash scripts/install-deps.sh quick
    stage build build_and_test build -DBLOCKCALC_BENCHMARKS=ON
else
    stage install bash scripts/install-deps.sh all
    start_windows_job
    stage build build_and_test build -DBLOCKCALC_BENCHMARKS=ON
    touch "$work/build-done"
    stage sanitize build_and_test build-sanitize -DBLOCKCALC_SANITIZE=ON -DBLOCKCALC_SOFTWARE_EXTENDED=ON
    stage platforms bash scripts/compare-platforms.sh build software=build-sanitize aarch64 windows
    stage fuzz build_and_test build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBLOCKCALC_FUZZ=ON
    stage web web_stage
    stage windows windows_stage
fi

echo "=== summary: time per stage"
printf '  %s\n' "${summary[@]}"
echo "=== all $passed stages passed"
