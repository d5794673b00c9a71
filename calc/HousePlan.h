#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MasonryPlan.h"

namespace calc {

// The masonry plan of a house (CalculateHousePlan): each wall group's plan,
// in the estimate's order, then the house's figures summed from them.
struct HousePlan {
    std::vector<MasonryPlan> groups;
    std::vector<ReportLine> totals;
    // The totals are formed only when every group has a plan; otherwise
    // refused, naming the first group without one.
    std::optional<std::string> refusal{};
};

// The start of the house's plan figures refused; the reason follows it.
inline constexpr std::string_view HousePlanRefusalStart = "Раскладка дома не составлена: ";

}  // namespace calc
