#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "calc/PlanSettings.h"

namespace reporttool {

// The FIELD=VALUE arguments that name a plan setting, taken out of the
// arguments in their order. A number is read in full with a point as its
// decimal separator and must lie in its row's range; a flag is 0, 1, false
// or true. Throws an InputError naming the first it cannot use.
std::vector<std::string_view> TakePlanArguments(std::vector<std::string_view>& arguments);

// The settings given by such arguments over base (an estimate file's own,
// or the start values): a setting not given keeps base's value, a later
// argument wins.
calc::PlanSettings PlanSettingsOver(calc::PlanSettings base, std::span<const std::string_view> planArguments);

// The argument that turns the order from the plan on (--order-from-plan).
inline constexpr std::string_view OrderFromPlanArgument = "order_from_plan=1";

}  // namespace reporttool
