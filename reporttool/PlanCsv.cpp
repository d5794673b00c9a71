/*
 * Forms one CSV text from the plans of an estimate's groups, all its rows sharing one set of ten
 * columns whatever they describe. The first field tells the kind of row, and cells that do not
 * apply to it stay empty. Group rows come first in the groups' order, then the house's, which are
 * left out when house is null.
 */
#include "PlanCsv.h"

#include <array>
#include <vector>

#include "calc/ReportFigures.h"
#include "estimate/CsvRecord.h"

namespace reporttool {

namespace {

constexpr std::array<std::string_view, 10> Columns = {"part",  "group",       "figure",       "value",
                                                      "length_mm", "height_mm", "count", "from_blocks",
                                                      "from_offcuts", "refusal"};

// Pads a short record with empty cells, so callers may stop at their last filled column: a figure
// row gives 4 fields and gets 6 empty ones, a cut row gives 9 and gets an empty refusal.
std::string Record(std::vector<std::string> fields) {
    fields.resize(Columns.size());
    return estimate::CsvRecord(fields);
}

std::string FigureRows(std::string_view part, const std::string& group, std::span<const calc::ReportLine> lines) {
    std::string text;
    for (const calc::Figure& figure : calc::Figures(lines))
        text += Record({std::string(part), group, std::string(figure.name), figure.number.text});
    return text;
}

std::string GroupRows(const std::string& group, const calc::MasonryPlan& plan) {
    if (plan.refusal) return Record({"refusal", group, "", "", "", "", "", "", "", *plan.refusal});
    std::string text = FigureRows("figure", group, plan.lines);
    for (const calc::CutGroup& cut : plan.cutList)
        text += Record({"cut", group, "", "", std::to_string(cut.length), std::to_string(cut.height),
                        std::to_string(cut.count), std::to_string(cut.fromBlocks), std::to_string(cut.fromOffcuts)});
    return text;
}

}  // namespace

std::string PlanCsv(const calc::Estimate& estimate, std::span<const calc::MasonryPlan> plans,
                    const calc::HousePlan* house) {
    std::string text = estimate::CsvRecord(std::vector<std::string>(Columns.begin(), Columns.end()));
    // Plans and groups are paired by position, up to the end of the shorter list.
    for (std::size_t i = 0; i < plans.size() && i < estimate.groups.size(); ++i)
        text += GroupRows(estimate.groups[i].name, plans[i]);
    if (!house) return text;
    if (house->refusal) return text + Record({"house", "", "", "", "", "", "", "", "", *house->refusal});
    return text + FigureRows("house", "", house->totals);
}

}  // namespace reporttool
