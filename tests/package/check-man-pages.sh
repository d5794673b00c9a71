#!/usr/bin/env bash
# The man pages render without warnings, and the report tool's page names
# every option its --help names, every figure it lists and both names of
# every input it lists.
#   check-man-pages.sh MAN_FOLDER REPORT_TOOL
set -euo pipefail
man_folder=$1 report_tool=$2
status=0

for page in "$man_folder"/*.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
    if [ -n "$warnings" ]; then
        echo "$page: $warnings"
        status=1
    fi
done

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man_folder/blockcalc-report.1" 2>/dev/null)
options=$("$report_tool" --help | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
figures=$("$report_tool" --help | grep -oE '\{[a-z0-9_]+\}' | tr -d '{}')
fields=$("$report_tool" --help | grep -oE '^  [a-z0-9_]+ \([A-Za-z_]+\)' | tr -d '()')
[ -n "$options" ] && [ -n "$figures" ] && [ -n "$fields" ] \
    || { echo "found no options, figures or fields to look for"; exit 1; }
for word in $options $figures $fields; do
    if ! grep -qF -- "$word" <<<"$text"; then
        echo "blockcalc-report.1 does not describe $word"
        status=1
    fi
done
for section in "EXIT STATUS" EXAMPLES FIELDS FIGURES OPTIONS; do
    grep -q "^$section" <<<"$text" || { echo "blockcalc-report.1 has no $section section"; status=1; }
done
exit $status
