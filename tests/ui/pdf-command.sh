#!/bin/bash
# blockcalc --pdf ESTIMATE OUT.pdf, as a script runs it without a display:
# the document holds, as text, every line the report tool gives for each
# estimate's report, order and heat-protection check, its fonts embedded;
# a file that cannot be read or written ends with the report tool's status
# and one line naming the file, and leaves no PDF behind.
# Arguments: the window's program, the report tool, then estimate files.
set -u
blockcalc=$1
report=$2
shift 2

for tool in pdftotext pdffonts; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: install poppler-utils"; exit 1; }
done

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The command as a script without a display runs it.
pdf() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$blockcalc" --pdf "$@"
}

# Runs the command expecting a status and a single line on standard error
# that holds the given text.
expect_failure() {
    local what=$1 status=$2 text=$3
    shift 3
    pdf "$@" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "$what: status $got, not $status"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: not one line on stderr: $(cat "$work/err")"
    grep -qF -- "$text" "$work/err" || fail "$what: stderr does not name $text: $(cat "$work/err")"
}

for estimate in "$@"; do
    name=$(basename "$estimate" .blockcalc)
    out="$work/$name.pdf"
    if ! pdf "$estimate" "$out" 2>"$work/err"; then
        fail "$name: failed: $(cat "$work/err")"
        continue
    fi
    [ -s "$work/err" ] && fail "$name: wrote to stderr: $(cat "$work/err")"
    # Pages start with a form feed; a line too long for the page goes on
    # in the next, and is looked for in the text joined up.
    pdftotext "$out" - | sed 's/\f//g; s/[[:space:]]*$//' >"$work/$name.txt"
    tr '\n' ' ' <"$work/$name.txt" >"$work/$name.joined"
    grep -qx "$name — стр\. 1 из [0-9]*" "$work/$name.txt" || fail "$name: no footer on the first page"
    missing=0
    while IFS= read -r line; do
        [ -z "$line" ] && continue
        if ! grep -qxF -- "$line" "$work/$name.txt" &&
            ! { [ "${#line}" -gt 60 ] && grep -qF -- "$line" "$work/$name.joined"; }; then
            [ "$missing" -lt 5 ] && fail "$name: the document lacks the line: $line"
            missing=$((missing + 1))
        fi
    done < <("$report" --order --thermal "$estimate")
    [ "$missing" -gt 5 ] && fail "$name: and $((missing - 5)) lines more"
    if pdffonts "$out" | tail -n +3 | awk '{ print $(NF-4) }' | grep -qv '^yes$'; then
        fail "$name: a font is not embedded: $(pdffonts "$out")"
    fi
done

# Files that cannot be read or written.
estimate=$1
expect_failure "a missing estimate" 2 "$work/none.blockcalc" "$work/none.blockcalc" "$work/none.pdf"
[ -e "$work/none.pdf" ] && fail "a missing estimate left a PDF"
expect_failure "wrong arguments" 2 "usage" "$estimate"
expect_failure "a missing folder" 3 "$work/no/such/folder/out.pdf" "$estimate" "$work/no/such/folder/out.pdf"
mkdir "$work/small"
(
    ulimit -f 16
    trap '' XFSZ
    expect_failure "a full disk" 3 "$work/small/out.pdf" "$estimate" "$work/small/out.pdf"
    exit "$failures"
) || failures=$((failures + $?))
[ -z "$(ls -A "$work/small")" ] || fail "a full disk left: $(ls -A "$work/small")"
if [ "$(id -u)" -ne 0 ]; then
    mkdir "$work/readonly"
    chmod 555 "$work/readonly"
    expect_failure "a read-only folder" 3 "$work/readonly/out.pdf" "$estimate" "$work/readonly/out.pdf"
    [ -z "$(ls -A "$work/readonly")" ] || fail "a read-only folder holds: $(ls -A "$work/readonly")"
else
    echo "as root a read-only folder is writable: its case is left to a run as another user"
fi

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))
