#pragma once

#include <utility>
#include <vector>

#include "OrderSettings.h"
#include "PlanSettings.h"
#include "ThermalSettings.h"
#include "WallGroup.h"

namespace calc {

// One estimate: the wall groups of a house, in order (always at least one),
// the settings of the house's order, of its walls' heat-protection check
// and of its masonry plan. A file keeps all of it but the groups' last
// reports.
struct Estimate {
    std::vector<WallGroup> groups{WallGroup{}};
    OrderSettings order;
    ThermalSettings thermal{};
    PlanSettings plan{};
};

// An estimate of one group, the outline the window shows, with the inputs
// and settings given.
inline Estimate EstimateOf(CalcInput input, OrderSettings order = {}, ThermalSettings thermal = {}) {
    Estimate estimate;
    estimate.groups.front().input = std::move(input);
    estimate.order = order;
    estimate.thermal = thermal;
    return estimate;
}

}  // namespace calc
