#pragma once

#include <optional>
#include <string>

#include "calc/Estimate.h"
#include "calc/HousePlan.h"
#include "calc/PlanSettings.h"
#include "calc/HouseReport.h"
#include "calc/HouseThermalAnswer.h"
#include "calc/MaterialOrder.h"

#include "OutputFormat.h"

namespace reporttool {

// The answer for an estimate that is not one group's report
// (WhyNotOneGroupReport): in text each group's report under a line naming the
// group and its floor, then the house's totals, then with the order the
// house's order, and with the heat-protection check each outline group's
// answer under the line naming it; in json one object:
//   {"groups": [{"name", "kind", "floor", "report", "figures"} ...],
//    "house": {"report", "figures", "block_types": [{figures} ...]},
//    "order": {"report", "figures", "block_types": [{figures} ...]},
//    "thermal": {"groups": [{"name", "floor", "report", "figures"} ...]}}
// with "refusal" or "error" in a part that has one ("order" and "thermal"
// only when asked for, and a refused one only its "refusal"). With the
// masonry plan, each group's object has its "plan" (PlanJson.h) and
// "house" the plan's "plan": {"figures"} summed; the text ends with each
// group's plan under its heading and the house's plan figures.
class HouseAnswer {
public:
    HouseAnswer(const calc::Estimate& estimate, bool withOrder, bool withThermal,
                const calc::PlanSettings* plan = nullptr);

    std::string Text() const;
    std::string Json() const;
    // The first fault of a group or of the totals, naming the group.
    std::optional<std::string> Fault() const;

    const calc::Estimate& AnsweredEstimate() const { return estimate_; }
    const calc::HouseReport& Report() const { return report_; }
    // Formed only when asked for.
    const std::optional<calc::MaterialOrder>& Order() const { return order_; }
    const std::optional<calc::HouseThermalAnswer>& Thermal() const { return thermal_; }
    const std::optional<calc::HousePlan>& Plan() const { return plan_; }

private:
    const calc::Estimate& estimate_;
    calc::HouseReport report_;
    std::optional<calc::MaterialOrder> order_;
    std::optional<calc::HouseThermalAnswer> thermal_;
    std::optional<calc::HousePlan> plan_;
};

}  // namespace reporttool
