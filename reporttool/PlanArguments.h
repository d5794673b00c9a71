#pragma once

#include <string_view>
#include <vector>

#include "calc/PlanSettings.h"

namespace reporttool {

// Takes the FIELD=VALUE arguments that name a plan setting out of the
// arguments and returns the settings they give, the rest at their start
// values; a later argument wins. A number is read in full with a point as
// its decimal separator and must lie in its row's range; a flag is 0, 1,
// false or true. Throws an InputError naming the first it cannot use.
calc::PlanSettings TakePlanSettings(std::vector<std::string_view>& arguments);

}  // namespace reporttool
