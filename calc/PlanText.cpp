/*
 * Joins the already formed lines of a plan into one text, adding a line end to each. The house's
 * text is built from the groups' texts, so a group reads the same alone or within its house.
 */
#include "PlanText.h"

#include "HouseReportText.h"

namespace calc {

namespace {

void AddLine(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

}  // namespace

std::string PlanText(const MasonryPlan& plan) {
    std::string text;
    AddLine(text, PlanHeading);
    if (plan.refusal) {
        AddLine(text, *plan.refusal);
        return text;
    }
    for (const ReportLine& line : plan.lines) AddLine(text, line.Text());
    if (!plan.cutListLines.empty()) {
        AddLine(text, CutListHeading);
        for (const std::string& line : plan.cutListLines) AddLine(text, line);
    }
    for (const std::string& note : plan.notes) AddLine(text, note);
    return text;
}

std::string HousePlanText(const Estimate& estimate, const HousePlan& plan) {
    std::string text;
    // The estimate must hold at least as many groups as the plan, in the same order, since
    // headings are matched to plans by index alone.
    for (std::size_t i = 0; i < plan.groups.size(); ++i) {
        AddLine(text, GroupHeading(estimate.groups[i]));
        text += '\n';
        text += PlanText(plan.groups[i]);
        text += '\n';
    }
    AddLine(text, HousePlanHeading);
    // A house refusal replaces only the totals; the groups' texts above it remain.
    if (plan.refusal) {
        AddLine(text, *plan.refusal);
        return text;
    }
    for (const ReportLine& line : plan.totals) AddLine(text, line.Text());
    return text;
}

}  // namespace calc
