#!/usr/bin/env bash
# "Печать" of the Windows window under Wine, on a print server of the test's
# own (scripts/print-queue.sh) as Wine's default printer (run by
# installer-under-wine.sh, with the X screen, the Wine prefix and the
# installed window):
#   - the report prints as one job whose pages carry the report's text;
#   - the order dialog's "Печать" prints the order list as a job of its own;
#   - the report pane's "Печать сметы" prints the estimate's document, its
#     title, every line of the report and its numbered pages, as the job
#     "Смета"; the drawing window's "Печать…" prints the drawing, its pages
#     headed and its lines drawn, as the job "Чертеж" (both through
#     print-pages.exe, the window driven in its own process);
#   - a queue that refuses jobs, and a print server that is gone, give a box
#     with the reason, and no job is printed;
#   - the job's name arrives as far as Wine passes it: Wine drops the last
#     character of a name of Cyrillic letters, which a plain Windows program
#     of a few lines (spooler-title.exe) shows the same.
# Wine reaches the print server through CUPS_SERVER only, so a printer of
# the machine's is never used.
#
#   printing-under-wine.sh PROGRAM CAPTION WINDOWS_BUILD EXPECTED_REPORT
#
# BLOCKCALC_PRINTED_DRAWING, when set, names a PNG file that the drawing's
# first printed page is written to.
set -Eeuo pipefail
export LC_ALL=C.UTF-8

program_path=$1 caption=$2 windows_build=$3 expected_report=$4
here=$(cd "$(dirname "$0")" && pwd)
print_queue="$here/../../scripts/print-queue.sh"
source "$here/wine-window.sh"
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR

server=$(mktemp -u /tmp/blockcalc-wine-print.XXXXXX)
cleanup_printing() {
    bash "$print_queue" stop "$server" 2> /dev/null || true
}
trap cleanup_printing EXIT
bash "$print_queue" start "$server"
state=$(readlink "$server")
jobs_folder=$state/jobs
export CUPS_SERVER=$state/socket/cups.sock
# Wine converts a job's name for the print server into a buffer of four
# bytes more than the name has characters. A name of Cyrillic letters needs
# two bytes a letter and is cut ("Расчет" to "Расче", "Заказ" to "Зака"), and
# the cut name is left without its terminating zero: whatever the memory
# after it held goes along, and the server names a job whose name is then
# not valid UTF-8 "Untitled" (in most runs for the order list, in some for
# the report; for the plain program too where new memory is not zeros).
# With every allocation of the C library filled with zeros (no per-thread
# cache; perturb 255: an allocation takes the complement of the byte) the
# cut name ends where Wine cut it in every run.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.tcache_count=0:glibc.malloc.perturb=255

# The server's finished jobs, one line each: id, state, name; read with
# ipptool through the server's socket. ipptool fails the request while the
# server is still writing a job down; the caller asks again.
finished_jobs() {
    local socket
    socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$CUPS_SERVER")
    { ipptool -tv "ipp://$socket/printers/BlockcalcCapture" "$here/completed-jobs.test" 2> /dev/null || true; } \
        | awk '/-- separator --/ { if (id) print id "\t" state "\t" name; id = ""; state = ""; name = "" }
               / job-id \(integer\) = / { id = $NF }
               / job-state \(enum\) = / { state = $NF }
               / job-name \(nameWithoutLanguage\) = / { sub(/.* = /, ""); name = $0 }
               END { if (id) print id "\t" state "\t" name }' \
        | sort -n
}

# The name of the newest job that completed.
newest_job_name() {
    finished_jobs | awk -F '\t' '$2 == "completed"' | tail -1 | cut -f3-
}

# The jobs the server has kept; none once the server is gone.
job_count() {
    [ -d "$jobs_folder" ] || { echo 0; return; }
    find "$jobs_folder" -name '*.pdf' | wc -l
}

