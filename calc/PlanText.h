#pragma once

#include <string>

#include "Estimate.h"
#include "HousePlan.h"
#include "MasonryPlan.h"

namespace calc {

// The heading above a plan's lines, and above its cut list.
inline constexpr std::string_view PlanHeading = "Раскладка по рядам:";
inline constexpr std::string_view CutListHeading = "Резка блоков:";
inline constexpr std::string_view HousePlanHeading = "Раскладка по дому:";

// A group's plan as text, every line ended: the heading, the figures, the
// cut list under its heading, the notes; or the heading and the refusal.
std::string PlanText(const MasonryPlan& plan);

// A house's plan: each group's under the group's heading, a blank line
// after each, then the house's figures under theirs (or their refusal).
std::string HousePlanText(const Estimate& estimate, const HousePlan& plan);

}  // namespace calc
