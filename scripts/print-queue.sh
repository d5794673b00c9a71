#!/usr/bin/env bash
# Starts and stops a private print server for the printing tests.
#
#   print-queue.sh start STATE_DIR               a server whose default printer
#                                                saves every job's PDF in
#                                                STATE_DIR/jobs/<job id>.pdf
#   print-queue.sh start-without-default STATE_DIR
#                                                a server with one printer that
#                                                is not the default
#   print-queue.sh stop STATE_DIR                stops the server, removes its
#                                                state and the capture backend
#
# The server keeps all its state in STATE_DIR and listens only on the socket
# STATE_DIR/socket/cups.sock, which only root can reach: clients use
# CUPS_SERVER=STATE_DIR/socket/cups.sock.
# It never touches the system's own print server or its queues. The one file
# outside STATE_DIR is the capture backend, which the server can only run from
# its backend folder; it is removed again by "stop".
# Needs root (the server and its backends run as root) and the packages cups,
# cups-client and cups-filters (scripts/install-deps.sh).
set -euo pipefail

readonly capture_printer=BlockcalcCapture
readonly idle_printer=BlockcalcIdle
readonly pdf_ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
readonly backend_dir=/usr/lib/cups/backend

usage() {
    echo "usage: $0 start|start-without-default|stop STATE_DIR" >&2
    exit 2
}

[ $# -eq 2 ] || usage
command=$1
if [ "$command" != stop ] && [ "$(id -u)" -ne 0 ]; then
    echo "$0: the print server needs root" >&2
    exit 1
fi
state=$(realpath -m "$2")
export CUPS_SERVER="$state/socket/cups.sock"
# One backend per state folder, so that the servers of several build folders
# can run side by side and each removes only its own.
backend_name=blockcalc-capture-$(printf '%s' "$state" | md5sum | cut -c1-8)

write_configuration() {
    mkdir -p "$state"/{etc,spool,cache,state,tmp,log,jobs,socket}
    # Filters run as the unprivileged print user and read the spooled files.
    chmod 755 "$state" "$state/etc" "$state/log"
    chmod 1777 "$state/tmp"
    chmod 700 "$state/jobs"
    # Anyone who can reach the server may set up printers, so only root may.
    chmod 700 "$state/socket"
    cat >"$state/etc/cups-files.conf" <<EOF
ServerRoot $state/etc
RequestRoot $state/spool
CacheDir $state/cache
StateDir $state/state
TempDir $state/tmp
AccessLog $state/log/access_log
ErrorLog $state/log/error_log
PageLog $state/log/page_log
SystemGroup root
EOF
    cat >"$state/etc/cupsd.conf" <<EOF
Listen $CUPS_SERVER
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

start_server() {
    # Detached from the caller's output so that a test runner waiting for
    # that output does not wait for the server too.
    /usr/sbin/cupsd -f -c "$state/etc/cupsd.conf" -s "$state/etc/cups-files.conf" \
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

# Saves the document of each job, exactly as the server hands it over, in the
# folder named by the printer's device address.
install_capture_backend() {
    cat >"$backend_dir/$backend_name" <<'EOF'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo "direct ${0##*/} \"Unknown\" \"Job capture for tests\""
    exit 0
fi
folder=${DEVICE_URI#*:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$folder/$1.part" || exit 1
mv "$folder/$1.part" "$folder/$1.pdf"
EOF
    # Mode 0700 makes the server run the backend as root, so it can write
    # into the state folder.
    chmod 700 "$backend_dir/$backend_name"
    touch "$state/backend-installed"
}

# lpadmin warns on every call that printer drivers are deprecated; its other
# messages are shown when it fails.
add_printer() {
    lpadmin "$@" 2>"$state/log/lpadmin.err" || {
        cat "$state/log/lpadmin.err" >&2
        exit 1
    }
}

stop_server() {
    [ -f "$state/cupsd.pid" ] || return 0
    local pid
    pid=$(cat "$state/cupsd.pid")
    if kill "$pid" 2>/dev/null; then
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -f "$state/cupsd.pid"
}

case $command in
start)
    stop_server
    rm -rf "$state"
    write_configuration
    install_capture_backend
    start_server
    add_printer -p "$capture_printer" -E -v "$backend_name:$state/jobs" -P "$pdf_ppd"
    add_printer -d "$capture_printer"
    ;;
start-without-default)
    stop_server
    rm -rf "$state"
    write_configuration
    start_server
    add_printer -p "$idle_printer" -E -v socket://127.0.0.1:9 -P "$pdf_ppd"
    ;;
stop)
    stop_server
    if [ -f "$state/backend-installed" ]; then
        rm -f "$backend_dir/$backend_name"
    fi
    rm -rf "$state"
    ;;
*)
    usage
    ;;
esac
