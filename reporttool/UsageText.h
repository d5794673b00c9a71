#pragma once

#include <string>

#include "calc/CalcInputFields.h"
#include "calc/CalculateOrder.h"
#include "calc/OrderSettingFields.h"
#include "calc/ReportFigures.h"
#include "calc/ThermalCheck.h"
#include "calc/ThermalSettingFields.h"

namespace reporttool {

// What --help prints.
inline constexpr const char* UsageText = R"(Usage:
  blockcalc-report [--format FORMAT] [--order] [--thermal] [FIELD=VALUE ...]
  blockcalc-report [--format FORMAT] [--order] [--thermal] FILE...
  blockcalc-report --jsonl [--format FORMAT] [--order]
  blockcalc-report --help

Calculates the wall report of the blockcalc window from the command line.
Every input starts at the value the window shows when it opens. FIELD is an
input's name, which ends in its unit (building_length_m), or the name of its
window control (Edit_b); the list of inputs follows the options below.

FIELD=VALUE ...
  Each argument sets one input; a later argument for the same input wins,
  whichever of its two names it uses. Texts are taken exactly as given and
  read as the window reads them; a text holding a control character
  (U+0000 to U+001F but the tab, U+007F to U+009F) is an input error.
  Integers (the counts and the mesh item index) are whole numbers from
  -2147483648 to 2147483647, the mesh item index from -1 (none selected) to
  5; booleans (the check boxes) are 0, 1, false or true.
  The report goes to standard output, one line per report line, in UTF-8.
  Exit status:
    0  the report is complete
    1  an arithmetic fault ended the calculation: the lines produced before
       it are on standard output and the fault's message (for example
       "Floating point division by zero.") on standard error
    2  an unknown input, or a value that cannot be read: a one-line error
       on standard error and no report, naming the input and quoting its
       value as every input error does, for example
         "window_count" is "1.5", not a whole number from -2147483648 to 2147483647
         "mesh_interval_index" is "9", outside -1 to 5

FILE...
  Estimate files saved by the window (.blockcalc): every argument that is
  neither an option nor FIELD=VALUE; not mixed with FIELD=VALUE. One answer
  per file in the order given; in text format several reports each follow
  a title line "==> FILE <==". A file that cannot be read or is refused:
  "FILE: reason" on standard error (and as the input error in json and csv
  format). Exit status 2 if a file was refused, else 1 if an arithmetic
  fault ended a report, else 0. With --order each file's order uses the
  file's own order settings (their start values in a file without them).

--jsonl
  Batch mode. Each line of standard input is one JSON object whose keys are
  input names or control names: texts as JSON strings, integers as JSON
  integers from -2147483648 to 2147483647 (mesh_interval_index from -1,
  none selected, to 5), booleans as JSON booleans. A text holding a control
  character (U+0000 to U+001F but the tab, U+007F to U+009F) is an input
  error.
  A missing key keeps its start value. An input given twice in one object,
  by the same key or by both its names, is an input error.
  A line whose object has a "format" or "version" key is an estimate
  file's object, read and refused as the file would be; with --order its
  "order" object gives the order settings.
  Each input line gets exactly one output line, in input order, written
  as soon as it is ready:
    {"report":[...]}                       the complete report
    {"report":[...],"error":"MESSAGE."}    the lines before an arithmetic
                                           fault, and the fault's message
    {"input_error":"line N: ..."}          a line that is not such an object
                                           (bad JSON, an unknown key, an input
                                           given twice, a value of the wrong
                                           type or out of range)
  A blank line (empty or white space only) is an input error too
  ("line N: empty line"), so the output keeps one line per input line.
  So are a line longer than 1048576 bytes (1 MiB, not counting its line
  feed; the rest is skipped without being held in memory), arrays and objects
  nested more than 64 deep, a NUL byte, a number beyond the range of a
  double (such as 1e400) or too small for one (such as 1e-400, which would
  read as 0), anything after the object, and a UTF-8
  byte-order mark anywhere but at the very start of the input, where it
  is skipped. Lines are numbered from 1. The run reads to the end of
  input.
  Exit status: 2 if any line had an input error, otherwise 0 (arithmetic
  faults do not change it).

--format text|json|csv, --format=FORMAT
  How each estimate is written; text when not given. The option may stand
  anywhere among the arguments; of several, the last counts. Exit status
  and standard error are the same in every format.
  text  the report lines (FIELD=VALUE mode) or the JSON lines above (--jsonl)
  json  one line per estimate:
          {"report":[...],"figures":{"perimeter_m":30,...}}
        and "error":"MESSAGE." after an arithmetic fault; with --jsonl an
        input error is answered as in text format.
  csv   RFC 4180 (comma separated, CRLF line ends), UTF-8: a header row of
        every figure name below followed by "error", then one row per
        estimate: one in FIELD=VALUE mode, one per input line with --jsonl,
        where an input error ("line N: ...") goes into the error column.
        A figure the report does not reach is an empty cell.
  A figure's value is the number exactly as its report line prints it: the
  same rounding, a point as decimal separator, no digit grouping, for
  example 3433.5, -61, 0.0001 or 1.5E-7. A figure the report does not reach
  (no gables, a line after an arithmetic fault) is absent. A number printed
  as INF, -INF or NAN is a JSON string in json format.