# The text of the newest kept job, one trimmed line per non-empty line.
newest_job_text() {
    local newest
    newest=$(ls -t "$jobs_folder"/*.pdf | head -1)
    pdftotext -layout "$newest" - | tr -d '\f' | trimmed
}

# Lines without their outer spaces, runs of spaces as one, no empty lines:
# the PDF's text places words by their position on the page.
trimmed() {
    sed 's/^ *//; s/ *$//; s/  */ /g' | grep -v '^$'
}

# The document's text, one trimmed line per non-empty line.
pdf_text() {
    pdftotext -layout "$1" - | tr -d '\f' | trimmed
}

# Waits for job number N to be kept, and checks its name; printed_pdf is
# then the document the server kept.
expect_named_job() {
    local number=$1 name=$2
    wait_for 60 bash -c "[ \$(find '$jobs_folder' -name '*.pdf' | wc -l) -ge $number ]" \
        || fail "no job $number reached the print server"
    [ "$(job_count)" -eq "$number" ] || fail "$(job_count) jobs where $number were expected"
    # The name as Wine cuts it, without its last letter (see GLIBC_TUNABLES
    # above). A job completed a moment ago may still be "Untitled" until the
    # server has read it back, so the name is asked for again before that
    # counts.
    local arrived=""
    for _ in $(seq 10); do
        arrived=$(newest_job_name)
        [ -z "$arrived" ] || [ "$arrived" = Untitled ] || break
        sleep 0.5
    done
    [ "$arrived" = "${name%?}" ] \
        || fail "job $number arrived named \"$arrived\" for \"$name\"; the server's jobs: $(finished_jobs)"
    printed_pdf=$(ls -t "$jobs_folder"/*.pdf | head -1)
    arrived_name=$arrived
}

# Waits for job number N to be kept, and checks its name and text.
expect_job() {
    local number=$1 name=$2 text=$3
    expect_named_job "$number" "$name"
    local arrived=$arrived_name
    if ! diff <(echo "$text" | trimmed) <(newest_job_text) > "$state/text.diff"; then
        head -20 "$state/text.diff"
        fail "the text of job $number differs from what was printed"
    fi
    echo "job $number: \"$arrived\", $(newest_job_text | wc -l) lines, as shown"
}

# The longest run of dark pixels in a row of the page's picture (a PGM
# file): letters make short runs only, the lines of a drawing long ones.
longest_dark_run() {
    python3 - "$1" << 'PYTHON'
import sys
magic, width, height, depth, pixels = open(sys.argv[1], "rb").read().split(maxsplit=4)
width, height = int(width), int(height)
best = 0
for row in range(height):
    run = 0
    for value in pixels[row * width:(row + 1) * width]:
        run = run + 1 if value < 160 else 0
        best = max(best, run)
print(best)
PYTHON
}

# The estimate's document: its title, every line of the window's report
# and the footer of its last page.
expect_estimate_document() {
    local text pages line
    text=$(pdf_text "$printed_pdf")
    echo "$text" | grep -qx "Смета" || fail "the estimate's document has no title \"Смета\""
    while IFS= read -r line; do
        echo "$text" | grep -qxF "$line" || fail "the estimate's document lacks the report's line \"$line\""
    done < <(echo "$expected_report" | trimmed)
    pages=$(pdfinfo "$printed_pdf" | awk '/^Pages:/ { print $2 }')
    echo "$text" | grep -qx "Расчет — стр. $pages из $pages" || fail "no footer \"стр. $pages из $pages\""
    echo "job 4: \"$arrived_name\", $pages pages with the title and every line of the report"
}

# The drawing: its first page headed, with a line at least 2 cm long (at
# 150 dots per inch). Its upright lines are a block's height each, parted
# by the joints.
expect_drawing_pages() {
    local text longest
    text=$(pdf_text "$printed_pdf")
    echo "$text" | grep -q " — Масштаб 1:50 — Лист 1 из [0-9]*\$" || fail "the drawing's page has no heading: $text"
    [ -z "${BLOCKCALC_PRINTED_DRAWING:-}" ] \
        || pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$printed_pdf" "${BLOCKCALC_PRINTED_DRAWING%.png}"
    pdftoppm -r 150 -gray -f 1 -l 1 -singlefile "$printed_pdf" "$state/drawing"
    longest=$(longest_dark_run "$state/drawing.pgm")
    [ "$longest" -ge 118 ] || fail "the drawing's page has no lines of a drawing (its longest line $longest pixels)"
    echo "job 5: \"$arrived_name\", headed, its longest line $longest pixels at 150 dpi"
}

# Presses "Печать" and expects a box saying that printing failed.
expect_failure_box() {
    local why=$1 before
    before=$(job_count)
    press_print
    wait_for 30 window_with_caption Blockcalc || fail "no message box after \"Печать\" ($why)"
    local box box_text
    box=$(window_with_caption Blockcalc)
    box_text=$(copy_from "$box")
    local reason
    reason=$(echo "$box_text" | grep '^Printing failed: .') || fail "the box says ($why): $box_text"
    xdotool key --window "$box" Return
    sleep 3
    [ "$(job_count)" -eq "$before" ] || fail "a job was printed although printing failed ($why)"
    echo "$why: the box says \"$reason\"; nothing printed"
}

echo "-- a plain Windows program's job name"
wine64 "$windows_build/bin/spooler-title.exe" "Расчет" > /dev/null \
    || fail "the plain program could not print"
expect_job 1 "Расчет" "Расчет"

echo "-- \"Печать\" on the print server's default printer"
start_window "$program_path" "$caption"
calculate
press_print
expect_job 2 "Расчет" "$expected_report"

echo "-- the order dialog's \"Печать\""
open_order_dialog
order_text=$(copy_order_list)
press_order_print
expect_job 3 "Заказ" "$order_text"
close_order_dialog

echo "-- \"Печать сметы\": the estimate's document"
wine64 "$windows_build/bin/print-pages.exe" estimate || fail "the window could not print the estimate's document"
expect_named_job 4 "Смета"
expect_estimate_document

echo "-- the drawing window's \"Печать…\""
wine64 "$windows_build/bin/print-pages.exe" drawing || fail "the window could not print the drawing"
expect_named_job 5 "Чертеж"
expect_drawing_pages

echo "-- a queue that refuses jobs"
/usr/sbin/cupsreject -r "closed for the test" BlockcalcCapture
expect_failure_box "a refusing queue"
/usr/sbin/cupsaccept BlockcalcCapture

echo "-- the print server gone"
bash "$print_queue" stop "$server"
expect_failure_box "no print server"
close_window
echo "printed through the test's print server, and every failure shown"
