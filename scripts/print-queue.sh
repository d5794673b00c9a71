#!/usr/bin/env bash
# Starts and stops a private print server for the printing tests, and runs
# programs against it. Works for any user: the server runs as the caller.
#
#   print-queue.sh start LINK      a server whose default printer saves every
#                                  job's document in its jobs folder
#   print-queue.sh start-without-default LINK
#                                  a server with one printer that is not the
#                                  default
#   print-queue.sh run LINK PROGRAM [ARGUMENT...]
#                                  runs PROGRAM with CUPS_SERVER set to the
#                                  server's socket and BLOCKCALC_PRINT_JOBS to
#                                  its jobs folder
#   print-queue.sh stop LINK       stops the server and removes its state
#
# The server keeps all its state in a folder of its own under /tmp; LINK (in
# the build folder) is a symbolic link to it. Under /tmp rather than in the
# build folder because, when root starts it, the server runs its filters as
# the unprivileged print user, who must reach the spooled files: a checkout
# in a private folder (a home folder, a mktemp -d folder) is out of its reach.
# /tmp also keeps the socket's path short enough for a socket address.
#
# The server listens only on the socket STATE/socket/cups.sock, in a folder
# only the caller can enter, since anyone who reaches the server may set up
# printers on it. Its programs folder holds links to the system's filters
# and helpers plus the tests' capture backend, so nothing outside its state
# folder is touched, and the system's own print server and queues are never
# used.
#
# Exits with status 77 (a skipped test), giving the reason, when the print
# server's programs are not installed (the packages cups, cups-client and
# cups-filters of scripts/install-deps.sh) or programs cannot be run from
# /tmp.
set -euo pipefail

readonly capture_printer=BlockcalcCapture
readonly idle_printer=BlockcalcIdle
readonly capture_backend=blockcalc-capture
readonly pdf_ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
readonly system_programs=/usr/lib/cups
readonly cupsd=/usr/sbin/cupsd
# Outside an ordinary user's PATH.
readonly lpadmin=/usr/sbin/lpadmin
readonly skipped=77

usage() {
    echo "usage: $0 start|start-without-default|stop LINK | run LINK PROGRAM [ARGUMENT...]" >&2
    exit 2
}

