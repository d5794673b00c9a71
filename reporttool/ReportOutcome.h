#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/CalcInput.h"
#include "calc/MasonryPlan.h"
#include "calc/MaterialOrder.h"
#include "calc/OrderSettings.h"
#include "calc/PlanSettings.h"
#include "calc/OrderSettings.h"
#include "calc/ReportLine.h"
#include "calc/ThermalAnswer.h"
#include "calc/ThermalSettings.h"

namespace reporttool {

// What one calculation produced: the report lines and, when an arithmetic
// fault ended it, the fault's message with its full stop. The lines are then
// those appended before the fault.
struct ReportOutcome {
    std::vector<calc::ReportLine> lines;
    std::optional<std::string> fault{};
    std::optional<calc::MaterialOrder> order{};  // when one was asked for
    std::optional<calc::ThermalAnswer> thermal{};  // when the heat-protection check was asked for
    std::optional<calc::MasonryPlan> plan{};  // when the masonry plan was asked for
};

// Runs the calculation on input. After a fault the arithmetic mode is set
// again, so the next calculation starts as the first one did.
// With order settings, the order for the report is formed too; with the
// heat-protection settings, the check of the report's wall. The plan
// settings say whether the order is from the plan.
ReportOutcome CalculateOutcome(const calc::CalcInput& input, const calc::OrderSettings* order = nullptr,
                               const calc::ThermalSettings* thermal = nullptr, const calc::PlanSettings& plan = {});

// Adds the masonry plan of the outcome's one outline group of input, with
// the order settings' lintels and ring beam, beside the report's count.
void AddPlan(ReportOutcome& outcome, const calc::CalcInput& input, const calc::PlanSettings& settings,
             const calc::OrderSettings& order);

}  // namespace reporttool
