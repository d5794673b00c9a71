#!/bin/bash
# The window program's commands as a script runs them without a display.
# blockcalc --pdf ESTIMATE OUT.pdf: the document holds, as text, every line
# the report tool gives for each estimate's report, order and
# heat-protection check, its fonts embedded; a file that cannot be read or
# written ends with the report tool's status and one line naming the file,
# and leaves no PDF behind.
# blockcalc --link ESTIMATE: the link's fragment holds the file's bytes
# exactly (decoded here on its own), the link stands for the file in both
# commands, and a damaged link is refused as a damaged file is.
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

link() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$blockcalc" --link "$@"
}

# The bytes a link's fragment holds, decoded as the page's link is formed:
# the mark e1., base64url without padding, raw deflate.
fragment_bytes() {
    python3 -c '
import base64, sys, zlib
fragment = sys.argv[1].split("#", 1)[1]
assert fragment.startswith("e1."), fragment[:8]
packed = fragment[3:]
sys.stdout.buffer.write(zlib.decompress(base64.urlsafe_b64decode(packed + "=" * (-len(packed) % 4)), -15))
' "$1"
}

# Runs a command (pdf by default, or EXPECT_COMMAND) expecting a status and
# a single line on standard error that holds the given text.
expect_failure() {
    local what=$1 status=$2 text=$3
    shift 3
    "${EXPECT_COMMAND:-pdf}" "$@" 2>"$work/err"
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

# The link of each estimate, and the link standing for its file.
for estimate in "$@"; do
    name=$(basename "$estimate" .blockcalc)
    address=$(link "$estimate" 2>"$work/err") || { fail "$name: no link: $(cat "$work/err")"; continue; }
    fragment_bytes "$address" | cmp -s - "$estimate" || fail "$name: the link does not hold the file's bytes"
    [ "$(link "$address")" = "$address" ] || fail "$name: the link's own link differs"
    pdf "$address" "$work/$name-link.pdf" 2>"$work/err" || fail "$name: no document of the link: $(cat "$work/err")"
    pdftotext "$work/$name-link.pdf" - | sed 's/\f//g; s/[[:space:]]*$//' >"$work/$name-link.txt"
    grep -qx "Расчет — стр\. 1 из [0-9]*" "$work/$name-link.txt" || fail "$name: the link's document is not unnamed"
    diff <(grep -v "стр\. [0-9]* из\|^$name\$\|^Расчет\$" "$work/$name.txt") \
        <(grep -v "стр\. [0-9]* из\|^$name\$\|^Расчет\$" "$work/$name-link.txt") >/dev/null ||
        fail "$name: the link's document differs from the file's"
done
address=$(link "$estimate")
EXPECT_COMMAND=link expect_failure "a cut link" 2 "обрезана" "${address%??????????}x"
EXPECT_COMMAND=link expect_failure "a later link" 2 "${address%%#*}#e9.AAAA" "${address%%#*}#e9.AAAA"
EXPECT_COMMAND=link expect_failure "no estimate" 2 "usage"
EXPECT_COMMAND=link expect_failure "a missing estimate" 2 "$work/none.blockcalc" "$work/none.blockcalc"

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))
