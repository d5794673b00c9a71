#!/usr/bin/env bash
# Fails, naming them, when two files of the project include each other.
#
#   scripts/check-include-cycles.sh [FOLDER]
#
# FOLDER is the project's root (the checkout this script is in by default).
# A header and its source are one file here (ui/TFormCalc.h and
# ui/TFormCalc.cpp are ui/TFormCalc), so a source including the other's
# header counts as well as a header including it. An #include "..." names a
# file from the root (calc/CalcInput.h) or, as a bare name, of the same
# folder; system headers and generated files are not the project's. Build
# folders (build*) and hidden ones are left out.
set -euo pipefail

root=${1:-$(dirname "$0")/..}
cd "$root"

sources=$(mktemp)
trap 'rm -f "$sources"' EXIT
find . \( -name 'build*' -o -name '.?*' \) -prune -o -type f \
     \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cpp.in' \) \
     -print | sed 's|^\./||' | sort > "$sources"

# Each include line as "PATH:#include "NAME"", then the pairs of files that
# include each other, one "A <-> B" a line.
cycles=$(tr '\n' '\0' < "$sources" \
    | xargs -0 -r grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    | awk -v sources="$sources" '
        # The file a path stands for: the path without its extension.
        function file_of(path) {
            sub(/\.(h|hpp|c|cc|cpp)(\.in)?$/, "", path)
            return path
        }
        BEGIN { while ((getline line < sources) > 0) known[line] = 1 }
        {
            colon = index($0, ":")
            path = substr($0, 1, colon - 1)
            name = substr($0, colon + 1)
            sub(/^[^"]*"/, "", name)
            sub(/".*$/, "", name)
            folder = path
            if (!sub(/\/[^\/]*$/, "", folder)) folder = ""
            if (folder != "" && ((folder "/" name) in known)) target = folder "/" name
            else if (name in known) target = name
            else next
            from = file_of(path)
            to = file_of(target)
            if (from != to) edge[from " " to] = 1
        }
        END {
            for (key in edge) {
                split(key, ends, " ")
                if (ends[1] < ends[2] && ((ends[2] " " ends[1]) in edge)) print ends[1] " <-> " ends[2]
            }
        }' | sort)

if [[ -n $cycles ]]; then
    echo "These files include each other:" >&2
    printf '%s\n' "$cycles" >&2
    exit 1
fi
echo "No two files include each other."
