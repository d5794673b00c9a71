/*
 * Lays an estimate's outcome out as CSV records whose cells must line up with the header by
 * position. The header and the rows take their columns from the same lists of figure names, in one
 * order: figures, error, order, heat protection. CsvRow goes by what the outcome holds, not by
 * flags, so a caller has to ask for the header and the error rows with the parts its outcomes
 * carry.
 */
#include "EstimateCsv.h"

#include <map>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/CalculateOrder.h"
#include "calc/ReportFigures.h"
#include "calc/ThermalCheck.h"
#include "estimate/CsvRecord.h"

namespace reporttool {

namespace {

constexpr std::string_view ErrorColumn = "error";
constexpr std::string_view OrderRefusalColumn = "order_refusal";
constexpr std::string_view ThermalRefusalColumn = "thermal_refusal";

std::string Record(const std::vector<std::string>& fields) { return estimate::CsvRecord(fields); }

std::vector<std::string_view> OrderColumns() {
    std::vector<std::string_view> names = calc::FigureNames(calc::OrderLineForms());
    names.push_back(OrderRefusalColumn);
    return names;
}

// Adds one cell per name of OrderColumns, the refusal last as there; a change to one needs the
// same change in the other.
void AppendOrderCells(const calc::MaterialOrder& order, std::vector<std::string>& cells) {
    for (std::string& cell : FigureCells(order.lines, calc::FigureNames(calc::OrderLineForms())))
        cells.push_back(std::move(cell));
    cells.push_back(order.refusal);
}

std::vector<std::string_view> ThermalColumns() {
    std::vector<std::string_view> names = calc::FigureNames(calc::ThermalLineForms());
    names.push_back(ThermalRefusalColumn);
    return names;
}

void AppendThermalCells(const calc::ThermalAnswer& answer, std::vector<std::string>& cells) {
    for (std::string& cell : FigureCells(answer.lines, calc::FigureNames(calc::ThermalLineForms())))
        cells.push_back(std::move(cell));
    // What an answer without the wall's part lacks stands where a refusal would.
    cells.push_back(answer.Refused() ? answer.refusal : answer.unanswered);
}

}  // namespace

// The text goes through a JSON string and back: dump replaces the bad bytes, where its default
// handler would throw, and parse undoes the escapes, so valid text comes out unchanged.
std::string ValidUtf8(const std::string& text) {
    const nlohmann::json value = text;
    return nlohmann::json::parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        .get<std::string>();
}

std::vector<std::string> FigureCells(std::span<const calc::ReportLine> lines,
                                     const std::vector<std::string_view>& names) {
    std::map<std::string_view, std::string> numbers;
    // A name that occurs twice keeps its last number.
    for (const calc::Figure& figure : calc::Figures(lines)) numbers[figure.name] = figure.number.text;
    std::vector<std::string> cells;
    for (std::string_view name : names) {
        const auto number = numbers.find(name);
        // An absent figure still takes its cell: for names a, b, c and lines with a = 1 and c = 3
        // the cells are "1", "", "3".
        cells.push_back(number == numbers.end() ? std::string() : number->second);
    }
    return cells;
}

std::string CsvHeader(bool withOrder, bool withThermal) {
    std::vector<std::string> names;
    for (std::string_view name : calc::FigureNames()) names.emplace_back(name);
    names.emplace_back(ErrorColumn);
    if (withOrder)
        for (std::string_view name : OrderColumns()) names.emplace_back(name);
    if (withThermal)
        for (std::string_view name : ThermalColumns()) names.emplace_back(name);
    return Record(names);
}

std::string CsvRow(const ReportOutcome& outcome) {
    std::vector<std::string> cells = FigureCells(outcome.lines, calc::FigureNames());
    // Pushed without a fault too, or the cells after it would move one column left.
    cells.push_back(outcome.fault ? ValidUtf8(*outcome.fault) : std::string());
    if (outcome.order) AppendOrderCells(*outcome.order, cells);
    if (outcome.thermal) AppendThermalCells(*outcome.thermal, cells);
    return Record(cells);
}

std::string CsvErrorRow(const std::string& message, bool withOrder, bool withThermal) {
    // Empty cells hold the places of the figures: were there 40 figures and 5 order columns, the
    // message would be cell 41 and the resize would pad the row to 46.
    std::vector<std::string> cells(calc::FigureNames().size());
    cells.push_back(ValidUtf8(message));
    if (withOrder) cells.resize(cells.size() + OrderColumns().size());
    if (withThermal) cells.resize(cells.size() + ThermalColumns().size());
    return Record(cells);
}

}  // namespace reporttool
