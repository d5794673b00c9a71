#!/usr/bin/env bash
# scripts/check-include-cycles.sh on small trees of its own: it names every
# pair of files that include each other, whichever of a pair's header and
# source does the including and whether a name is bare or from the root,
# and passes a tree where includes go one way only.
#
#   include-cycles-found.sh CHECK_SCRIPT
set -euo pipefail

check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # put FILE [INCLUDED...]
    local file=$tree/$1
    shift
    mkdir -p "$(dirname "$file")"
    : > "$file"
    for included in "$@"; do
        printf '#include "%s"\n' "$included" >> "$file"
    done
}

# Sources including each other's headers by bare names.
put pane/Menu.h
put pane/Menu.cpp Menu.h Dialog.h
put pane/Dialog.h
put pane/Dialog.cpp Dialog.h Menu.h
# Headers including each other by names from the root.
put tool/Files.h engine/Run.h
put engine/Run.h tool/Files.h
# One way only, a file's own header, system and missing headers: no pair.
put engine/Sum.h
put engine/Sum.cpp Sum.h engine/Run.h missing.h
echo '#include <vector>' >> "$tree/engine/Sum.cpp"
# Build folders are not the project's.
put build/Out.h build/In.h
put build/In.h build/Out.h

failed=0
if output=$(bash "$check" "$tree" 2>&1); then
    echo "FAIL: a tree with two pairs passed: $output"
    failed=1
fi
expected=$'These files include each other:\nengine/Run <-> tool/Files\npane/Dialog <-> pane/Menu'
if [[ $output != "$expected" ]]; then
    printf 'FAIL: the pairs named were\n%s\nnot\n%s\n' "$output" "$expected"
    failed=1
fi

# Each pair broken on one side.
put pane/Dialog.cpp Dialog.h
put engine/Run.h
if ! output=$(bash "$check" "$tree" 2>&1); then
    echo "FAIL: a tree without pairs failed: $output"
    failed=1
fi
exit $failed
