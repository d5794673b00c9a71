#pragma once

#include <optional>
#include <string>

#include "calc/Estimate.h"

namespace reporttool {

// Why the tool cannot answer for an estimate with the report of its one
// group, as it answers today: a house of several wall groups, or a group
// the window cannot show (straight walls, gables other than triangles, no
// ring beam), whose report would be taken for the whole estimate's.
// Nothing when it can.
std::optional<std::string> WhyNotOneGroupReport(const calc::Estimate& estimate);

}  // namespace reporttool
