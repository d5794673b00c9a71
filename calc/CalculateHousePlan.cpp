/*
 * Plans the masonry of each group and then sums the house's figures, handing every group the block
 * count that its own report gives. All groups are planned even after one fails, but the first
 * failure sets the refusal and the totals are then not formed.
 */
#include "CalculateHousePlan.h"

#include "FormMasonryPlan.h"
#include "NamedFigures.h"
#include "PlanFigures.h"

namespace calc {

namespace {

constexpr std::string_view BlockCountName = "block_count";

std::optional<Extended> ReportBlockCount(const ReportPart& part) {
    if (!part.Complete()) return std::nullopt;
    return named_figures::ValueNamed(Figures(part.lines), BlockCountName);
}

}  // namespace

HousePlan CalculateHousePlan(const Estimate& estimate, const HouseReport& report, const PlanSettings& settings) {
    HousePlan plan;
    std::optional<Extended> reportTotal = Extended(0.0);
    for (std::size_t i = 0; i < estimate.groups.size(); ++i) {
        const std::optional<Extended> count =
            i < report.groups.size() ? ReportBlockCount(report.groups[i]) : std::nullopt;
        // Once one group lacks a count the total stays empty, because later counts are added only
        // to a total still held: 100, none, 50 give no total rather than 150.
        if (count && reportTotal) reportTotal = *reportTotal + *count;
        if (!count) reportTotal.reset();
        plan.groups.push_back(FormMasonryPlan(estimate.groups[i], settings, estimate.order, count));
        if (!plan.groups.back().Complete() && !plan.refusal)
            plan.refusal = std::string(HousePlanRefusalStart) + "нет раскладки группы «" + estimate.groups[i].name + "»";
    }
    if (plan.refusal) return plan;
    const PlanFigures figures =
        HouseFiguresOf(plan.groups, settings.levellingBagMass, settings.levellingMixPerM3, reportTotal);
    plan.totals = PlanFigureLines(figures, true);
    return plan;
}

}  // namespace calc
