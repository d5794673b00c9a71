#pragma once

#include <optional>
#include <string>

#include "Estimate.h"
#include "PlanDrawing.h"
#include "PlanSettings.h"

namespace calc {

// The title of a drawing of several groups.
inline constexpr std::string_view HouseDrawingTitle = "Раскладка по дому";

// The drawing of an estimate's plan (CalculateHouse, then
// CalculateHousePlan with the settings given): each group's with a
// complete plan, one under the other in the estimate's order, a single
// group's alone. Absent when no group has a plan; why is then the first
// group's refusal, given in refusal when asked.
std::optional<Drawing> DrawEstimatePlan(const Estimate& estimate, const PlanSettings& settings,
                                        std::string* refusal = nullptr);

}  // namespace calc