[ $# -ge 2 ] || usage
command=$1
link=$2
shift 2

# Ends the script as a skipped test, giving the reason. "start" leaves the
# reason in place of the link, so that the tests run on this server are
# skipped with it too.
skip() {
    echo "SKIPPED: $*" >&2
    if [ "$command" != run ]; then
        rm -rf "$link"
        echo "$*" >"$link"
    fi
    exit $skipped
}

skip_unless_installed() {
    local needed
    for needed in "$cupsd" "$system_programs/filter/pdftopdf" "$system_programs/daemon/cups-exec" \
        "$pdf_ppd" "$lpadmin" /usr/bin/lpstat; do
        if [ ! -e "$needed" ]; then
            skip "$needed is missing; the printing tests need the packages cups, cups-client" \
                "and cups-filters (scripts/install-deps.sh)"
        fi
    done
}

# The state folder the link points to, if the server was started.
current_state() {
    [ -L "$link" ] && readlink "$link"
}

# /tmp may be mounted without the right to run programs from it.
skip_unless_backend_runs() {
    "$state/bin/backend/$capture_backend" >/dev/null 2>&1 && return 0
    rm -rf "$state"
    skip "programs cannot be run from /tmp (mounted noexec?), so the print server" \
        "cannot run its capture backend"
}

# The files of the server's own: configuration, programs, spool, logs.
create_state() {
    state=$(mktemp -d /tmp/blockcalc-print.XXXXXXXX)
    # Entered by the print user's filters; the folders holding anything
    # private are closed again below or by the server itself.
    chmod 755 "$state"
    mkdir -p "$state"/{etc,bin/backend,spool/tmp,cache,state,log,jobs,socket}
    chmod 700 "$state/jobs" "$state/socket"
    ln -s "$state" "$link.new"
    mv -T "$link.new" "$link"
}

write_configuration() {
    local group
    group=$(id -gn)
    cat >"$state/etc/cups-files.conf" <<EOF
ServerRoot $state/etc
ServerBin $state/bin
RequestRoot $state/spool
CacheDir $state/cache
StateDir $state/state
TempDir $state/spool/tmp
AccessLog $state/log/access_log
ErrorLog $state/log/error_log
PageLog $state/log/page_log
SystemGroup $group
EOF
    cat >"$state/etc/cupsd.conf" <<EOF
Listen $state/socket/cups.sock
LogLevel warn
Browsing No
WebInterface No
MaxJobs 0
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
}

# The system's filters, backends and helpers, and the capture backend.
link_programs() {
    local folder
    for folder in filter daemon driver monitor notifier cgi-bin; do
        if [ -e "$system_programs/$folder" ]; then
            ln -s "$system_programs/$folder" "$state/bin/$folder"
        fi
    done
    ln -s "$system_programs"/backend/* "$state/bin/backend/"
    chmod 755 "$state/bin" "$state/bin/backend"
    install_capture_backend
    skip_unless_backend_runs
}

# Saves the document of each job, exactly as the server hands it over, in the
# folder named by the printer's device address.
install_capture_backend() {
    cat >"$state/bin/backend/$capture_backend" <<'EOF'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo "direct ${0##*/} \"Unknown\" \"Job capture for tests\""
    exit 0
fi
folder=${DEVICE_URI#*:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$folder/$1.part" || exit 1
mv "$folder/$1.part" "$folder/$1.pdf"
EOF
    # Mode 0700 makes the server run the backend as its own user (root runs
    # it as root, not as the print user), so it can write into the jobs
    # folder.
    chmod 700 "$state/bin/backend/$capture_backend"
}

start_server() {
    # Detached from the caller's output so that a test runner waiting for
    # that output does not wait for the server too.
    "$cupsd" -f -c "$state/etc/cupsd.conf" -s "$state/etc/cups-files.conf" \
        </dev/null >"$state/log/cupsd.out" 2>&1 &
    echo $! >"$state/cupsd.pid"
    for _ in $(seq 100); do
        if lpstat -r 2>/dev/null | grep -q "is running"; then
            return 0
        fi
        kill -0 "$(cat "$state/cupsd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    echo "the print server did not start; its log:" >&2
    cat "$state/log/cupsd.out" "$state/log/error_log" >&2 2>/dev/null || true
    exit 1
}

# lpadmin warns on every call that printer drivers are deprecated; its other
# messages are shown when it fails.
add_printer() {
    "$lpadmin" "$@" 2>"$state/log/lpadmin.err" || {
        cat "$state/log/lpadmin.err" >&2
        exit 1
    }
}

stop_server() {
    local state pid
    state=$(current_state) || {
        rm -f "$link"
        return 0
    }
    if [ -f "$state/cupsd.pid" ]; then
        pid=$(cat "$state/cupsd.pid")
        if kill "$pid" 2>/dev/null; then
            for _ in $(seq 100); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
        fi
    fi
    case $state in
    /tmp/blockcalc-print.*) rm -rf "$state" ;;
    esac
    rm -f "$link"
}

start() {
    skip_unless_installed
    stop_server
    create_state
    export CUPS_SERVER="$state/socket/cups.sock"
    write_configuration
    link_programs
    start_server
}

case $command in
start)
    start
    add_printer -p "$capture_printer" -E -v "$capture_backend:$state/jobs" -P "$pdf_ppd"
    add_printer -d "$capture_printer"
    ;;
start-without-default)
    start
    add_printer -p "$idle_printer" -E -v socket://127.0.0.1:9 -P "$pdf_ppd"
    ;;
run)
    [ $# -ge 1 ] || usage
    skip_unless_installed
    if [ -f "$link" ] && [ ! -L "$link" ]; then
        skip "$(cat "$link")"
    fi
    state=$(current_state) || {
        echo "$0: no print server runs for $link" >&2
        exit 1
    }
    export CUPS_SERVER="$state/socket/cups.sock" BLOCKCALC_PRINT_JOBS="$state/jobs"
    exec "$@"
    ;;
stop)
    stop_server
    ;;
*)
    usage
    ;;
esac