--order
  Adds the order list to each estimate: blocks to buy with a reserve, in
  whole pallets or blocks, pallets, bags of dry mix, delivery trips and
  their costs (see the order settings and figures below). The order
  settings are given like inputs, as FIELD=VALUE arguments (numbers with a
  point, booleans 0, 1, false or true) or, with --jsonl, as keys of the
  object (JSON numbers, or null for blocks_per_pallet and u_block_length_m
  not given; whole_pallets and ring_beam JSON booleans); any finite number
  is taken, the order being refused for one that makes none. Without
  --order their names are unknown inputs. An estimate file, or a file's object on
  a --jsonl line, brings its own settings in its "order" object.
  text  the order lines after the report and a blank line; a refused order
        is the one line "Заказ не составлен: REASON"
  json  "order":{"order_block_count":612,...} after the figures, or
        "order":{"refusal":"Заказ не составлен: REASON"}
  csv   the order figures and "order_refusal" as columns after "error"
  A refused order (openings larger than the walls, a report ended by a
  fault, a negative block size or mortar weight, a block that does not fit
  on a pallet, more than 10000 blocks a pallet, a setting that makes no
  order, a figure above 10^12) does not change the exit status.

--thermal
  Adds the wall's heat-protection check to the answer: the degree-days of
  the heating period, the heat-transfer resistance the norms require of a
  dwelling's walls and its element-wise minimum, the resistance of the
  report's wall, the verdict and the wall thickness the block would need
  (see the heat-protection settings and figures below, and
  docs/thermal.md). Where the house stands is a town of the table (town=)
  or, for a town not in it, its heating period (heating_mean_temp_c= and
  heating_days=); the block's thermal conductivity (conductivity_w_mk=)
  is typed from its documents. The settings are given as FIELD=VALUE
  arguments or, with --jsonl, as keys of the object (JSON strings for town
  and conditions, JSON numbers, or null for one not given, for the rest);
  without --thermal their names are unknown inputs. An estimate file, and a
  file's object on a --jsonl line, brings its own settings in its "thermal"
  object.
  text  the check's lines after the report (and the order) and a blank
        line: the climate, the conditions, the block's density grade and
        conductivity, the figures, the verdict "стена достаточно теплая" or
        "стена холоднее нормы на X м2·°С/Вт" (X the resistance lacking) and
        the thickness needed; a refused check is the one line
        "Теплозащита не рассчитана: REASON"
  json  "thermal":{"thermal_degree_days":4528.8,...} after the figures and
        the order, or "thermal":{"refusal":"Теплозащита не рассчитана: REASON"}
  csv   the check's figures and "thermal_refusal" as columns after those
        of the order
  A refused check (an unknown town, no town and no climate or both, a
  heating period of no days, an indoor temperature not above the period's
  mean, a wall thickness of zero, no conductivity or one not above zero, a
  report ended by a fault) does not change the exit status.

--help, -h
  Prints this text.

In every mode, exit status 3 means standard input could not be read or
standard output could not be written (a full disk, a closed pipe, a
directory given as input, a broken pipe when SIGPIPE is ignored): the run
ends at once with a one-line message on standard error, and the output
written before it may be incomplete. With SIGPIPE at its default a broken
pipe ends the tool by that signal.
)";

// The list of inputs, made from the field table so that it names every
// input: its name, its control name, its kind, and what it is.
inline std::string InputsUsageText() {
    std::string text = "\nInputs: name (control name), kind: what it is, unit\n";
    for (const calc::CalcInputField& field : calc::CalcInputFields) {
        text += "  ";
        text += field.inputName;
        text += " (";
        text += field.controlName;
        text += "), ";
        text += calc::KindName(field);
        text += ":\n      ";
        text += field.about;
        text += '\n';
    }
    return text;
}

// A list of figures: each line with its figure names in place of its numbers.
inline std::string FigureListText(std::string text, std::span<const calc::LineForm* const> forms) {
    for (const calc::LineForm* form : forms) {
        text += "  ";
        text += calc::FigureLinePattern(*form);
        text += '\n';
    }
    return text;
}

// The figure list of the help text, made from the figure table so that it
// names every figure.
inline std::string FiguresUsageText() {
    return FigureListText(
        "\nFigures (json and csv), named in place of the number in the report line\n"
        "each one comes from, in report order:\n",
        calc::FigureLines());
}

// The settings list of the help text, made from the settings table.
inline std::string OrderUsageText() {
    std::string text = "\nOrder settings (with --order): name, kind: what it is (start value)\n";
    for (const calc::OrderSettingField& field : calc::OrderSettingFields) {
        text += "  ";
        text += field.name;
        text += calc::IsFlag(field) ? ", boolean:\n      " : ", number:\n      ";
        text += field.about;
        text += '\n';
    }
    return text;
}

inline std::string OrderFiguresUsageText() {
    return FigureListText("\nOrder figures (with --order), in order:\n", calc::OrderLineForms());
}

// The kind of a heat-protection setting, as the help text names it.
inline std::string_view ThermalKindName(const calc::ThermalSettingField& field) {
    if (std::holds_alternative<std::string calc::ThermalSettings::*>(field.member)) return "text";
    if (std::holds_alternative<calc::OperatingConditions calc::ThermalSettings::*>(field.member)) return "letter";
    return "number";
}

// The heat-protection settings of the help text, made from their table.
inline std::string ThermalUsageText() {
    std::string text = "\nHeat-protection settings (with --thermal): name (kind): what it is (start value)\n";
    for (const calc::ThermalSettingField& field : calc::ThermalSettingFields) {
        text += "  ";
        text += field.name;
        text += " (";
        text += ThermalKindName(field);
        text += "):\n      ";
        text += field.about;
        text += '\n';
    }
    return text;
}

inline std::string ThermalFiguresUsageText() {
    return FigureListText("\nHeat-protection figures (with --thermal), in order:\n", calc::ThermalLineForms());
}

}  // namespace reporttool
