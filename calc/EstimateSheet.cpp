/*
 * Builds the printable document by running the calculations once and turning their results into
 * headed sections of lines. The report is calculated first, because the plan, the order and the
 * heat check all take it. Sections are then appended in reading order, and the drawings come last
 * from the same plan. Small helpers turn either a text or a report part into lines with no blank
 * ones at the end.
 */
#include "EstimateSheet.h"

#include "CalculateHouse.h"
#include "CalculateHouseOrder.h"
#include "CalculateHousePlan.h"
#include "CalculateHouseThermal.h"
#include "HouseReportText.h"
#include "InputsText.h"
#include "PlanText.h"

namespace calc {

namespace {

// A text's lines, without the blank lines that end it.
std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    // "a\n\nb\n\n" becomes "a", "", "b": blank lines inside the text stay, those at its end go.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // The last line may lack a line feed; npos + 1 would wrap to 0 and repeat the same text
        // for ever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// A part's refusal, or its lines as far as they were formed and the fault
// that ended them.
std::vector<std::string> PartLines(const ReportPart& part) {
    if (part.refusal) return {*part.refusal};
    std::vector<std::string> lines = LineTexts(part.lines);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Added after the trimming, so the fault stands directly under the last line formed.
    if (part.fault) lines.push_back(*part.fault);
    return lines;
}

std::vector<std::string> OrderLines(const MaterialOrder& order) {
    return TextLines(LinesOrRefusal(order.lines, order.refusal));
}

std::string GroupSectionHeading(const WallGroup& group, std::string_view heading) {
    return GroupHeading(group) + ". " + std::string(heading);
}

void AddGroupSections(EstimateSheet& sheet, const Estimate& estimate, const HouseReport& report) {
    for (std::size_t i = 0; i < estimate.groups.size(); ++i) {
        const WallGroup& group = estimate.groups[i];
        sheet.sections.push_back({GroupSectionHeading(group, InputsHeading), GroupInputLines(group)});
        // The report's groups are read by the estimate's index, so both must have the same order
        // and the report an entry for each group.
        sheet.sections.push_back({GroupSectionHeading(group, ReportHeading), PartLines(report.groups[i])});
    }
}

void AddDrawings(EstimateSheet& sheet, const Estimate& estimate, const HousePlan& plan) {
    // Plan and estimate groups pair by index too; an incomplete plan is skipped without shifting
    // the others.
    for (std::size_t i = 0; i < plan.groups.size(); ++i)
        if (plan.groups[i].Complete()) sheet.drawings.push_back(DrawMasonryPlan(estimate.groups[i], plan.groups[i]));
}

std::vector<std::string> TitleLines(const SheetTitle& title) {
    return {std::string(SheetTitleWord), title.name, std::string(SheetDateCaption) + title.date,
            std::string(SheetVersionCaption) + title.version};
}

}  // namespace

EstimateSheet FormEstimateSheet(const Estimate& estimate, const SheetTitle& title) {
    const HouseReport report = CalculateHouse(estimate);
    // Kept in a variable because both the plan's section and the drawings read it.
    const HousePlan plan = CalculateHousePlan(estimate, report, estimate.plan);
    EstimateSheet sheet{title.name, TitleLines(title), {}, {}};
    AddGroupSections(sheet, estimate, report);
    sheet.sections.push_back({std::string(TotalsHeading), PartLines(report.totals)});
    sheet.sections.push_back({std::string(OrderHeading), OrderLines(CalculateHouseOrder(estimate, report))});
    sheet.sections.push_back(
        {std::string(ThermalHeading), TextLines(HouseThermalText(estimate, CalculateHouseThermal(estimate, report)))});
    sheet.sections.push_back({std::string(MasonryPlanHeading), TextLines(HousePlanText(estimate, plan))});
    AddDrawings(sheet, estimate, plan);
    return sheet;
}

}  // namespace calc
