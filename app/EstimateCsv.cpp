/*
 * Turns a calculation outcome into CSV text whose columns are the names of calc::FigureNames
 * followed by one error column. The header, the outcome row and the error row take their width
 * from that same list, so they line up in one table. Each hands its cells to Record, which quotes
 * where needed and ends the line.
 */
#include "EstimateCsv.h"

#include <map>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/ReportFigures.h"

namespace reporttool {

namespace {

constexpr std::string_view RecordEnd = "\r\n";
constexpr std::string_view ErrorColumn = "error";

// A message may quote a byte of the input that is not UTF-8; it is replaced
// by U+FFFD so the file stays valid UTF-8.
std::string ValidUtf8(const std::string& text) {
    const nlohmann::json value = text;
    // dump does the replacing; parsing its output back takes off the JSON quotes and escapes it
    // added.
    return nlohmann::json::parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        .get<std::string>();
}

// Quotes a cell only when it holds a comma, a quote, CR or LF, and doubles the quotes inside: a"b
// becomes "a""b".
std::string Field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string Record(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        record += Field(fields[i]);
    }
    record += RecordEnd;
    return record;
}

// Walks the fixed name list, not the figures found, so a figure the lines lack leaves an empty
// cell instead of shifting later columns. Of two figures with one name, the later wins.
std::vector<std::string> FigureCells(const ReportOutcome& outcome) {
    std::map<std::string_view, std::string> numbers;
    for (const calc::Figure& figure : calc::Figures(outcome.lines)) numbers[figure.name] = figure.number.text;
    std::vector<std::string> cells;
    for (std::string_view name : calc::FigureNames()) {
        const auto number = numbers.find(name);
        cells.push_back(number == numbers.end() ? std::string() : number->second);
    }
    return cells;
}

}  // namespace

std::string CsvHeader() {
    std::vector<std::string> names;
    for (std::string_view name : calc::FigureNames()) names.emplace_back(name);
    names.emplace_back(ErrorColumn);
    return Record(names);
}

std::string CsvRow(const ReportOutcome& outcome) {
    std::vector<std::string> cells = FigureCells(outcome);
    // A row can hold both figures and a fault, since the lines reported before the fault are kept.
    cells.push_back(outcome.fault ? ValidUtf8(*outcome.fault) : std::string());
    return Record(cells);
}

std::string CsvErrorRow(const std::string& message) {
    // One empty cell per figure puts the message under the error column.
    std::vector<std::string> cells(calc::FigureNames().size());
    cells.push_back(ValidUtf8(message));
    return Record(cells);
}

}  // namespace reporttool
