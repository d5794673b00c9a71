#!/usr/bin/env bash
# The man pages render without warnings, and the report tool's page (written
# from data/man/blockcalc-report.1.in and the tables when the project is
# built) has no placeholder left, describes every option its --help names
# and lists the same inputs (both names), order settings and figures (with
# their report lines) as --help: nothing missing, nothing left over; each
# setting's entry states the numbers its --help line states.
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
help=$("$report_tool" --help)
page=$(cat "$man_folder/blockcalc-report.1")

# Prints what one list holds and the other does not, each line marked with
# the list it is missing from; fails when they differ or --help gave none.
same_list() {
    local what=$1 from_help=$2 from_page=$3
    [ -n "$from_help" ] || { echo "--help lists no $what"; return 1; }
    local differ
    differ=$(diff <(sort -u <<<"$from_help") <(sort -u <<<"$from_page") \
        | sed -n 's/^< /blockcalc-report.1 lacks the '"$what"' /p; s/^> /--help lacks the '"$what"' /p')
    [ -z "$differ" ] || { echo "$differ"; return 1; }
}

grep -n '{{' <<<"$page" && { echo "blockcalc-report.1 holds a placeholder left unfilled"; status=1; }

# Every option --help names is described.
options=$(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u)
for option in $options; do
    grep -qF -- "$option" <<<"$text" || { echo "blockcalc-report.1 does not describe $option"; status=1; }
done

# The inputs, with both their names: "  building_length_m (Edit_b), text:"
# in --help, ".BR building_length_m \" (\" Edit_b )" in the page.
same_list input \
    "$(sed -nE 's/^  ([a-z0-9_]+) \(([A-Za-z_]+)\), [a-z]+:$/\1 \2/p' <<<"$help")" \
    "$(sed -nE 's/^\.BR ([a-z0-9_]+) " \(" ([A-Za-z_]+) \)$/\1 \2/p' <<<"$page")" || status=1

# The order settings: "  reserve_percent, number:" in --help, ".B reserve_percent"
# in the page's ORDER section before its figures.
same_list "order setting" \
    "$(sed -n '/^Order settings/,/^Order figures/p' <<<"$help" | sed -nE 's/^  ([a-z0-9_]+), [a-z]+:$/\1/p')" \
    "$(sed -n '/^\.SH ORDER/,/^\.SH /p' <<<"$page" | sed -nE 's/^\.B ([a-z0-9_]+)$/\1/p' | grep -vE '^(house_)?order_')" \
    || status=1

# The heat-protection settings: "  town (text):" in --help, ".B town" in the
# page's HEAT PROTECTION section before its figures.
same_list "heat-protection setting" \
    "$(sed -nE 's/^  ([a-z0-9_]+) \((text|number|letter)\):$/\1/p' <<<"$help")" \
    "$(sed -n '/^\.SH HEAT PROTECTION/,/^\.SH /p' <<<"$page" | sed -nE 's/^\.B ([a-z0-9_]+)$/\1/p' | grep -v '^thermal_')" \
    || status=1

# The plan settings: "  levelling_bed_mm, number:" under "Plan settings" in
# --help, ".B levelling_bed_mm" in the page's MASONRY PLAN section.
same_list "plan setting" \
    "$(sed -n '/^Plan settings/,/^Plan figures/p' <<<"$help" | sed -nE 's/^  ([a-z0-9_]+), [a-z]+:$/\1/p')" \
    "$(sed -n '/^\.SH MASONRY PLAN/,/^\.SH /p' <<<"$page" | sed -nE 's/^\.B ([a-z0-9_]+)$/\1/p' | grep -v 'plan_')" \
    || status=1

# The figures with their report lines, each number shown as N: "  Размер
# блока: {block_length_m}х{block_width_m}х{block_height_m} м" in --help gives
# three figures; the page has ".B block_length_m" followed by "Размер блока:
# \fIN\fPхNхN м", and so on, in FIGURES and, for the order's, in ORDER.
same_list figure \
    "$(perl -ne 'while (/\{([a-z0-9_]+)\}/g) { my $name = $1; (my $line = $_) =~ s/\{[a-z0-9_]+\}/N/g;
                 $line =~ s/^  //; print "$name $line" }' <<<"$help")" \
    "$(sed -n '/^\.SH FIGURES/,/^\.SH EXIT/p' <<<"$page" \
        | awk '/^\.B [a-z0-9_]+$/ { name = $2; next }
               name != "" && /\\fIN\\fP/ { print name " " $0 } { name = "" }' \
        | sed 's/\\fIN\\fP/N/g; s/\\-/-/g')" || status=1

# The numbers of each setting: "  rebar_diameter_mm, number:" and the line
# below it in --help, the ".B rebar_diameter_mm" entry up to the next
# paragraph in the page.
numbers() { { grep -oE '[0-9]+(\.[0-9]+)?' || true; } | sort -u | tr '\n' ' '; }
settings=$(sed -nE 's/^  ([a-z0-9_]+)(, [a-z]+| \((text|number|letter)\)):$/\1/p' <<<"$help")
for setting in $settings; do
    from_help=$(grep -A1 -E "^  $setting(,| \()" <<<"$help" | tail -1 | numbers)
    from_page=$(awk -v name=".B $setting" 'prev == ".TP" && $0 == name { on = 1; next } on && /^\.(TP|PP|SH)/ { exit } on { print } { prev = $0 }' <<<"$page" | numbers)
    for number in $from_help; do
        grep -qw -- "$number" <<<"$from_page" \
            || { echo "blockcalc-report.1 does not state $number for $setting"; status=1; }
    done
done

for section in "EXIT STATUS" EXAMPLES FIELDS FIGURES OPTIONS; do
    grep -q "^$section" <<<"$text" || { echo "blockcalc-report.1 has no $section section"; status=1; }
done
exit $status
